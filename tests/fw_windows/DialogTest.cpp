// Dialogs: modal run from a template, data exchange both ways for every control kind in use,
// validation that keeps the dialog open, the modal count, the test override and the test hook.
#include "fw/CDialog.h"
#include "fw/DataExchange.h"
#include "fw/DialogTestHook.h"
#include "fw/FwPrompt.h"
#include "tests/support/DialogDriving.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum { IdName = 100, IdCount = 101, IdCheck = 102, IdRadio1 = 103, IdRadio2 = 104, IdRadio3 = 105,
       IdCombo = 106, IdList = 107, IdAfterRadios = 108 };

// The data dialog's template: no close box, room for every control kind.
struct TemplateBuilder : DialogTemplate {
    TemplateBuilder() : DialogTemplate("DDX", WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME, 200, 250) {}
};

constexpr WORD kButton = DialogTemplate::kButton, kEdit = DialogTemplate::kEdit, kListBox = DialogTemplate::kListBox,
               kComboBox = DialogTemplate::kComboBox;

// Plays the user as well as the dialog: OnInitDialog notes what the controls show, types new
// values and posts OK. The test reads the members once DoModal has returned.
class DataDialog : public CDialog {
public:
    CString m_name = "Alice";
    int m_count = 42;
    int m_check = 1;
    int m_radio = 2;
    int m_combo = 1;
    int m_list = 0;
    // What the controls showed after OnInitDialog, and what the test types before OK.
    CString m_shownName, m_shownCount;
    int m_shownCheck = -1, m_shownRadio = -1, m_shownCombo = -1;
    CString m_typedCount = "17";
    bool m_pressOkTwice = false;
    int m_okPresses = 0;

protected:
    // One list serves both directions, members to controls at the start and controls to members on
    // OK. The length check stands directly after the exchange of its own field. m_radio is an
    // index counted from IdRadio1, so 2 means IdRadio3.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IdName, m_name);
        DDV_MaxChars(dx, m_name, 10);
        DDX_Text(dx, IdCount, m_count);
        DDX_Check(dx, IdCheck, m_check);
        DDX_Radio(dx, IdRadio1, m_radio);
        DDX_CBIndex(dx, IdCombo, m_combo);
        DDX_LBIndex(dx, IdList, m_list);
    }

    BOOL OnInitDialog() override
    {
        // The lists must be filled before the base class runs, since its exchange selects entries
        // by index and index 1 does not exist in an empty list.
        for (const char* s : {"zero", "one", "two"}) {
            SendDlgItemMessageA(m_hWnd, IdCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
            SendDlgItemMessageA(m_hWnd, IdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        }
        BOOL result = CDialog::OnInitDialog();
        m_shownName = GetDlgItemText(IdName);
        m_shownCount = GetDlgItemText(IdCount);
        m_shownCheck = static_cast<int>(IsDlgButtonChecked(IdCheck));
        // Looks at the third button only, the one that the initial m_radio of 2 should check; -1
        // stands for anything else.
        m_shownRadio = IsDlgButtonChecked(IdRadio3) == BST_CHECKED ? 2 : -1;
        m_shownCombo = static_cast<int>(SendDlgItemMessageA(m_hWnd, IdCombo, CB_GETCURSEL, 0, 0));
        // Each new value differs from the one the member started with, so a field that is not
        // copied back shows up in the test.
        SetDlgItemText(IdName, "Bob");
        SetDlgItemText(IdCount, m_typedCount);
        CheckDlgButton(IdCheck, BST_UNCHECKED);
        // CheckDlgButton changes just the button it names, unlike a click, so the old choice has
        // to be cleared by hand or two buttons of the group would be checked.
        CheckDlgButton(IdRadio3, BST_UNCHECKED);
        CheckDlgButton(IdRadio1, BST_CHECKED);
        SendDlgItemMessageA(m_hWnd, IdCombo, CB_SETCURSEL, 2, 0);
        SendDlgItemMessageA(m_hWnd, IdList, LB_SETCURSEL, 1, 0);
        // Posted, not sent: OK is handled after OnInitDialog has returned and the dialog's message
        // loop is running.
        PostMessage(WM_COMMAND, IDOK);
        return result;
    }

    void OnOK() override
    {
        ++m_okPresses;
        CDialog::OnOK();
        // The press count limits this to one more OK; a value refused again would otherwise post
        // OK without end.
        if (m_hWnd && IsWindow(m_hWnd) && m_okPresses == 1) {
            // Still open: the value did not validate. Put a good one in and press again.
            SetDlgItemText(IdCount, "5");
            PostMessage(WM_COMMAND, IDOK);
        }
    }
};

TemplateBuilder BuildTemplate()
{
    TemplateBuilder t;
    t.Add(kEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, IdName, "");
    t.Add(kEdit, WS_BORDER | WS_TABSTOP, IdCount, "");
    t.Add(kButton, BS_AUTOCHECKBOX | WS_TABSTOP, IdCheck, "check");
    // WS_GROUP starts the radio group here, and the same style on IdAfterRadios ends it. Without
    // the second one the "other group" button would join as index 3.
    t.Add(kButton, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, IdRadio1, "r1");
    t.Add(kButton, BS_AUTORADIOBUTTON, IdRadio2, "r2");
    t.Add(kButton, BS_AUTORADIOBUTTON, IdRadio3, "r3");
    t.Add(kButton, BS_AUTORADIOBUTTON | WS_GROUP, IdAfterRadios, "other group");
    // Neither this combo box nor the list box below has a sort style, so "zero", "one", "two" keep
    // the indexes 0, 1, 2.
    t.Add(kComboBox, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, IdCombo, "", 60);
    t.Add(kListBox, LBS_NOTIFY | WS_BORDER, IdList, "");
    t.Add(kButton, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, "OK");
    return t;
}

// Counted at file level because the message box replacement is a lambda without captures.
int g_complaints;

TEST(DialogTest, DataGoesIntoTheControlsAndComesBackOnOK)
{
    TemplateBuilder t = BuildTemplate();
    DataDialog dlg;
    dlg.SetTemplateIndirect(t.Get());
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_shownName, "Alice");
    EXPECT_EQ(dlg.m_shownCount, "42");
    EXPECT_EQ(dlg.m_shownCheck, 1);
    EXPECT_EQ(dlg.m_shownRadio, 2);
    EXPECT_EQ(dlg.m_shownCombo, 1);
    EXPECT_EQ(dlg.m_name, "Bob");
    EXPECT_EQ(dlg.m_count, 17);
    EXPECT_EQ(dlg.m_check, 0);
    EXPECT_EQ(dlg.m_radio, 0);
    EXPECT_EQ(dlg.m_combo, 2);
    EXPECT_EQ(dlg.m_list, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(DialogTest, ANumberFieldWithTextIsRefusedAndTheDialogStaysOpen)
{
    g_complaints = 0;
    FwMessageBoxFunction saved = g_fwMessageBox;
    g_fwMessageBox = [](HWND, const char* text, const char*, UINT) {
        if (std::string(text) == "Please enter an integer.")
            ++g_complaints;
        return IDOK;
    };
    TemplateBuilder t = BuildTemplate();
    DataDialog dlg;
    // "12x" fails the first OK with one complaint. OnOK then writes 5 and presses again, which
    // gives two presses and a count of 5.
    dlg.m_typedCount = "12x";
    dlg.SetTemplateIndirect(t.Get());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(g_complaints, 1);
    EXPECT_EQ(dlg.m_okPresses, 2);
    EXPECT_EQ(dlg.m_count, 5);
    // The message box function is shared by the whole program, so the old one goes back for the
    // tests that follow.
    g_fwMessageBox = saved;
}

TEST(DialogTest, TheModalCountCoversTheRunAndTestsCanAnswerInstead)
{
    // Static, so that the override, which captures nothing, can write to it.
    static int depthInside;
    CDialog::SetModalOverride([](CDialog&) -> INT_PTR {
        depthInside = CDialog::GetModalDepth();
        return IDCANCEL;
    });
    CDialog dlg(9999);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The depth is already 1 when the override is asked, and falls back to 0 although the override
    // gave the answer.
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(CDialog::GetModalDepth(), 0);
    // The override applies to all dialogs; left in place, it would answer IDCANCEL for later tests
    // too.
    CDialog::SetModalOverride(nullptr);
}

class NameDialog : public CDialog {
public:
    CString m_name = "before";

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IdName, m_name); }
};

TEST(DialogTest, TheTestHookGetsTheShownDialogAndDrivesItThroughItsWindows)
{
    TemplateBuilder t;
    t.Add(kEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, IdName, "");
    t.Add(kButton, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, "OK");
    NameDialog dlg;
    dlg.SetTemplateIndirect(t.Get());
    std::vector<DialogTestEvent> events;
    bool shown = false, focusInside = false, keyTyped = false;
    CString shownName;
    // The hook works on this test's locals by reference, so it must be removed before they go out
    // of scope. It runs inside DoModal, while the dialog's windows exist.
    SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
        events.push_back(event);
        EXPECT_EQ(&dialog, &dlg);
        shown = dialog.IsWindowVisible();
        focusInside = IsChild(dialog.m_hWnd, GetFocus());
        shownName = dialog.GetDlgItemText(IdName);
        dialog.SetDlgItemText(IdName, "typed");
        // Puts the caret behind the five letters of "typed" with nothing selected, so the key adds
        // to the text instead of replacing it.
        SendMessageA(dialog.GetDlgItemHandle(IdName), EM_SETSEL, 5, 5);
        TapKeys({'X'});
        // A tapped key arrives through the message queue, so messages are pumped until the text
        // has changed. Enter follows after that, or OK could take the value without the x.
        keyTyped = PumpDialogUntil(dialog.m_hWnd, [&] { return dialog.GetDlgItemText(IdName) == "typedx"; });
        // Enter reaches the default button through the dialog's own key handling.
        TapKeys({VK_RETURN});
        PumpDialogKeys(dialog.m_hWnd);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    SetDialogTestHook(nullptr);
    // Exactly one event is expected: a refused or repeated OK would not pass unnoticed.
    EXPECT_EQ(events, std::vector<DialogTestEvent>{DialogTestEvent::Initialised});
    EXPECT_TRUE(shown);
    EXPECT_TRUE(focusInside);
    EXPECT_TRUE(keyTyped);
    EXPECT_EQ(shownName, "before");
    EXPECT_EQ(dlg.m_name, "typedx");
}

} // namespace
