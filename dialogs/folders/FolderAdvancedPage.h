#pragma once
// CPropFolderAdvanced: the "Advanced" page of the folder property sheet (dialog 111): the three
// fonts the item editor uses for the folder's items, each shown by its face name. "Change..."
// opens the font dialog on the folder's own font, so a confirmed choice changes the folder at
// once, whatever the sheet's end; the opener tells the document.

#include "fw/CPropertyPage.h"

class CFolder;

class CPropFolderAdvanced : public CPropertyPage {
    DECLARE_DYNAMIC(CPropFolderAdvanced)

public:
    CPropFolderAdvanced();

    CFolder* m_folder = nullptr;   // not owned
    CString m_textShortcutFace;
    CString m_descriptionFace;
    CString m_macroFace;

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnChangeTextShortcutFont();
    void OnChangeDescriptionFont();
    void OnChangeMacroFont();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void ChangeFont(LOGFONTA& font);
    void ShowFaces();
};
