#pragma once
// The item wizards' way to the active document window (dialogs/wizards/ItemWizardHost.h).

// Installs the host that works on the main window's active document window.
void InstallItemWizardHost();
