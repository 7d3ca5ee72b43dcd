#pragma once
// CItemPropertiesSheet: "Macro Properties", the item editor. One page (the macro page) edits the
// item in place: DoModal returns IDOK once the item has been written, IDCANCEL when nothing of
// the page was saved (a password set with the Password button is written at once either way).
// Openers re-file the item and refresh their views after IDOK.
//
// The title says what is edited: "Default macro" for the default item, "Create macro template"
// for a template. Help (its button, F1, the Help command) opens the item's help topic.

#include "dialogs/items/ItemPropertiesMacro.h"
#include "fw/CPropertySheet.h"

class CItem;

class CItemPropertiesSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CItemPropertiesSheet)

public:
    CItemPropertiesSheet(CItem* item, BOOL loadMacro, CWnd* parent = nullptr);

    // Puts a macro text into both the page's copy and the item (the recorder stores a recording
    // into an existing item this way before DoModal).
    void SetMacroText(const CString& text);
    CItemPropertiesMacro& GetMacroPage() { return m_macroPage; }

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

protected:
    BOOL OnInitDialog() override;

private:
    void OnHelp();

    CItemPropertiesMacro m_macroPage;
};

// The help context of the sheet.
constexpr DWORD kItemPropertiesHelpContext = 70;
