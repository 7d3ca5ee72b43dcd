// Resource ids shared by the resource script and the program.
#pragma once

#define IDR_MAINFRAME 128

// Failure messages of the file and folder tags.
#define IDS_ERROR_COPYING_FILES 484
#define IDS_ERROR_MOVING_FILES 485
#define IDS_ERROR_DELETING_FILES 486
#define IDS_ERROR_COPYING_FOLDER 487
#define IDS_ERROR_MOVING_FOLDER 488
#define IDS_ERROR_DELETING_FOLDER 489

// FTP tags
#define IDS_FTP_CONNECT_FAILED 490
#define IDS_FTP_TRANSFER_FAILED 491

// Macro player
#define IDP_EXPANSION_ERROR 483
#define IDP_NO_KEY_FOCUS 61447

// Application state: the halt key
#define IDS_PLAYBACK_HALTED 482
