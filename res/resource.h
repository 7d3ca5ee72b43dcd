// Resource ids shared by the resource script and the program.
#pragma once

#define IDR_MAINFRAME 128

// FTP tags
#define IDS_FTP_CONNECT_FAILED 490
#define IDS_FTP_TRANSFER_FAILED 491

// Macro player
#define IDP_EXPANSION_ERROR 483
#define IDP_NO_KEY_FOCUS 61447
