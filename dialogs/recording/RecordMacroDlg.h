#pragma once
// CRecordMacroDlg: "Macro Recording", the recording options: what is recorded, where the recording
// is stored and which window is activated first. The main frame keeps one object for its lifetime,
// so the values (the numpad choice only in memory) last between recordings.
//
// At a recording start the values come from and go to section RecordMacroDlgGen; opened from the
// options sheet (application state 3) the dialog edits the AutoRecord defaults of section
// RecordMacroDlg instead, which nothing writes while the shared settings file is in use. The rules
// are in RecordMacroRules.h.

#include "fw/CDialog.h"

#include <vector>

class CRecordMacroDlg : public CDialog {
public:
    explicit CRecordMacroDlg(CWnd* parent = nullptr);

    // The values of section RecordMacroDlgGen (LoadGeneral) or of the AutoRecord defaults
    // (LoadDefaults); `withList` also reads the title history.
    void LoadGeneral(BOOL withList);
    void LoadDefaults(BOOL withList);

    int m_allowDefault = 1;       // "Default Macro" can be chosen
    int m_allowExisting = 0;      // "Existing Shortcut Macro" can be chosen
    int m_recordNowCaption = 1;   // OK reads "Record Now" (else "OK")
    int m_saveAs = 1;             // RecordSaveAs
    int m_mouseMode = 0;          // RecordMouseMode, set by the recorder
    int m_recordKeyboard = 1;
    int m_recordMouse = 0;
    int m_recordMouseMoves = 0;
    int m_activation = 0;         // RecordActivation
    CString m_defaultTitle;
    CString m_selectedTitle;
    int m_replaceNumpad = 0;
    std::vector<CString> m_titles;   // the title history, newest first

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Load(int km, int activation, const CString& defaultTitle, int saveAs, const CString& titles, BOOL withList);
    void ApplyEnabling();
    void Save();
};
