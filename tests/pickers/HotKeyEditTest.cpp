// The key-shortcut edit in real dialogs under Wine: keys sent with SendInput to the focused control
// pass its thread hook as a person's keys do, and the capture, the text and the dialog's own
// handling of the keys that pass are read back.
#include "tests/support/DialogDriving.h"
#include "dialogs/pickers/HotKeyEdit.h"
#include "fw/CDialog.h"
#include "fw/DataExchange.h"
#include "fw/DialogTestHook.h"
#include "model/HotkeyText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr WORD kFirst = 201, kSecond = 202;
constexpr DWORD C = HotkeyCtrl, A = HotkeyAlt;

// Two key edits and the usual buttons; the edits may live in the dialog or on the heap.
class KeyDialog : public CDialog {
public:
    // The template is filled before any window exists. It is a member, so the data handed to
    // SetTemplateIndirect lives as long as the dialog, and it is already constructed here although
    // it is declared last.
    KeyDialog()
    {
        m_template.Add(DialogTemplate::kEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kFirst, "")
            .Add(DialogTemplate::kEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kSecond, "")
            .Add(DialogTemplate::kButton, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, "OK")
            .Add(DialogTemplate::kButton, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, "Cancel");
        SetTemplateIndirect(m_template.Get());
    }

    // Held by pointer so that a test can destroy one control while the dialog is open. The objects
    // exist before their windows, which lets tests store a value or set the mode before Run.
    std::unique_ptr<CHotKeyEdit> m_first = std::make_unique<CHotKeyEdit>();
    std::unique_ptr<CHotKeyEdit> m_second = std::make_unique<CHotKeyEdit>();

    // Runs the scenario once the dialog is up; the scenario ends the dialog (or its keys do).
    INT_PTR Run(const std::function<void(KeyDialog&)>& scenario) { return RunDialog(*this, scenario); }

    void Focus(CHotKeyEdit& edit) { edit.SetFocus(); }
    std::string Text(CHotKeyEdit& edit) { return edit.GetWindowText().GetString(); }
    // Sends the strokes to whichever control has the focus, then lets the dialog work through them
    // before returning, so callers can read the outcome on the next line.
    void Keys(std::initializer_list<KeyStroke> strokes)
    {
        SendKeys(strokes);
        PumpDialogKeys(m_hWnd);
    }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // A test may have reset the pointer, and a later exchange would otherwise dereference
        // null.
        if (m_first)
            DDX_Control(dx, kFirst, *m_first);
        if (m_second)
            DDX_Control(dx, kSecond, *m_second);
    }

private:
    DialogTemplate m_template{"Keys"};
};

// The key list only refers to an array, which lives as long as the table it is written in. A row
// must not be kept beyond that table.
struct CaptureRow {
    const char* name;
    std::initializer_list<KeyStroke> keys;
    DWORD expected;
    const char* text;
};

TEST(HotKeyEditTest, RealKeysAreCapturedByTheRules)
{
    const CaptureRow rows[] = {
        {"Ctrl held with A, Ctrl released last",
         {{'v', VK_CONTROL}, {'v', 'A'}, {'^', 'A'}, {'^', VK_CONTROL}}, MakeHotkey(C, 'A'), "Ctrl + A"},
        {"Ctrl and Alt with K", {{'v', VK_CONTROL}, {'v', VK_MENU}, {'v', 'K'}, {'^', 'K'}, {'^', VK_MENU}, {'^', VK_CONTROL}},
         MakeHotkey(C | A, 'K'), "Ctrl + Alt + K"},
        {"Ctrl and Alt let go before K, as xdotool does",
         {{'v', VK_CONTROL}, {'v', VK_MENU}, {'v', 'K'}, {'^', VK_CONTROL}, {'^', VK_MENU}, {'^', 'K'}},
         MakeHotkey(C | A, 'K'), "Ctrl + Alt + K"},
        {"F5 alone", {{'v', VK_F5}, {'^', VK_F5}}, VK_F5, "F5"},
        {"Space is swallowed, not captured", {{'v', VK_SPACE}, {'^', VK_SPACE}}, 0, "None"},
        {"Enter is swallowed, not captured", {{'v', VK_RETURN}, {'^', VK_RETURN}}, 0, "None"},
        {"numpad Enter is swallowed, not captured", {{'v', VK_RETURN, true}, {'^', VK_RETURN, true}}, 0, "None"},
        {"Print Screen as a key-up alone", {{'^', VK_SNAPSHOT}}, VK_SNAPSHOT, "Print Screen"},
    };
    KeyDialog dlg;
    bool stayedOpen = true;
    dlg.Run([&](KeyDialog& d) {
        for (const CaptureRow& row : rows) {
            // One dialog serves all rows, so the previous row's shortcut is cleared first. The
            // "None" text is requested afterwards, which gives the swallowed keys a known text to
            // leave in place.
            d.m_first->SetHotKey(0);
            d.m_first->ShowNoneIfEmpty();
            d.Focus(*d.m_first);
            d.Keys(row.keys);
            EXPECT_EQ(d.m_first->GetHotKey(), row.expected) << row.name;
            EXPECT_EQ(d.Text(*d.m_first), row.text) << row.name;
            // Gathered after each row because an Enter that reached the dialog would press the
            // default OK button and close it. One such row makes the final value false.
            stayedOpen = stayedOpen && d.m_hWnd && IsWindowVisible(d.m_hWnd);
        }
        d.EndDialog(IDOK);
    });
    EXPECT_TRUE(stayedOpen);
}

TEST(HotKeyEditTest, TabMovesTheFocusAndEscCancelsWithoutCapturing)
{
    KeyDialog dlg;
    bool tabMoved = false;
    // Starts at a value the test does not expect, so the later check also proves that it was read.
    DWORD afterTab = 1;
    INT_PTR result = dlg.Run([&](KeyDialog& d) {
        d.Focus(*d.m_first);
        d.Keys({{'v', VK_TAB}, {'^', VK_TAB}});
        tabMoved = GetFocus() == d.m_second->m_hWnd;
        afterTab = d.m_first->GetHotKey();
        // Esc passes through to the dialog and closes it, so this scenario needs no EndDialog and
        // the result comes from the key itself.
        d.Keys({{'v', VK_ESCAPE}, {'^', VK_ESCAPE}});
    });
    EXPECT_TRUE(tabMoved);
    EXPECT_EQ(afterTab, 0u);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_second->GetHotKey(), 0u);
}

TEST(HotKeyEditTest, LosingTheFocusWithOnlyAModifierHeldGivesNothing)
{
    KeyDialog dlg;
    WORD key = 1, modifiers = 1;
    dlg.Run([&](KeyDialog& d) {
        // A stored shortcut is there first, so the zero at the end shows that pressing Ctrl had
        // already displaced it and that it does not come back.
        d.m_first->SetHotKey(MakeHotkey(C, 'Q'));
        d.Focus(*d.m_first);
        d.Keys({{'v', VK_CONTROL}});
        // The focus moves while Ctrl is still down. The first edit drops its incomplete capture,
        // and the key-up then arrives with the second edit focused.
        d.Focus(*d.m_second);
        d.Keys({{'^', VK_CONTROL}});
        d.m_first->GetHotKeyParts(key, modifiers);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.m_first->GetHotKey(), 0u);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(modifiers, 0);
}

TEST(HotKeyEditTest, ModifierKeysModeTakesCtrlAloneAndRefusesALetter)
{
    KeyDialog dlg;
    // Set on the object before its window is created; the mode applies from the first key.
    dlg.m_first->m_modifierKeysMode = 1;
    DWORD ctrlAlone = 0, letter = 1;
    std::string held, captured;
    dlg.Run([&](KeyDialog& d) {
        d.m_first->ShowNoneIfEmpty();
        d.Focus(*d.m_first);
        d.Keys({{'v', VK_CONTROL}});
        // While Ctrl is down the capture is incomplete and its lone prefix is held back, so the
        // old text remains. The release completes it and "Ctrl + " appears.
        held = d.Text(*d.m_first);
        d.Keys({{'^', VK_CONTROL}});
        ctrlAlone = d.m_first->GetHotKey();
        captured = d.Text(*d.m_first);
        // The refused letter also wipes the Ctrl captured just before, which is why the value
        // returns to zero.
        d.Keys({{'v', 'A'}, {'^', 'A'}});
        letter = d.m_first->GetHotKey();
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(ctrlAlone, MakeHotkey(C, VK_CONTROL));
    EXPECT_EQ(held, "None");
    EXPECT_EQ(captured, "Ctrl + ");
    EXPECT_EQ(letter, 0u);
}

// A stored lone modifier (the leading key of sequential shortcuts) shows its text, as set before
// the window exists and as set into a live control; an empty value still shows nothing.
TEST(HotKeyEditTest, AStoredLoneModifierShowsItsText)
{
    KeyDialog dlg;
    dlg.m_first->SetHotKey(VK_MENU, static_cast<WORD>(A));
    std::string early, live, empty;
    dlg.Run([&](KeyDialog& d) {
        // The value was stored before there was a window, so its text is put into the control
        // here. The later SetHotKey calls act on a live window and need no such step.
        d.m_first->UpdateText();
        early = d.Text(*d.m_first);
        d.m_first->SetHotKey(MakeHotkey(C, VK_CONTROL));
        live = d.Text(*d.m_first);
        // ShowNoneIfEmpty was not called for this edit, so zero gives an empty text and not
        // "None".
        d.m_second->SetHotKey(0);
        empty = d.Text(*d.m_second);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(early, "Alt + ");
    EXPECT_EQ(live, "Ctrl + ");
    EXPECT_EQ(empty, "");
}

TEST(HotKeyEditTest, ASingleModifierKeepsTheOldTextAndTwoShowBothPrefixes)
{
    KeyDialog dlg;
    std::string ctrlOnly, ctrlAlt, whole;
    dlg.Run([&](KeyDialog& d) {
        d.m_first->ShowNoneIfEmpty();
        d.Focus(*d.m_first);
        d.Keys({{'v', VK_CONTROL}});
        ctrlOnly = d.Text(*d.m_first);
        // Alt joins the Ctrl that is still held. Two prefixes are not a lone modifier, so the text
        // now changes although no key has been pressed yet.
        d.Keys({{'v', VK_MENU}});
        ctrlAlt = d.Text(*d.m_first);
        d.Keys({{'v', 'J'}, {'^', 'J'}, {'^', VK_MENU}, {'^', VK_CONTROL}});
        whole = d.Text(*d.m_first);
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(ctrlOnly, "None");
    EXPECT_EQ(ctrlAlt, "Ctrl + Alt + ");
    EXPECT_EQ(whole, "Ctrl + Alt + J");
}

TEST(HotKeyEditTest, TwoControlsShareOneHookThatGoesWithTheLast)
{
    // The count is shared by all instances, so a control left over from elsewhere would upset each
    // number below.
    ASSERT_EQ(CHotKeyEdit::InstanceCount(), 0);
    KeyDialog dlg;
    // The hook exists as soon as the controls are constructed, before the dialog has a window.
    HHOOK shared = CHotKeyEdit::SharedHook();
    EXPECT_NE(shared, nullptr);
    EXPECT_EQ(CHotKeyEdit::InstanceCount(), 2);
    DWORD first = 1, second = 0;
    HHOOK afterOneGone = nullptr;
    bool firstWindowGone = false;
    dlg.Run([&](KeyDialog& d) {
        d.Focus(*d.m_second);
        d.Keys({{'v', 'B'}, {'^', 'B'}});
        first = d.m_first->GetHotKey();
        second = d.m_second->GetHotKey();
        // The handle is copied first because the object that holds it is gone after the reset.
        HWND firstWindow = d.m_first->m_hWnd;
        d.m_first.reset();
        firstWindowGone = !IsWindow(firstWindow);
        afterOneGone = CHotKeyEdit::SharedHook();
        // The remaining control still captures through the same hook.
        d.Keys({{'v', 'C'}, {'^', 'C'}});
        second = d.m_second->GetHotKey();
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, static_cast<DWORD>('C'));
    EXPECT_TRUE(firstWindowGone);
    EXPECT_EQ(afterOneGone, shared);
    EXPECT_EQ(CHotKeyEdit::InstanceCount(), 1);
    // Released while the dialog object is still alive, so that the count and the hook can be seen
    // to reach zero.
    dlg.m_second.reset();
    EXPECT_EQ(CHotKeyEdit::SharedHook(), nullptr);
    EXPECT_EQ(CHotKeyEdit::InstanceCount(), 0);
}

// Stands in for a grid row and keeps the text it is given. The starting word tells a missing write
// apart from an empty one.
struct GridRow : HotKeyGridProperty {
    void SetValueText(const CString& text) override { m_text = text.GetString(); }
    std::string m_text = "unchanged";
};

TEST(HotKeyEditTest, InPlaceTheTextAndCodeAreWrittenBackAndTheWindowGoes)
{
    KeyDialog dlg;
    GridRow row;
    DWORD result = 0;
    // Declared after the row and the result because it holds pointers to both; locals are
    // destroyed in reverse order, so the edit goes first.
    auto inPlace = std::make_unique<CHotKeyEdit>();
    inPlace->m_inPlace = 1;
    inPlace->m_gridProperty = &row;
    inPlace->m_result = &result;
    bool gone = false;
    dlg.Run([&](KeyDialog& d) {
        RECT cell = {10, 60, 150, 80};
        ASSERT_TRUE(inPlace->CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, cell, &d, 300));
        d.Focus(*inPlace);
        d.Keys({{'v', VK_CONTROL}, {'v', 'B'}, {'^', 'B'}, {'^', VK_CONTROL}});
        // Moving the focus away is what commits: the text goes to the row, the code goes to the
        // result, and the edit destroys its own window.
        d.Focus(*d.m_first);
        // Read while the dialog is still open, so the window's end cannot be put down to the
        // dialog closing.
        gone = inPlace->m_hWnd == nullptr;
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(row.m_text, "Ctrl + B");
    EXPECT_EQ(result, MakeHotkey(C, 'B'));
    EXPECT_TRUE(gone);
}

} // namespace
