// The QuickList wizard for real under Wine: its pages driven through their windows once the sheet
// is up, the QuickList Item dialogs they open driven too, the item picker answered by the test, and
// the new item read back where the Finished page put it.
#include "QuickListDialogsFixture.h"

#include "dialogs/quicklist/ListBoxWizShet.h"
#include "dialogs/wizards/ItemWizardHost.h"
#include "fw/FrameworkIds.h"
#include "model/Folder.h"
#include "model/FolderTreeModel.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "model/Settings.h"
#include "model/ShortcutNumbering.h"
#include "model/TagSyntax.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"
#include "tests/support/WizardDriving.h"
#include "tests/wizards/WizardProfile.h"

#include <prsht.h>

namespace {

// Default help text, expected twice: in the first page's help field and as the ninth argument of
// the finished tag. The walk never edits the field, so the default must arrive in the macro
// unchanged.
const char kHelp[] = "Press or click the Shortcut/Hotkey below to run the macro.";

// A reference, so the assertions read the double's live list rather than a copy taken at start-up.
std::vector<CItem*>& g_added = WizardHostDouble::added;

class QuickListWizardTest : public QuickListDialogsTest {
protected:
    // The leading text "q", an empty last sequence and automatic numbering switched on together
    // make "qa" the first shortcut offered, which the tests below rely on.
    void SetUp() override
    {
        QuickListDialogsTest::SetUp();
        UseFreshWizardProfile();
        BuildTagSyntaxMap();
        SetLeadingTextShortcut("q");
        SetLastTextShortcutSeq("");
        SetUseTextShortcutsSeq(1);
        // The tree row carries its folder as a raw pointer in the item data. This is how selecting
        // the root row in the Folder page can end with the item's m_folder equal to &m_workFolder.
        HTREEITEM work = m_tree.InsertItem("Work", 0, 0, TVI_ROOT);
        m_tree.SetItemData(work, reinterpret_cast<DWORD_PTR>(&m_workFolder));
        WizardHostDouble::Install(m_tree);
        m_signature.SetTextShortcut("sig1");
        m_signature.m_name = "Signature";
        m_address.SetTextShortcut("adr");
        m_address.m_name = "Address";
    }
    // The double is uninstalled while m_tree still exists, since members are destroyed only after
    // TearDown returns.
    void TearDown() override
    {
        WizardHostDouble::Uninstall();
        SetUseTextShortcutsSeq(0);
        QuickListDialogsTest::TearDown();
    }

    // Runs the wizard: `sheetScript` once the sheet is up, `itemScripts` for the QuickList Item
    // dialogs it opens, in turn.
    static INT_PTR Run(CListBoxWizShet& sheet, const std::function<void(HWND)>& sheetScript,
                       std::deque<DialogScenario> itemScripts = {})
    {
        // The hook is entered again while sheetScript is still running: a click on Add inside it
        // opens a nested item dialog, whose own Initialised event arrives here. The lambda holds
        // references to this function's parameters.
        SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
            if (event != DialogTestEvent::Initialised)
                return;
            // This runs inside DoModal, so the script has to close the sheet itself, by Finish,
            // Cancel or Back on the first page. Otherwise Run does not return.
            if (&window == &sheet) {
                sheetScript(sheet.m_hWnd);
                return;
            }
            auto* dialog = dynamic_cast<CDialog*>(&window);
            if (!dialog || dialog->GetTemplateId() != IDD_QUICKLIST_ITEM)
                return;
            // An item dialog with no script left is cancelled, so that a surplus one cannot leave
            // the test waiting in a modal loop.
            if (itemScripts.empty()) {
                dialog->EndDialog(IDCANCEL);
                return;
            }
            // Copied and removed before it runs: pop_front destroys the queued original, and the
            // queue is already up to date if the script opens a further dialog.
            DialogScenario script = itemScripts.front();
            itemScripts.pop_front();
            script(window.GetSafeHwnd());
        });
        INT_PTR result = sheet.DoModal();
        // Has to happen before returning, because the hook's captured references die with this
        // call.
        SetDialogTestHook(nullptr);
        return result;
    }

    // Each use takes one entry from g_pickerAnswers through Browse, then accepts the row with OK.
    // The queue of answers therefore needs one entry for each scenario handed to Run.
    static DialogScenario PickRow()
    {
        return [](HWND item) {
            Click(item, IDC_CMD_BROWSE);
            Click(item, IDOK);
        };
    }

    FolderTreeModel m_tree;
    CFolder m_workFolder;
    CItem m_signature;
    CItem m_address;
};

// The sheet lives in an inner block, so the state and the item are checked after its destructor
// has run. The item pointer is taken beforehand and is still read afterwards, because a finished
// wizard hands its item to the host.
TEST_F(QuickListWizardTest, AWalkThroughEveryPageMakesAQuickListItemInTheChosenFolder)
{
    // Address is added first and Signature second. The single Up click must then act on the row
    // just added, which gives Signature, Address in the list and in the tag.
    g_pickerAnswers = {&m_address, &m_signature};
    int stateDuring = -1;
    std::vector<std::string> titles;
    std::vector<std::string> rows;
    // The starting values are the opposite of what is expected, so a script that never ran fails
    // the checks.
    bool firstPageStart = false, backOnFirst = false, clipboardOffered = true;
    std::string offeredShortcut;
    CItem* item = nullptr;
    INT_PTR result = 0;
    {
        CListBoxWizShet sheet;
        item = sheet.GetItem();
        // Read before DoModal, which pins the change to StateDialog on the constructor.
        stateDuring = g_appState;
        result = Run(
            sheet,
            [&](HWND hwnd) {
                HWND page = Page(hwnd);
                titles.push_back(PageTitle(hwnd));
                backOnFirst = IsWindowEnabled(GetDlgItem(hwnd, kBackButton)) != FALSE;
                firstPageStart = Checked(page, IDC_QLIST_ALPHA) && Checked(page, IDC_QLIST_ALWAYS_ON_TOP) &&
                                 Checked(page, IDC_QLIST_USE_MOUSE) && Checked(page, IDC_QLIST_REMAIN_OPEN) &&
                                 Entry(page, IDC_QLIST_ROWS, Selection(page, IDC_QLIST_ROWS)) == "All" &&
                                 Text(page, IDC_QLIST_TITLE) == "QuickList" && Text(page, IDC_QUICKLIST_HELP) == kHelp &&
                                 !Enabled(page, IDC_QLIST_X) && !Enabled(page, IDC_QLIST_Y);
                // Clears the box that was ticked at the start, which frees X and Y and makes the
                // position argument 0. Only X is typed, so Y stays at 100.
                Click(page, IDC_QLIST_USE_MOUSE);
                EXPECT_TRUE(Enabled(page, IDC_QLIST_X) && Enabled(page, IDC_QLIST_Y));
                Type(page, IDC_QLIST_X, "30");
                Type(page, IDC_QLIST_TITLE, "Pick");
                // Numeric gives 1, row choice 1 gives 10, and the cleared Remain Open gives 0,
                // while Always On Top stays 1. With X and Y the tag starts 1, 10, 30, 100, 0, 1,
                // 0.
                Click(page, IDC_QLIST_NUMERIC);
                Choose(page, IDC_QLIST_ROWS, 1);
                Click(page, IDC_QLIST_REMAIN_OPEN);
                Click(hwnd, kNextButton);

                titles.push_back(PageTitle(hwnd));
                // The handle is fetched again after Next, since the old one still refers to the
                // first page.
                page = Page(hwnd);
                // The click returns only when the nested dialog has closed, so the two Adds use up
                // the two PickRow scripts in order.
                Click(page, IDC_QLIST_ADD);
                Click(page, IDC_QLIST_ADD);
                Click(page, IDC_QLIST_UP);
                rows = ListRows(page, IDC_QUICKLIST_LIST);
                Click(hwnd, kNextButton);

                titles.push_back(PageTitle(hwnd));
                offeredShortcut = Text(Page(hwnd), IDC_WIZ_TEXT_SHORTCUT);
                clipboardOffered = Enabled(Page(hwnd), IDC_WIZ_CLIPBOARD);
                Click(hwnd, kNextButton);
                titles.push_back(PageTitle(hwnd));
                Type(Page(hwnd), IDC_WIZ_NAME, "Mail list");
                Click(hwnd, kNextButton);
                titles.push_back(PageTitle(hwnd));
                HWND tree = GetDlgItem(Page(hwnd), IDC_WIZ_FOLDER_TREE);
                TreeView_SelectItem(tree, TreeView_GetRoot(tree));
                Click(hwnd, kNextButton);
                titles.push_back(PageTitle(hwnd));
                Click(hwnd, kFinishButton);
            },
            {PickRow(), PickRow()});
        EXPECT_EQ(1, sheet.m_finished);
    }
    EXPECT_EQ(StateDialog, stateDuring);
    EXPECT_EQ(StateActive, g_appState);
    EXPECT_EQ(ID_WIZFINISH, result);
    EXPECT_TRUE(firstPageStart);
    EXPECT_TRUE(backOnFirst);
    EXPECT_EQ((std::vector<std::string>{"QuickList", "QuickList Items", "Properties", "Name and Description ",
                                        "Folder", "Finished"}),
              titles);
    EXPECT_EQ((std::vector<std::string>{"sig1|Signature", "adr|Address"}), rows);
    EXPECT_EQ("qa", offeredShortcut);
    EXPECT_FALSE(clipboardOffered);
    ASSERT_EQ(std::vector<CItem*>{item}, g_added);
    EXPECT_STREQ((std::string("<qlist>(1, 10, 30, 100, 0, 1, 0, \"Pick\", \"") + kHelp +
                  "\", \"sig1\", \"Signature\", \"adr\", \"Address\")")
                     .c_str(),
                 item->m_macro);
    EXPECT_STREQ("Mail list", item->m_name);
    EXPECT_STREQ("qa", item->GetTextShortcut());
    EXPECT_EQ(&m_workFolder, item->m_folder);
}

// The count is the number of Next clicks before Cancel: 0 cancels on the first page, 3 on Name and
// Description. Each round expects "qa" again, so a shortcut kept by an earlier round would show up
// here.
TEST_F(QuickListWizardTest, CancelOnAnyPageLeavesNoItemAndGivesTheShortcutBack)
{
    for (int pages = 0; pages < 4; ++pages) {
        SCOPED_TRACE(pages);
        {
            CListBoxWizShet sheet;
            EXPECT_STREQ("qa", sheet.GetItem()->GetTextShortcut());
            Run(sheet, [&](HWND hwnd) {
                for (int page = 0; page < pages; ++page)
                    Click(hwnd, kNextButton);
                Click(hwnd, IDCANCEL);
            });
            EXPECT_EQ(0, sheet.m_finished);
        }
        // Checked outside the block, once the sheet's destructor has restored the state and
        // released the shortcut.
        EXPECT_EQ(StateActive, g_appState);
        EXPECT_EQ(nullptr, LookupTextShortcut("qa"));
        EXPECT_TRUE(g_added.empty());
    }
    // The sequence has not moved on either: the next automatic shortcut is still "qa", not its
    // successor.
    EXPECT_STREQ("qa", NextAutoTextShortcut());
}

// Back is enabled on the first page because it leaves the wizard: the sheet ends with IDCANCEL and
// the main window receives a single command for the macro wizard. The item's shortcut is given up
// as on Cancel.
TEST_F(QuickListWizardTest, BackOnTheFirstPageClosesItAndAsksTheMainWindowForTheMacroWizard)
{
    CommandRecordingMainWindow main;
    INT_PTR result = 0;
    {
        CListBoxWizShet sheet;
        result = Run(sheet, [&](HWND hwnd) { Click(hwnd, kBackButton); });
        EXPECT_EQ(0, sheet.m_finished);
    }
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(nullptr, LookupTextShortcut("qa"));
    EXPECT_EQ(std::vector<UINT>{ID_TOOLS_MACRO_WIZARD}, main.Commands());
    EXPECT_STREQ("qa", NextAutoTextShortcut());
}

TEST_F(QuickListWizardTest, HelpOpensTheContextOfTheActivePage)
{
    HelpRecorder help;
    CListBoxWizShet sheet;
    Run(sheet, [&](HWND hwnd) {
        AskHelpOnEachPage(hwnd, 4, 3, IDC_WIZ_NAME);
        Click(hwnd, IDCANCEL);
    });
    // One request for each of the four pages, in page order, from 71 on the first to 74 on the
    // fourth.
    EXPECT_EQ((std::vector<DWORD_PTR>{71, 72, 73, 74}), help.asked);
}

TEST_F(QuickListWizardTest, BothDocumentCommandsOpenTheWizard)
{
    // Static, so the lambda below can count without capturing anything.
    static int s_opened = 0;
    InstallQuickListWizard();
    ASSERT_NE(nullptr, g_quickListWizard);
    // Replaces the installed function once it is known to be set, so the commands are counted and
    // no modal sheet opens.
    g_quickListWizard = [] { ++s_opened; };
    COrbKeysDoc document;
    // The document is on the stack, so it must not delete itself.
    document.m_bAutoDelete = FALSE;
    EXPECT_TRUE(document.OnCmdMsg(ID_QUICKLIST_WIZARD, nullptr));
    EXPECT_TRUE(document.OnCmdMsg(ID_QUICKLIST_WIZARD_2, nullptr));
    EXPECT_EQ(2, s_opened);
    // Leaves no pointer to the counting lambda for later tests.
    g_quickListWizard = nullptr;
}

}  // namespace
