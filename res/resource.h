// Resource ids shared by the resource script and the program.
#pragma once

#define IDR_MAINFRAME 128

// FTP tags
#define IDS_FTP_CONNECT_FAILED 490
#define IDS_FTP_TRANSFER_FAILED 491
