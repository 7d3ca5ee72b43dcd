// The template picker (its rows by name, the first chosen, OK without a selection) and the export
// field chooser (its boxes as the export's field bits).
#include "SmallDialogsFixture.h"

#include "dialogs/small/ExportFieldsDlg.h"
#include "dialogs/small/SelectTemplateDlg.h"
#include "dialogs/small/SelectTemplateRows.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/TextExport.h"
#include "res/resource.h"

#include <memory>

namespace {

class TemplatePickerTest : public SmallDialogsTest {
protected:
    void TearDown() override
    {
        ItemTemplateList.RemoveAll();
        m_templates.clear();
        SmallDialogsTest::TearDown();
    }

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
    a->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'K');

    std::vector<std::string> names;
    for (CItem* item : SelectTemplateRows(ItemTemplateList))
        names.push_back(item->m_name.GetString());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "B", "C"}));

    CSelectTemplateDlg dialog;
    std::vector<std::string> listed, cells, noneCell;
    bool firstChosen = false, listFocused = false;
    INT_PTR result = RunDialog<CSelectTemplateDlg>(dialog, [&](CSelectTemplateDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_TEMPLATE_LIST);
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
            listed.push_back(Cell(list, row));
        for (int column = 0; column < kTemplateColumns; ++column)
            cells.push_back(Cell(list, 0, column));
        noneCell.push_back(Cell(list, 1, 2));
        firstChosen = ListView_GetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED) == (LVIS_SELECTED | LVIS_FOCUSED);
        listFocused = GetFocus() == list;
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "B", "C"}));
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
        SelectOnly(list, -1);
        ClickButton(d, IDOK);
        stayed = IsWindow(d.m_hWnd) && d.m_selectedTemplate == nullptr;
        SelectOnly(list, 1);
        ClickButton(d, IDOK);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_selectedTemplate, b);
}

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
