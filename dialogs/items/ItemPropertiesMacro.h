#pragma once
// CItemPropertiesMacro: the "General" page of the item properties sheet (dialog 126). It edits
// every field a user sees of one item (not owned): name, description, text and key shortcuts,
// the expansion flags, the macro text, paste mode, playback speed and repeat count; it removes
// mouse or timing commands from the macro text, reopens the command at the caret in its dialog
// ("Edit syntax"), takes a key shortcut from another item ("?") and sets the item's password at
// once ("Password"). The decisions are in ItemPropertiesRules.h.
//
// The page saves into the item when it is left or OK is pressed (SaveToItem); a page with
// unsaved edits asks before Cancel (message 561). While the page exists the program is in
// application state 3 (a configuration window is open), so no shortcut fires meanwhile.

#include "dialogs/MyBCGPropertyPage.h"
#include "dialogs/pickers/HotKeyEdit.h"
#include "dialogs/syntax/MacroTextEdit.h"
#include "kit/CMenuButton.h"

#include <memory>

class CInsertSyntaxDlg;
class CItem;

class CItemPropertiesMacro : public CMyBCGPropertyPage {
    DECLARE_DYNAMIC(CItemPropertiesMacro)

public:
    // With `loadMacro` the page shows the item's macro text; without it, its own copy
    // (SetMacroCopy, empty otherwise).
    CItemPropertiesMacro(CItem* item, BOOL loadMacro);
    ~CItemPropertiesMacro() override;

    CItem* GetItem() const { return m_item; }
    bool IsDirty() const { return m_dirty != 0; }
    void SetMacroCopy(const CString& text) { m_macro = text; }

    // Takes the controls' values into the item: FALSE (and nothing written) when the name is
    // refused or a value does not validate.
    BOOL SaveToItem();
    // Replaces the macro edit's selection with `text` (undo allowed); the caret ends behind it.
    void InsertText(LPCSTR text);

    BOOL OnKillActive() override;
    BOOL OnApply() override;
    BOOL OnQueryCancel() override;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    // Commands of the page's buttons and of the Remove menu.
    void OnPickItem();
    void OnPassword();
    void OnRemoveMenu();
    void OnRemoveMouse();
    void OnRemoveTiming();
    // "&Insert syntax": shows the command catalogue beside the sheet.
    void OnInsertSyntax();
    // "Edit syntax": reopens the command at the caret in its dialog and puts the edited one in
    // its place.
    void OnEditSyntax();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillCombos();
    void ShowRepeatCount(int count);
    void ApplyFolderFonts();
    void CheckClipboardMode();
    void MarkDirty();
    void SetKeyShortcut(DWORD code);
    DWORD GetKeyShortcut() const;

    // Removes every `tag` command through its ")" in the macro edit, one selection at a time.
    void RemoveCommandsInEdit(const char* tag);
    void ReplaceInEdit(int begin, int end, LPCSTR text, BOOL canUndo);

    int m_dirty = 0;
    int m_loadMacro = 0;
    CItem* m_item = nullptr;
    HFONT m_descriptionFont = nullptr;     // owned; built from the folder's fonts
    HFONT m_macroFont = nullptr;
    HFONT m_textShortcutFont = nullptr;
    std::unique_ptr<CInsertSyntaxDlg> m_insertSyntax;   // its window made on first use
    HMENU m_menu = nullptr;                // menu 529, owned
    CMenuButton m_removeButton;
    CHotKeyEdit m_keyEdit;
    CMacroTextEdit m_macroEdit;

    // Exchanged with the controls.
    CString m_textShortcut;
    CString m_description;
    int m_autoExpand = 0;
    int m_canBePartOfWord = 0;
    int m_deactivated = 0;
    CString m_macro;
    int m_passTextThroughClipboard = 0;
    int m_playbackSpeed = -1;
    CString m_repeatText;
    int m_runAtStartup = 0;
    int m_runInSeparateProcess = 0;
    int m_isTemplate = 0;
    CString m_name;
};
