#pragma once
// The item index asks for a new text shortcut (CParamDlg) or key shortcut (CHotKeyDlg) of an item
// that clashes with the default item through g_clashPrompts; start-up puts these dialogs there.

void InstallClashPromptDialogs();
