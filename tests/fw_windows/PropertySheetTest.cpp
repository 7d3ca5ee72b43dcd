// Property sheets: OK passes through the page's OnKillActive and OnApply, Cancel and the close
// box through OnQueryCancel, a page may end the sheet itself, no Apply button is shown, the page's
// own pre-translation sees its keys, and help arrives as the sheet's ID_HELP command.
#include "fw/CPropertyPage.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "fw/DialogTestHook.h"
#include "fw/FrameworkIds.h"
#include "tests/support/CommandDialogScript.h"
#include "tests/support/DialogDriving.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr WORD kIdName = 100;
constexpr int kApplyButton = 0x3021;   // the system sheet's Apply button

// A page template in memory: a caption (the tab's text) and one edit.
struct PageTemplate : DialogTemplate {
    PageTemplate() : DialogTemplate("First", kPageStyle, 160, 60)
    {
        Add(kEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kIdName, "", 12);
    }
};

// Writes each notification into calls in the order it arrives, so the tests compare whole
// sequences. The allow flags can be changed while the sheet is open, which lets one run try a
// refusal and then an acceptance.
class RecordingPage : public CPropertyPage {
public:
    explicit RecordingPage(const PageTemplate& t) { SetTemplateIndirect(t.Get()); }

    std::vector<std::string> calls;
    bool allowLeave = true;
    bool allowCancel = true;
    std::function<bool()> onQueryCancel;   // replaces allowCancel when set
    CString m_name = "start";
    std::vector<UINT> keysSeen;

    // The call is recorded before the answer is known, so a refused attempt counts too. With
    // allowLeave false the base class is not reached.
    BOOL OnKillActive() override
    {
        calls.push_back("kill");
        return allowLeave && CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override
    {
        calls.push_back("apply");
        return CPropertyPage::OnApply();
    }
    // Recorded when a cancel has gone through; a refused cancel leaves "query" alone in the list.
    void OnReset() override { calls.push_back("reset"); }
    BOOL OnQueryCancel() override
    {
        calls.push_back("query");
        return onQueryCancel ? onQueryCancel() : allowCancel;
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        // Keys are only noted; the base class still decides whether the message is used up.
        if (msg->message == WM_KEYDOWN)
            keysSeen.push_back(static_cast<UINT>(msg->wParam));
        return CPropertyPage::PreTranslateMessage(msg);
    }

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kIdName, m_name); }
};

class HelpSheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;
    int helpCommands = 0;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override
    {
        // Help is claimed here and does not reach the base class. A state query gets TRUE but is
        // not counted, so helpCommands holds real commands alone.
        if (id != ID_HELP)
            return CPropertySheet::OnCmdMsg(id, ui);
        if (!ui)
            ++helpCommands;
        return TRUE;
    }
};

using dialog_script::Click;

// The system's sheet stops naming a current page once it has been told to end, while its window
// may still exist. That makes this a better sign than the window handle.
bool IsOpen(HWND sheet)
{
    return PropSheet_GetCurrentPageHwnd(sheet) != nullptr;
}

TEST(PropertySheets, OkLeavesAndAppliesThePageAndTakesItsValues)
{
    PageTemplate t;
    RecordingPage page(t);
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    // Findings are kept in locals because the windows are gone by the time RunDialogScenario
    // returns.
    bool shownValue = false, noApply = false, tabText = false;
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
        HWND pageWnd = PropSheet_GetCurrentPageHwnd(hwnd);
        shownValue = page.GetDlgItemText(kIdName) == "start";
        HWND apply = GetDlgItem(hwnd, kApplyButton);
        // A missing button and a hidden one are equally good: the user sees no Apply button either
        // way.
        noApply = !apply || !IsWindowVisible(apply);
        char text[32] = {};
        TCITEMA tab = {};
        // The mask asks for the text alone, which the tab control copies into the buffer given
        // here. The expected "First" is the caption in the page's template.
        tab.mask = TCIF_TEXT;
        tab.pszText = text;
        tab.cchTextMax = sizeof(text);
        SendMessageA(PropSheet_GetTabControl(hwnd), TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tab));
        tabText = std::string(text) == "First";
        SetDlgItemTextA(pageWnd, kIdName, "typed");
        Click(hwnd, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(shownValue);
    EXPECT_TRUE(noApply);
    EXPECT_TRUE(tabText);
    // The page is asked whether it may be left before it is told to apply.
    EXPECT_EQ(page.calls, (std::vector<std::string>{"kill", "apply"}));
    EXPECT_EQ(page.m_name, "typed");
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(page.m_hWnd, nullptr);
}

TEST(PropertySheets, APageThatRefusesToBeLeftKeepsTheSheetOpen)
{
    PageTemplate t;
    RecordingPage page(t);
    page.allowLeave = false;
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    bool stayed = false;
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
        // The first OK stops at the page's refusal and adds a single "kill". After the flag
        // changes, the second OK adds "kill" and "apply" in the same run of the sheet.
        Click(hwnd, IDOK);
        stayed = IsOpen(hwnd);
        page.allowLeave = true;
        Click(hwnd, IDOK);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(page.calls, (std::vector<std::string>{"kill", "kill", "apply"}));
}

TEST(PropertySheets, CancelAndTheCloseBoxAskThePageFirst)
{
    // Three ways to cancel that must behave alike: the button, the system command behind the close
    // box, and the IDCANCEL command that Esc produces in a dialog.
    struct Case {
        const char* name;
        std::function<void(HWND)> cancel;
    } cases[] = {
        {"Cancel button", [](HWND hwnd) { Click(hwnd, IDCANCEL); }},
        {"close box", [](HWND hwnd) { SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Esc", [](HWND hwnd) { SendMessageA(hwnd, WM_COMMAND, IDCANCEL, 0); }},
    };
    for (const Case& c : cases) {
        // Page and sheet are new for each case, so calls starts empty and the expected sequence is
        // the same for all three.
        PageTemplate t;
        RecordingPage page(t);
        page.allowCancel = false;
        CPropertySheet sheet("Sheet");
        sheet.AddPage(&page);
        bool stayed = false;
        INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
            c.cancel(hwnd);
            stayed = IsOpen(hwnd);
            page.allowCancel = true;
            c.cancel(hwnd);
        });
        EXPECT_TRUE(stayed) << c.name;
        EXPECT_EQ(result, IDCANCEL) << c.name;
        // The refused cancel gives the first "query"; the accepted one gives the second and then
        // "reset".
        EXPECT_EQ(page.calls, (std::vector<std::string>{"query", "query", "reset"})) << c.name;
    }
}

TEST(PropertySheets, APageMayEndTheSheetWithOkWhileRefusingTheCancel)
{
    PageTemplate t;
    RecordingPage page(t);
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    // The page ends the sheet itself and then refuses the cancel. The result is therefore the IDOK
    // passed to EndDialog, and neither "reset" nor "apply" follows.
    page.onQueryCancel = [&] {
        page.GetParentSheet()->EndDialog(IDOK);
        return false;
    };
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) { Click(hwnd, IDCANCEL); });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(page.calls, (std::vector<std::string>{"query"}));
}

TEST(PropertySheets, ModifiedStateFollowsThePageAndTheOwnerComesBack)
{
    PageTemplate t;
    RecordingPage page(t);
    CWnd owner;
    // A popup without a parent, because the owner of a window has to be top-level. It is never
    // made visible; only its enabled state matters.
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "owner", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    CPropertySheet sheet("Sheet", &owner);
    sheet.AddPage(&page);
    bool ownerDisabled = false, modified = false, unmodified = false;
    RunDialogScenario(sheet, [&](HWND hwnd) {
        // Must be read while the sheet is open: a modal sheet disables its owner and enables it
        // again at the end, as the last check of this test expects.
        ownerDisabled = !owner.IsWindowEnabled() && GetWindow(hwnd, GW_OWNER) == owner.m_hWnd;
        page.SetModified(TRUE);
        modified = page.IsModified();
        page.SetModified(FALSE);
        unmodified = !page.IsModified();
        Click(hwnd, IDOK);
    });
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(modified);
    EXPECT_TRUE(unmodified);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(PropertySheets, KeysPassThePagesPreTranslationAndTabLeavesThePage)
{
    PageTemplate t;
    RecordingPage page(t);
    CPropertySheet sheet("Sheet");
    sheet.AddPage(&page);
    bool focusLeftPage = false;
    RunDialogScenario(sheet, [&](HWND hwnd) {
        HWND edit = GetDlgItem(PropSheet_GetCurrentPageHwnd(hwnd), kIdName);
        SetFocus(edit);
        // Pre-translation works on messages taken from the queue, so the key is posted; a sent one
        // would go straight to the edit's window procedure.
        PostMessageA(edit, WM_KEYDOWN, VK_TAB, 0);
        PostMessageA(hwnd, WM_APP, 0, 0);   // the mark that the loop has passed the key
        MSG msg;
        // A loop of its own, run inside the sheet's. Posted messages keep their order, so when the
        // mark comes out the Tab has been dealt with.
        while (GetMessageA(&msg, nullptr, 0, 0) && !(msg.hwnd == hwnd && msg.message == WM_APP)) {
            // A message that the walk has used up must not be dispatched as well, or the key would
            // act twice.
            if (!CWnd::WalkPreTranslateTree(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        focusLeftPage = !IsChild(PropSheet_GetCurrentPageHwnd(hwnd), GetFocus());
        Click(hwnd, IDCANCEL);
    });
    // The page sees the key exactly once, even though the sheet then uses it to move the focus.
    EXPECT_EQ(page.keysSeen, std::vector<UINT>{VK_TAB});
    EXPECT_TRUE(focusLeftPage);   // the sheet's dialog keys run across the page and the buttons
}

TEST(PropertySheets, HelpButtonAndF1ArriveAsTheHelpCommand)
{
    PageTemplate t;
    RecordingPage page(t);
    HelpSheet sheet("Sheet");
    sheet.SetHelpButton(true);
    sheet.AddPage(&page);
    bool helpShown = false;
    RunDialogScenario(sheet, [&](HWND hwnd) {
        helpShown = IsWindowVisible(GetDlgItem(hwnd, IDHELP));
        Click(hwnd, IDHELP);
        // Windows sends WM_HELP when F1 is pressed. It goes to the page here, with the edit as the
        // item, so it has to find its way up to the sheet before it can count.
        HELPINFO info = {};
        info.cbSize = sizeof(info);
        info.iContextType = HELPINFO_WINDOW;
        info.hItemHandle = GetDlgItem(PropSheet_GetCurrentPageHwnd(hwnd), kIdName);
        SendMessageA(PropSheet_GetCurrentPageHwnd(hwnd), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        Click(hwnd, IDCANCEL);
    });
    EXPECT_TRUE(helpShown);
    // One command from the button and one from WM_HELP.
    EXPECT_EQ(sheet.helpCommands, 2);
}

// A wizard page: records the wizard notifications and answers them as told.
class WizardPage : public RecordingPage {
public:
    using RecordingPage::RecordingPage;
    // 0 lets the wizard move on to the following page; -1 keeps it where it is.
    LRESULT nextAnswer = 0;
    BOOL finishAnswer = TRUE;
    DWORD buttons = PSWIZB_NEXT;
    BOOL OnSetActive() override
    {
        // The buttons belong to the sheet and are shared by its pages, so each page sets its own
        // set whenever it becomes active. Otherwise those of the page before would stay.
        GetParentSheet()->SetWizardButtons(buttons);
        return CPropertyPage::OnSetActive();
    }
    LRESULT OnWizardNext() override
    {
        calls.push_back("next");
        return nextAnswer;
    }
    LRESULT OnWizardBack() override
    {
        calls.push_back("back");
        return 0;
    }
    // FALSE keeps the wizard open on this page; the attempt is recorded in either case.
    BOOL OnWizardFinish() override
    {
        calls.push_back("finish");
        return finishAnswer;
    }
};

constexpr int kBackButton = 0x3023, kNextButton = 0x3024, kFinishButton = 0x3025;

TEST(Wizards, NextBackAndFinishRunThroughThePagesAnswers)
{
    PageTemplate t;
    // Both pages are built from one template, so they look alike and are told apart by their index
    // in the sheet.
    WizardPage first(t), second(t);
    second.buttons = PSWIZB_BACK | PSWIZB_FINISH;
    CPropertySheet sheet("Wizard");
    sheet.SetWizardMode();
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    // -2 is no page index, so a step that was never reached fails its check instead of passing by
    // chance.
    int stayedOn = -2, afterNext = -2, afterBack = -2, afterRefusedFinish = -2;
    bool finishShown = false;
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
        // With the answer -1 the first Next leaves the wizard on page 0; with 0 the second one
        // reaches page 1.
        first.nextAnswer = -1;
        Click(hwnd, kNextButton);
        stayedOn = sheet.GetActiveIndex();
        first.nextAnswer = 0;
        Click(hwnd, kNextButton);
        afterNext = sheet.GetActiveIndex();
        finishShown = IsWindowVisible(GetDlgItem(hwnd, kFinishButton)) && IsWindowEnabled(GetDlgItem(hwnd, kFinishButton));
        Click(hwnd, kBackButton);
        afterBack = sheet.GetActiveIndex();
        // Back led to page 0, and Finish is offered by the second page, so the wizard has to go
        // forward again first.
        Click(hwnd, kNextButton);
        second.finishAnswer = FALSE;
        Click(hwnd, kFinishButton);
        afterRefusedFinish = sheet.GetActiveIndex();
        second.finishAnswer = TRUE;
        Click(hwnd, kFinishButton);
    });
    EXPECT_EQ(stayedOn, 0);
    EXPECT_EQ(afterNext, 1);
    EXPECT_TRUE(finishShown);
    EXPECT_EQ(afterBack, 0);
    EXPECT_EQ(afterRefusedFinish, 1);
    // A finished wizard returns ID_WIZFINISH, not IDOK, so a caller that tests for IDOK would miss
    // it.
    EXPECT_EQ(result, ID_WIZFINISH);
    // "kill" belongs to the Back click, which leaves the second page. The refused and the accepted
    // Finish add one "finish" each, with neither "kill" nor "apply".
    EXPECT_EQ(second.calls, (std::vector<std::string>{"back", "kill", "finish", "finish"}));
}

TEST(Wizards, StartsOnTheChosenPageAndCancelEndsWithCancel)
{
    PageTemplate t;
    WizardPage first(t), second(t);
    CPropertySheet sheet("Wizard");
    sheet.SetWizardMode();
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    // Two pages have the indexes 0 and 1, so 2 is refused. The start page is chosen before the
    // sheet has a window.
    EXPECT_FALSE(sheet.SetActivePage(2));
    EXPECT_TRUE(sheet.SetActivePage(1));
    int startedOn = -2;
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
        startedOn = sheet.GetActiveIndex();
        Click(hwnd, IDCANCEL);
    });
    EXPECT_EQ(startedOn, 1);
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace
