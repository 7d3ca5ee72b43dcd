/*
 * Edits in which applications a folder works, by a mode and a set of window titles. Opening copies
 * the folder's values into the members and from there into the controls; picking a mode enables or
 * disables the title edits; OK reads the controls back and applies them to the folder. m_folder
 * has to be set before the page opens.
 */
#include "dialogs/folders/FolderApplicationsPage.h"

#include "fw/DataExchange.h"
#include "model/Folder.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CPropFolderApplications, CPropertyPage)

namespace {

// The combo's entries: the index is the folder's application mode.
constexpr const char* kModeTexts[] = {"All applications", "Listed below only", "Not listed below"};
// Entry i is the edit for m_titles[i], so the order fixes which title lands where. A larger
// kFolderTitleCount needs more IDs here, or the extra entries are 0.
constexpr int kTitleEdits[kFolderTitleCount] = {IDC_FOLDER_TITLE1, IDC_FOLDER_TITLE2, IDC_FOLDER_TITLE3,
                                                IDC_FOLDER_TITLE4, IDC_FOLDER_TITLE5};

} // namespace

CPropFolderApplications::CPropFolderApplications() : CPropertyPage(IDD_FOLDER_APPLICATIONS) {}

void CPropFolderApplications::DoDataExchange(CDataExchange* dx)
{
    DDX_CBIndex(dx, IDC_FOLDER_APP_MODE, m_mode);
    for (int i = 0; i < kFolderTitleCount; ++i)
        DDX_Text(dx, kTitleEdits[i], m_titles[i]);
}

BOOL CPropFolderApplications::OnInitDialog()
{
    HWND combo = GetDlgItemHandle(IDC_FOLDER_APP_MODE);
    // The entries have to exist before a mode can be selected, since m_mode is loaded as an index.
    for (const char* text : kModeTexts)
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    CPropertyPage::OnInitDialog();
    if (m_folder) {
        FolderApplicationValues values = ApplicationValuesOf(*m_folder);
        m_mode = values.mode;
        for (int i = 0; i < kFolderTitleCount; ++i)
            m_titles[i] = values.titles[i];
    }
    // Has to come before OnModeChosen, which reads the controls back: otherwise their old contents
    // would overwrite the values just taken from the folder.
    UpdateData(FALSE);
    OnModeChosen();
    return TRUE;
}

BOOL CPropFolderApplications::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT code = HIWORD(wParam);
    // A choice is confirmed by a click in the list or by the keys of a closed box.
    if (lParam && LOWORD(wParam) == IDC_FOLDER_APP_MODE && (code == CBN_SELENDOK || code == CBN_SELCHANGE)) {
        OnModeChosen();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CPropFolderApplications::OnModeChosen()
{
    UpdateData(TRUE);
    bool enabled = TitleEditsEnabled(m_mode);
    for (int id : kTitleEdits)
        ::EnableWindow(GetDlgItemHandle(id), enabled);
    SetModified(TRUE);
}

void CPropFolderApplications::OnOK()
{
    // A page that was never opened has no window, and its members still hold the defaults, mode -1
    // and empty titles, which must not reach the folder.
    if (m_folder && m_hWnd) {
        UpdateData(TRUE);
        FolderApplicationValues values;
        values.mode = m_mode;
        // The titles are passed on in every mode, also when their edits are disabled.
        for (int i = 0; i < kFolderTitleCount; ++i)
            values.titles[i] = m_titles[i];
        ApplyApplicationValues(*m_folder, values);
    }
    CPropertyPage::OnOK();
}
