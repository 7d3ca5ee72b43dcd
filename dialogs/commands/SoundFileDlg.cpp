/*
 * Chooses a wave file and a play count for the tag. Browse and Play both read the edits first, so
 * they work on what is typed at that moment, and OnOK formats the same members.
 */
#include "dialogs/commands/SoundFileDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "dialogs/commands/SingleTagFormats.h"
#include "fw/DataExchange.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <mmsystem.h>

CSoundFileDlg::CSoundFileDlg(CWnd* parent) : CDialog(IDD_SOUND_FILE, parent) {}

void CSoundFileDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CMD_BROWSE, m_browseButton);
    DDX_Text(dx, IDC_CMD_SOUND_COUNT, m_count);
    DDX_Text(dx, IDC_CMD_SOUND_FILE, m_soundFile);
}

BOOL CSoundFileDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Clicks on other buttons fall through the switch to the base class, which OK and Cancel
    // depend on.
    if (lParam && HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_CMD_BROWSE:
            // The picker opens only after the fields were read, and the edits are rewritten only
            // if it reports a choice.
            if (UpdateData(TRUE)
                && g_commandDialogPickers.browseFile(this, {"wav", "Sound Files(*.wav)|*.wav", WindowsMediaFolder()},
                                                     m_soundFile))
                UpdateData(FALSE);
            return TRUE;
        case IDC_CMD_PLAY:
            // SND_FILENAME makes the text a file name rather than a system sound alias; SND_ASYNC
            // returns at once, so the dialog stays usable while the sound plays.
            if (UpdateData(TRUE))
                g_system.playSound(m_soundFile, SND_FILENAME | SND_ASYNC);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CSoundFileDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatSoundFileTag(m_soundFile, m_count);
    EndDialog(IDOK);
}
