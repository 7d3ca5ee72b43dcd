/*
 * Loads the shared options first, then the gesture dead zone, which may come from them.
 */
#include "ui/SharedOptionsStartup.h"

#include "engine/MouseGesture.h"
#include "model/Settings.h"
#include "model/SettingsFile.h"

BOOL ApplySharedOptions(LPCSTR path)
{
    g_sharedOptions = ReadSharedOptions(path) ? 1 : 0;
    LoadGestureDeadZone();
    return g_sharedOptions;
}
