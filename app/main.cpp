// Program entry: the application object does the work.
#include "ui/OrbKeysApp.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCmd)
{
    return RunApplication(theApp, instance, commandLine, showCmd);
}
