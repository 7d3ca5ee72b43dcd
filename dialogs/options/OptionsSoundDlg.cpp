/*
 * Lets the user type, browse for and play a sound file, and stores its path on OK. m_soundFile
 * carries the path: the handlers first pull the edit's text into it, and browsing pushes the
 * choice back. The setting itself is written only in OnOK.
 */
#include "dialogs/options/OptionsSoundDlg.h"

#include "dialogs/options/OptionsPrompts.h"
#include "fw/DataExchange.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <mmsystem.h>

namespace {

const CommandEntry<COptionsSoundDlg> kCommands[] = {
    {.first = IDC_SOUND_PLAY, .onCommand = &COptionsSoundDlg::OnPlay},
    {.first = IDC_SOUND_BROWSE, .onCommand = &COptionsSoundDlg::OnBrowse},
};

} // namespace

CString SoundFolder()
{
    return GetWindowsFolder() + "\\Media";
}

COptionsSoundDlg::COptionsSoundDlg(CWnd* parent) : CDialog(IDD_OPTIONS_SOUND, parent)
{
    m_soundFile = GetPlaySoundFileName();
}

void COptionsSoundDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_SOUND_FILE, m_soundFile);
}

BOOL COptionsSoundDlg::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return CDialog::OnCmdMsg(id, ui);
}

void COptionsSoundDlg::OnPlay()
{
    UpdateData(TRUE);
    // SND_ASYNC returns at once, so the dialog stays usable while the sound plays.
    g_system.playSound(m_soundFile, SND_FILENAME | SND_ASYNC);
}

void COptionsSoundDlg::OnBrowse()
{
    UpdateData(TRUE);
    CString path;
    // When the chooser returns false, the path typed so far stays.
    if (!g_optionsPrompts.chooseSoundFile(m_hWnd, SoundFolder(), path))
        return;
    m_soundFile = path;
    UpdateData(FALSE);
}

void COptionsSoundDlg::OnOK()
{
    // A failed exchange keeps the dialog open and the setting unchanged.
    if (!UpdateData(TRUE))
        return;
    SetPlaySoundFileName(m_soundFile);
    EndDialog(IDOK);
}
