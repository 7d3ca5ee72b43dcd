#pragma once
// CFolder: one node of a document's folder tree, with the items it owns.
//
// The record (Serialize) is the building block of the document file and of the "ORB_CFolder"
// clipboard block: label, description, icon, password (scrambled on disk), the application
// filter, three fonts, the tree state and the items. Reading one needs the document in the
// archive (CArchive::m_pDocument), because every item read enters that document's indexes.

#include "fw/CObject.h"
#include "fw/CString.h"
#include "fw/CStringList.h"

#include <windows.h>
#include <commctrl.h>

#include <vector>

class CArchive;
class CItem;
class FolderTree;

// Which applications a folder's items fire in.
enum ApplicationMode : WORD {
    AllApplications = 0,
    ListedApplicationsOnly = 1,
    NotListedApplications = 2,
};

class CFolder : public CObject {
    DECLARE_SERIAL(CFolder)

public:
    CFolder();
    ~CFolder() override;
    CFolder(const CFolder&) = delete;
    CFolder& operator=(const CFolder&) = delete;

    void Serialize(CArchive& ar) override;

    // Gives every descendant of this folder's node this folder's application mode and fonts,
    // and appends this folder's window titles to theirs. TRUE.
    BOOL CopyPropertiesToSubfolders(FolderTree& tree);
    // Drops the cached icon; folders show no icon of their own.
    HICON GetIcon();

    HTREEITEM m_treeItem = TVI_ROOT;
    std::vector<CItem*> m_items;          // owned, in display order
    int m_legacyFileNumber = 0;           // side file of a legacy document, while converting it
    CString m_label = "New Folder";
    CString m_description;
    CString m_password;                   // plain in memory
    int m_passwordEnabled = 0;
    int m_unlocked = 0;                   // the password was given in this run
    CString m_iconFile;
    int m_iconIndex = 3;
    HICON m_largeIcon = nullptr;
    HICON m_smallIcon = nullptr;
    WORD m_appMode = AllApplications;
    CStringList m_appTitles;
    LOGFONTA m_textShortcutFont;
    LOGFONTA m_descriptionFont;
    LOGFONTA m_macroFont;
    int m_treeState = -1;                 // -1 not recorded, 1 expanded, 0 collapsed

private:
    void StoreRecord(CArchive& ar);
    void LoadRecord(CArchive& ar);
    void LoadItems(CArchive& ar);
};

// The font a new folder gives its three item fields (text shortcut, description, macro).
LOGFONTA NewFolderFont();

// The smallest records, for checking counts read from files and clipboard blocks against the
// bytes they would need.
constexpr ULONGLONG kMinItemRecordBytes = 74;
constexpr ULONGLONG kMinFolderRecordBytes = 204;
constexpr ULONGLONG kMinFolderNodeBytes = kMinFolderRecordBytes + 4;
