/*
 * Runs the shell's folder dialog and owns the item the user picks. The constructor settles the
 * owner window and starts COM, Browse turns its switches into BIF_ flags and stores the result,
 * and GetSelectedPath converts that item to a path on request. Each Browse replaces the earlier
 * choice, and a cancelled one leaves none.
 */
#include "dialogs/FolderBrowser.h"

#include "platform/Seams.h"

#include <objbase.h>
#include <shlobj.h>

namespace {

// Every notification is answered 1: a name typed into the edit box that is not valid
// (BFFM_VALIDATEFAILED) then keeps the dialog open.
int CALLBACK BrowseCallback(HWND, UINT, LPARAM, LPARAM)
{
    return 1;
}

} // namespace

UINT FolderBrowserFlags(BOOL fileSystemOnly, BOOL includeFiles, BOOL editBox, BOOL statusText, BOOL validate)
{
    UINT flags = 0;
    if (fileSystemOnly)
        flags |= BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;
    if (includeFiles)
        flags |= BIF_BROWSEINCLUDEFILES;
    if (editBox)
        flags |= BIF_EDITBOX;
    if (statusText)
        flags |= BIF_STATUSTEXT;
    if (validate)
        flags |= BIF_VALIDATE;
    return flags;
}

CFolderBrowser::CFolderBrowser(CWnd* owner)
    : m_owner(owner && owner->m_hWnd ? owner->m_hWnd : GetDesktopWindow())
{
    // S_FALSE (already initialised on this thread) also asks for its own CoUninitialize.
    m_comInitialised = SUCCEEDED(CoInitialize(nullptr));
}

CFolderBrowser::~CFolderBrowser()
{
    // The item is freed while COM is still up; a null item is fine, as CoTaskMemFree ignores it.
    CoTaskMemFree(m_selected);
    if (m_comInitialised)
        CoUninitialize();
}

BOOL CFolderBrowser::Browse(LPCSTR title, BOOL fileSystemOnly, BOOL includeFiles, BOOL editBox, BOOL statusText,
                            BOOL validate)
{
    char displayName[MAX_PATH] = "";
    BROWSEINFOA info = {};
    info.hwndOwner = m_owner;
    info.pidlRoot = nullptr;
    info.pszDisplayName = displayName;
    info.lpszTitle = title;
    info.ulFlags = FolderBrowserFlags(fileSystemOnly, includeFiles, editBox, statusText, validate);
    info.lpfn = &BrowseCallback;
    // Frees the choice of an earlier call, which the next line would otherwise leak.
    CoTaskMemFree(m_selected);
    m_selected = g_prompts.browseForFolder(&info);
    return m_selected != nullptr;
}

CString CFolderBrowser::GetSelectedPath() const
{
    char path[MAX_PATH] = "";
    if (!m_selected || !SHGetPathFromIDListA(m_selected, path))
        return CString();
    return path;
}
