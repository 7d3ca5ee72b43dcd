// Resource ids shared by the resource script and the program.
#pragma once

#define IDR_MAINFRAME 128

// Macro player
#define IDP_EXPANSION_ERROR 483
#define IDP_NO_KEY_FOCUS 61447
