/*
 * Starts the program in StateActive with no blink timer running.
 */
#include "platform/AppState.h"

std::atomic<int> g_appState{StateActive};
std::atomic<int> g_savedAppState{StateActive};
UINT_PTR g_blinkTimer = 0;
int g_blinkCount = 0;
