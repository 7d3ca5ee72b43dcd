#pragma once
// The values of the options sheet's Network page.

#include "fw/CString.h"

struct NetworkOptions {
    int allowSharedItems = 0;
    CString sharedFilesPath;
};

NetworkOptions LoadNetworkOptions();
// Writes both values; nothing while the shared settings file is in use.
void SaveNetworkOptions(const NetworkOptions& options);
// The path and its button are usable only while shared macros are allowed.
bool SharedPathControlsEnabled(int allowSharedItems);
