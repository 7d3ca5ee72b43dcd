/*
 * Reads and writes the two Network settings, with the write held back by the same OptionPagesSave
 * test as the General page's.
 */
#include "dialogs/options/OptionsNetworkRules.h"

#include "dialogs/options/OptionsGeneralRules.h"
#include "model/Settings.h"

NetworkOptions LoadNetworkOptions()
{
    return {GetAllowSharedItems(), GetSharedFilesPath()};
}

void SaveNetworkOptions(const NetworkOptions& options)
{
    if (!OptionPagesSave())
        return;
    SetAllowSharedItems(options.allowSharedItems);
    SetSharedFilesPath(options.sharedFilesPath);
}

bool SharedPathControlsEnabled(int allowSharedItems)
{
    return allowSharedItems != 0;
}
