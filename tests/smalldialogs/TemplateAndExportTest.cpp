// The template picker (its rows by name, the first chosen, OK without a selection) and the export
// field chooser (its boxes as the export's field bits).
#include "SmallDialogsFixture.h"

#include "dialogs/small/ExportFieldsDlg.h"
#include "dialogs/small/SelectTemplateDlg.h"
#include "dialogs/small/SelectTemplateRows.h"
#include "fw/CPropertySheet.h"
#include "kit/CPopupMenu.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/TextExport.h"
#include "res/resource.h"

#include <memory>

namespace {

// Gives the picker tests a way to fill the global ItemTemplateList. The list holds raw pointers
// while m_templates owns the items, so both must be emptied together after a test.
class TemplatePickerTest : public SmallDialogsTest {
protected:
    void TearDown() override
    {
        // The list is emptied before the items are freed, so it never holds pointers to deleted
        // items.
        ItemTemplateList.RemoveAll();
        m_templates.clear();
        SmallDialogsTest::TearDown();
    }

    // Every text is derived from the name, so a test can predict each cell: "a" gets the shortcut
    // "ta", the macro "macro a" and the description "about a". The returned pointer stays valid
    // until TearDown unless the test has the item deleted.
    CItem* AddTemplate(const char* name)
    {
        auto item = std::make_unique<CItem>();
        item->SetTemplate(1);
        item->m_name = name;
        item->SetTextShortcut(CString("t") + name);
        item->m_macro = CString("macro ") + name;
        item->m_description = CString("about ") + name;
        ItemTemplateList.AddTail(item.get());
        m_templates.push_back(std::move(item));
        return m_templates.back().get();
    }

    std::vector<std::unique_ptr<CItem>> m_templates;
};

} // namespace

TEST_F(TemplatePickerTest, RowsGoByNameAndTheFirstIsChosen)
{
    AddTemplate("C");
    CItem* a = AddTemplate("a");
    AddTemplate("B");
    // Only "a" gets a hotkey. The other two have none, which the "None" cell below relies on.
    a->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'K');

    std::vector<std::string> names;
    for (CItem* item : SelectTemplateRows(ItemTemplateList))
        names.push_back(item->m_name.GetString());
    // The order ignores case: by character code "B" (66) and "C" (67) would come before "a" (97).
    // The templates are also added out of order, so insertion order would fail too.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "B", "C"}));

    CSelectTemplateDlg dialog;
    std::vector<std::string> listed, cells, noneCell;
    bool firstChosen = false, listFocused = false;
    // The dialog's controls can be read only while it runs, so the scenario copies what it sees
    // into locals and the checks follow once the dialog has closed.
    INT_PTR result = RunDialog<CSelectTemplateDlg>(dialog, [&](CSelectTemplateDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_TEMPLATE_LIST);
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
            listed.push_back(Cell(list, row));
        for (int column = 0; column < kTemplateColumns; ++column)
            cells.push_back(Cell(list, 0, column));
        // Row 1 is "B", and column 2 is the hotkey column.
        noneCell.push_back(Cell(list, 1, 2));
        firstChosen = ListView_GetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED) == (LVIS_SELECTED | LVIS_FOCUSED);
        listFocused = GetFocus() == list;
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "B", "C"}));
    // The hotkey's text comes from GetHotkeyText, so the test requires the same wording as that
    // function without fixing it here.
    EXPECT_EQ(cells, (std::vector<std::string>{"a", "ta", GetHotkeyText(a->m_keyShortcut).GetString(), "macro a",
                                               "about a"}));
    EXPECT_EQ(noneCell, (std::vector<std::string>{"None"}));
    EXPECT_TRUE(firstChosen);
    EXPECT_TRUE(listFocused);
    EXPECT_EQ(dialog.m_selectedTemplate, a);
}

TEST_F(TemplatePickerTest, OkWithoutASelectedRowKeepsThePickerOpen)
{
    AddTemplate("A");
    CItem* b = AddTemplate("B");
    CSelectTemplateDlg dialog;
    bool stayed = false;
    INT_PTR result = RunDialog<CSelectTemplateDlg>(dialog, [&](CSelectTemplateDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_TEMPLATE_LIST);
        // Row -1 stands for no row, which takes away the selection the picker starts with.
        SelectOnly(list, -1);
        ClickButton(d, IDOK);
        stayed = IsWindow(d.m_hWnd) && d.m_selectedTemplate == nullptr;
        // A second OK with row 1 chosen must end the same dialog, which shows that the refused
        // click left it usable.
        SelectOnly(list, 1);
        ClickButton(d, IDOK);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_selectedTemplate, b);
}

// The row's context menu is the kit's popup; its "Delete" and "Properties..." come back to the
// picker as commands.
TEST_F(TemplatePickerTest, ContextMenuDeletesOnlyOnYesAndOpensThePropertiesOfItsRow)
{
    AddTemplate("A");
    CItem* b = AddTemplate("B");
    // The replacement functions capture nothing, so they can share data with the test only through
    // statics. Statics outlive a run, hence the reset before use.
    static int s_answer;
    static std::vector<std::string> s_questions;
    s_questions.clear();
    g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
        s_questions.push_back(text);
        EXPECT_EQ(type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
        return s_answer;
    };
    static CItem* s_sheetItem;
    s_sheetItem = nullptr;
    CPropertySheet::SetModalOverride([](CPropertySheet&) -> INT_PTR {
        // The value 1 is only a mark that a sheet was about to open. It is compared with null and
        // must never be dereferenced.
        s_sheetItem = reinterpret_cast<CItem*>(1);
        return IDOK;
    });
    std::vector<std::string> menu, afterNo, afterCancel, afterYes;
    CSelectTemplateDlg dialog;
    RunDialog<CSelectTemplateDlg>(dialog, [&](CSelectTemplateDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_TEMPLATE_LIST);
        auto rows = [&] {
            std::vector<std::string> names;
            for (int row = 0; row < ListView_GetItemCount(list); ++row)
                names.push_back(Cell(list, row));
            return names;
        };
        RECT cell = {};
        // The rectangle is in the list's client coordinates, while SetCursorPos needs screen
        // coordinates, so the point is converted before the cursor moves.
        ListView_GetItemRect(list, 1, &cell, LVIR_LABEL);
        POINT at = {cell.left + 5, (cell.top + cell.bottom) / 2};
        ::ClientToScreen(list, &at);
        ::SetCursorPos(at.x, at.y);
        // Only the header is filled in; the item and point fields stay zero. The cursor, placed
        // over row 1 beforehand, is what points at the row.
        NMITEMACTIVATE click = {};
        click.hdr = {list, IDC_TEMPLATE_LIST, static_cast<UINT>(NM_RCLICK)};
        ::SendMessageA(d.m_hWnd, WM_NOTIFY, IDC_TEMPLATE_LIST, reinterpret_cast<LPARAM>(&click));
        // The popup is still active after the message returns, so its entries can be read here and
        // it has to be closed by hand. Without a popup `menu` stays empty and the check on it
        // fails.
        if (CPopupMenu* popup = CPopupMenu::GetActive()) {
            for (int entry = 0; entry < popup->GetEntryCount(); ++entry)
                menu.push_back(popup->GetEntryText(entry).GetString());
            popup->Close();
        }
        // Yes comes last because it removes the row that the other two answers need. Each round
        // selects row 1 again and sets the answer before sending the command, since the question
        // is asked during that call.
        for (auto [answer, names] : {std::pair{IDNO, &afterNo}, std::pair{IDCANCEL, &afterCancel},
                                     std::pair{IDYES, &afterYes}}) {
            SelectOnly(list, 1);
            s_answer = answer;
            ::SendMessageA(d.m_hWnd, WM_COMMAND, ID_TEMPLATE_DELETE, 0);
            *names = rows();
        }
        // Only "A" is left by now, at row 0.
        SelectOnly(list, 0);
        ::SendMessageA(d.m_hWnd, WM_COMMAND, ID_TEMPLATE_PROPERTIES, 0);
        ClickButton(d, IDCANCEL);
    });
    // The override is global, so it is removed before other tests can open a sheet.
    CPropertySheet::SetModalOverride(nullptr);
    EXPECT_EQ(menu, (std::vector<std::string>{"Properties...", "Delete"}));
    // One question for each of the three answers, with exactly this text.
    EXPECT_EQ(s_questions, std::vector<std::string>(3, "Are you sure you want to delete this folder and all it's contents?"));
    EXPECT_EQ(afterNo, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(afterCancel, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(afterYes, (std::vector<std::string>{"A"}));
    // By now `b` may point to a deleted item, so only its address is compared.
    EXPECT_FALSE(ItemTemplateList.Contains(b));
    EXPECT_NE(s_sheetItem, nullptr) << "Properties... opened no item sheet";
    // The deleted template is gone from the list and deleted: the fixture no longer owns it.
    for (auto& owned : m_templates) {
        if (owned.get() == b)
            owned.release();
    }
}

// OK has no row to take here, so it must leave the dialog open. If it closed the picker, the
// result would be IDOK instead of the IDCANCEL of the second click.
TEST_F(TemplatePickerTest, EmptyTemplateListGivesAnEmptyPickerThatOnlyCancels)
{
    CSelectTemplateDlg dialog;
    INT_PTR result = RunDialog<CSelectTemplateDlg>(dialog, [&](CSelectTemplateDlg& d) {
        ClickButton(d, IDOK);
        ClickButton(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_selectedTemplate, nullptr);
}

// Runs a fresh dialog for each case, clears at most one box and compares the resulting bits.
// Because every box starts checked, one click clears it: clicking the macro box must give all
// fields except ExportMacro.
TEST_F(SmallDialogsTest, ExportFieldsStartCheckedAndBecomeTheFieldBits)
{
    struct Case {
        int uncheck;   // box the user clears, 0 for none
        UINT fields;
    };
    const Case cases[] = {
        {0, ExportAllFields},
        {IDC_EXPORT_TEXT_SHORTCUT, ExportAllFields & ~ExportTextShortcut},
        {IDC_EXPORT_KEY_SHORTCUT, ExportAllFields & ~ExportKeyShortcut},
        {IDC_EXPORT_DESCRIPTION, ExportAllFields & ~ExportDescription},
        {IDC_EXPORT_MACRO, ExportAllFields & ~ExportMacro},
        {IDC_EXPORT_FOLDER_NAME, ExportAllFields & ~ExportFolderName},
    };
    for (const Case& c : cases) {
        // Names the cleared box's id in a failure, as all cases share the same checks.
        SCOPED_TRACE(c.uncheck);
        CExportFieldsDlg dialog;
        dialog.m_macro = 0;   // whatever the members hold, every box starts checked
        INT_PTR result = RunDialog<CExportFieldsDlg>(dialog, [&](CExportFieldsDlg& d) {
            if (c.uncheck)
                ClickButton(d, c.uncheck);
            ClickButton(d, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.GetFields(), c.fields);
    }
}
