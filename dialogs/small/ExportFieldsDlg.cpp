/*
 * Asks which fields a text export writes and hands the answer over as one bit mask.
 * InstallExportFieldsDialog hooks the dialog into g_textExportPrompts, and has to run before an
 * export can ask through it. The hook runs the dialog, and GetFields then builds the mask from the
 * check box members.
 */
#include "dialogs/small/ExportFieldsDlg.h"

#include "fw/DataExchange.h"
#include "model/TextExport.h"
#include "platform/HelpSeam.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

namespace {

constexpr char kExportTopic[] = "::/Export_dialog_box.htm";

} // namespace

CExportFieldsDlg::CExportFieldsDlg(CWnd* parent) : CHelpDialog(IDD_EXPORT_FIELDS, parent) {}

UINT CExportFieldsDlg::GetFields() const
{
    // With no box checked the result is 0, and OK is still accepted.
    UINT fields = 0;
    if (m_textShortcut)
        fields |= ExportTextShortcut;
    if (m_keyShortcut)
        fields |= ExportKeyShortcut;
    if (m_description)
        fields |= ExportDescription;
    if (m_macro)
        fields |= ExportMacro;
    if (m_folderName)
        fields |= ExportFolderName;
    return fields;
}

void CExportFieldsDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_EXPORT_DESCRIPTION, m_description);
    DDX_Check(dx, IDC_EXPORT_MACRO, m_macro);
    DDX_Check(dx, IDC_EXPORT_FOLDER_NAME, m_folderName);
    DDX_Check(dx, IDC_EXPORT_KEY_SHORTCUT, m_keyShortcut);
    DDX_Check(dx, IDC_EXPORT_TEXT_SHORTCUT, m_textShortcut);
}

BOOL CExportFieldsDlg::OnInitDialog()
{
    // Every box starts checked, whatever the members hold.
    m_description = m_macro = m_folderName = m_keyShortcut = m_textShortcut = 1;
    return CHelpDialog::OnInitDialog();
}

void CExportFieldsDlg::OnHelp()
{
    g_help.htmlHelp(nullptr, g_helpFilePath, kHelpDisplayTopic, reinterpret_cast<DWORD_PTR>(kExportTopic));
}

void InstallExportFieldsDialog()
{
    g_textExportPrompts.chooseFields = [](UINT& fields) -> BOOL {
        // The main window's handle is read at each call, not when the hook is installed.
        CExportFieldsDlg dialog(CWnd::FromHandle(g_mainFrame.window));
        if (dialog.DoModal() != IDOK)
            return FALSE;
        // The caller's fields are written only after OK; on Cancel they keep their value.
        fields = dialog.GetFields();
        return TRUE;
    };
}
