// Resource ids shared by the resource script and the program.
#pragma once

#define IDR_MAINFRAME 128

// Document commands (menu 131)
#define ID_FILE_CLOSE_ALL 412
#define ID_FILE_MERGE 414
