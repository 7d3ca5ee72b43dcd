#pragma once
// CFileDialog: the system's file-open or file-save dialog.
//
// The filter is written as pairs of "description|pattern" joined by '|' (a trailing '|' is
// optional); the default extension is appended to a typed name that has none. m_ofn may be
// changed before DoModal (lpstrInitialDir for the folder to start in, the flags). DoModal
// returns IDOK with the chosen path in GetPathName, IDCANCEL when the user cancels.
//
// Tests answer the dialog without a person: with an override set, DoModal calls it in place of
// the system's dialog; it reads what the dialog was opened with and may answer with SetPathName.

#include "fw/CString.h"

#include <windows.h>
#include <commdlg.h>

#include <functional>

class CWnd;

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    INT_PTR DoModal();
    CString GetPathName() const { return m_path; }
    void SetPathName(const char* path);

    BOOL IsOpenDialog() const { return m_open; }
    const CString& GetDefaultExtension() const { return m_defaultExtension; }
    const CString& GetFilterText() const { return m_filterText; }   // as given, with '|'

    using ModalOverride = std::function<INT_PTR(CFileDialog& dialog)>;
    static void SetModalOverride(ModalOverride handler);

    OPENFILENAMEA m_ofn;

private:
    BOOL m_open;
    CWnd* m_parent;
    CString m_defaultExtension;
    CString m_filterText;
    CString m_path;
    char m_fileBuffer[MAX_PATH] = {};
};
