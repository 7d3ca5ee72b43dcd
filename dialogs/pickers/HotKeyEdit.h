#pragma once
// CHotKeyEdit: the edit control in which the user presses a key shortcut (a HotkeyCode).
//
// Keys pressed in it never reach the edit: one WH_KEYBOARD hook of this thread, shared by every
// live instance, hands them to the instance that last got the focus (the hook target), which
// captures them by the rules of HotKeyCaptureRules.h and shows the shortcut's text. Tab and Esc
// pass, so the dialog's focus moves and Cancel keep working. The first instance builds the key
// name maps and installs the hook; the last one to go removes it.
//
// The control lives as a member of its dialog (bound with DDX_Control or SubclassDlgItem), or,
// in in-place mode, on the heap over a row of the preview pane's property grid: there, losing the
// focus writes the shortcut's text into the grid row and its code through the result pointer,
// and destroys the window. Its creator owns the object.

#include "dialogs/pickers/HotKeyCaptureRules.h"
#include "fw/CWnd.h"

// The grid row an in-place control writes its text into.
class HotKeyGridProperty {
public:
    virtual void SetValueText(const CString& text) = 0;

protected:
    ~HotKeyGridProperty() = default;
};

class CHotKeyEdit : public CWnd {
public:
    CHotKeyEdit();
    ~CHotKeyEdit() override;

    // The code when a whole key press was captured (or set), else 0.
    DWORD GetHotKey() const;
    void GetHotKeyParts(WORD& key, WORD& modifiers) const;
    // Sets the value as complete; before the window exists the text follows at the next update.
    void SetHotKey(WORD key, WORD modifiers);
    void SetHotKey(DWORD code);
    void ShowNoneIfEmpty();
    // Shows the text of the value when it changed since last shown.
    void UpdateText();

    int m_inPlace = 0;
    HotKeyGridProperty* m_gridProperty = nullptr;   // in-place mode only
    DWORD* m_result = nullptr;                      // in-place mode: the code is stored here
    BYTE m_modifierKeysMode = 0;                    // Shift, Ctrl or Alt alone is the key

    // The shared hook, for those who check that it comes and goes with the instances.
    static HHOOK SharedHook();
    static int InstanceCount();

protected:
    void OnSetFocus(HWND oldFocus) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend LRESULT CALLBACK HotKeyEditHookProc(int code, WPARAM wParam, LPARAM lParam);
    // TRUE when the key is swallowed.
    BOOL OnHookKey(WPARAM wParam, LPARAM lParam);
    void OnKillFocus();
    void WriteBackInPlace();

    HotKeyCapture m_capture;
    WORD m_shownKey = 0;
    WORD m_shownModifiers = 0;
    bool m_textHeldBack = false;   // the text of the last pair was not put up
};
