// Resource ids shared by the resource script and the program.
// Grouped by kind; append new ids to the group they belong to.
#pragma once

#include "../fw/FrameworkIds.h"

// ---- Application name ----
#define IDR_MAINFRAME 128

// ---- Main window and document type ----
#define IDR_MAINWND 130          // main window: icon, menu with no document open, accelerators, title,
                                 // the full toolbar's pictures (16 by 15)
#define IDR_ORBKEYSTYPE 131      // document template: type string, menu with documents open, icon;
                                 // the locked toolbar's pictures (23 by 22)
#define IDR_LOCKED_MENU 531      // menu of lock mode
#define IDR_TOOLBAR_MENU 645     // context menu of the toolbars
#define IDR_TRAY_MENU 148        // the tray icon's menu

// ---- Tray icons ----
#define IDI_TRAY_ACTIVE IDR_ORBKEYSTYPE   // the document icon
#define IDI_TRAY_OFF 152
#define IDI_TRAY_BUSY 607
#define IDI_TRAY_PAUSED 622
#define IDI_TRAY_RECORDING 629

// ---- Strings ----
#define IDS_CLIPBOARD_REGISTER_FAILED 423
#define IDS_CANNOT_INIT_DLL 425
#define IDS_NO_SHARED_OPTIONS 61450
// Menus and commands: the web addresses of the Help menu
#define IDS_SUPPORT_ADDRESS 493
#define IDS_HOME_PAGE_ADDRESS 495

// ---- Commands (menus, toolbars, accelerators) ----
#define ID_FILE_CLOSE_ALL 412
#define ID_FILE_SAVE_ALL 413
#define ID_FILE_MERGE 414
#define ID_FILE_LOCK_MODE 415
#define ID_EDIT_SEARCH 416
#define ID_EDIT_PROPERTIES 417
#define ID_INSERT_FOLDER 419
#define ID_INSERT_MACRO 420
#define ID_INSERT_FROM_TEMPLATE 422
#define ID_HELP_ONLINE_SUPPORT 426
#define ID_HELP_HOME_PAGE 427
#define ID_TOOLS_OPTIONS 429
#define ID_CONTROL_KEYBOARD 430
#define ID_CONTROL_MOUSE 431
#define ID_CONTROL_DATETIME 432
#define ID_TOOLS_RECORD_MACRO 433
#define ID_TOOLS_SCHEDULED_TASKS 434
#define ID_RUN_MACRO 435
#define ID_VIEW_MACRO_LOG 437
#define ID_TEST_SHORTCUT 440
#define ID_INSERT_SUBFOLDER 441
#define ID_TOOLS_MACRO_WIZARD 442
#define ID_TRAY_DEACTIVATE 459
#define ID_HIDE 460
#define ID_TOOLS_TASK_PROPERTIES 540
#define ID_TOOLS_MACRO_TEMPLATE 549
#define ID_VIEW_CHOOSE_COLUMNS 551
#define ID_TOOLS_MOUSE_ACTIVATIONS 565
#define ID_VIEW_TASK_LOG 572
#define ID_DATA_EXPORT_OPTIONS 573
#define ID_DATA_IMPORT_OPTIONS 574
#define ID_HELP_NET_UPDATE 575
#define ID_VIEW_PREVIEW_PANE 576
#define ID_FILE_DEACTIVATE 577
#define ID_DATA_EXPORT_TEXT 585
#define ID_VIEW_INSERT_SYNTAX 613
#define ID_NO_HANDLER_CTRL_BACKSPACE 615
#define ID_LOOK_CLASSIC 617
#define ID_LOOK_OFFICEXP 618
#define ID_LOOK_OFFICE2003 619
#define ID_WINDOW_LIST_BASE 1801  // the Window menu's document n (from 1) is ID_WINDOW_LIST_BASE + n
#define ID_WINDOW_LIST_LAST 1900
#define ID_TRAY_ITEM_FIRST 40000  // the tray's item list, up to 1000 entries

// ---- Windows made by the program's code ----
#define IDW_INSERT_SYNTAX_BAR 47870   // the "Insert Syntax" docking bar
#define IDC_PASTE_EDIT 1000           // the player's hidden edit control of the clipboard paste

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

// Shortcut matching: the clash prompt of the item index and the duplicate chooser
#define IDP_RENAME_CLASH 452
#define IDD_DUPLICATE_ITEMS 616
#define IDC_DUPLICATE_LIST 344

// Dial-up dialogs of the <dialup> tag (DialUp.rc)
#define IDD_DIALUP_CONNECT 129
#define IDD_DIALUP_CALLING 131
#define IDC_DIALUP_ENTRY 1006
#define IDC_DIALUP_STATUS 1007
#define IDC_DIALUP_USE_DEFAULTS 219
#define IDC_DIALUP_USER_NAME 267
#define IDC_DIALUP_PASSWORD 323
#define IDC_DIALUP_SAVE_PASSWORD 206
#define IDC_DIALUP_PHONE_NUMBER 327

// Flow tags: the pause window of <pause> and the message window of <msg> (Flow.rc)
#define IDD_PLAYBACK_PAUSED 536
#define IDC_CANCEL_MACRO 537
#define IDD_MSG_WINDOW 165
#define IDC_MSG_TEXT 245

// The QuickList popup of <qlist> (QuickList.rc)
#define IDD_QUICKLIST 525
#define IDC_QUICKLIST_LIST 258
#define IDC_QUICKLIST_HELP 408

// ---- QuickList: the Insert QuickList dialog, the QuickList Item dialog and the QuickList wizard's
// own pages (QuickList.rc); their entry list and help text take the popup's ids above ----
#define IDD_INSERT_QUICKLIST 159
#define IDD_QUICKLIST_ITEM 166
#define IDD_QUICKLIST_WIZ_OPTIONS 546
#define IDD_QUICKLIST_WIZ_ITEMS 547
#define IDS_QUICKLIST_WIZARD 545           // the wizard's caption
#define ID_QUICKLIST_WIZARD 542            // "&QuickList Wizard..."; the macro wizard's QuickList choice posts it
#define ID_QUICKLIST_WIZARD_2 424          // the same from a toolbar button
#define IDC_QLIST_NUMERIC 176              // first of the numbering radio group: Numeric, Alpha, None
#define IDC_QLIST_ALPHA 177
#define IDC_QLIST_NONE 178
#define IDC_QLIST_USE_MOUSE 206
#define IDC_QLIST_CENTRE 207
#define IDC_QLIST_ALWAYS_ON_TOP 219
#define IDC_QLIST_REMAIN_OPEN 220
#define IDC_QLIST_ITEM_NAME 221
#define IDC_QLIST_ADD 251
#define IDC_QLIST_EDIT 285
#define IDC_QLIST_REMOVE 290
#define IDC_QLIST_UP 292
#define IDC_QLIST_DOWN 293
#define IDC_QLIST_X 297
#define IDC_QLIST_TITLE 300
#define IDC_QLIST_Y 336
#define IDC_QLIST_ITEM_SHORTCUT 357        // read-only: a shortcut comes from the item picker "?" (IDC_CMD_BROWSE)
#define IDC_QLIST_WELCOME 359
#define IDC_QLIST_ROWS 378                 // "5" .. "25", "All"
#define IDH_QUICKLIST_WIZARD_FIRST 71      // help contexts 71 .. 76, one per page of the wizard

// Pickers and prompts: the item picker, the one-value prompts and the password dialogs (Pickers.rc)
#define IDD_SET_PASSWORD 139
#define IDD_SELECT_MACRO 146
#define IDD_PARAM 147
#define IDD_ENTER_PASSWORD 172
#define IDD_HOTKEY 563
#define IDC_PASSWORD 185
#define IDC_PASSWORD_CONFIRM 190
#define IDC_PASSWORD_ENABLED 194
#define IDC_PARAM_LABEL 245
#define IDC_SELECT_MACRO_TABS 257
#define IDC_SELECT_MACRO_LIST 258
#define IDC_SELECT_MACRO_SCHEDULED 1001   // "Scheduled Items...": the scheduled-tasks list
#define IDC_PARAM_VALUE 260
#define IDC_PASSWORD_PROMPT 267
#define IDC_HOTKEY_EDIT 1000
#define IDP_PASSWORDS_DIFFER 444

// ---- Item properties: the sheet, its macro page (dialog 126) and the Remove menu ----
#define IDS_MACRO_PROPERTIES 528
#define IDP_SAVE_ITEM_BEFORE_EXIT 561
#define IDP_ENTER_MACRO_NAME 562
#define IDR_REMOVE_MENU 529
#define ID_REMOVE_MOUSE 531
#define ID_REMOVE_TIMING 532
#define IDD_ITEM_MACRO 126
#define IDC_ITEM_TEXT_SHORTCUT 127
#define IDC_ITEM_DESCRIPTION 184
#define IDC_ITEM_DEACTIVATE 209
#define IDC_ITEM_SEPARATE_PROCESS 220
#define IDC_ITEM_MACRO 224
#define IDC_ITEM_INSERT_SYNTAX 225
#define IDC_ITEM_TEMPLATE 227
#define IDC_ITEM_RUN_AT_START 230
#define IDC_ITEM_REMOVE 233
#define IDC_ITEM_KEY_SHORTCUT 236
#define IDC_ITEM_NAME 239
#define IDC_ITEM_CLIPBOARD 241
#define IDC_ITEM_AUTO_EXPAND 246
#define IDC_ITEM_PART_OF_WORD 248
#define IDC_ITEM_SPEED 259
#define IDC_ITEM_PASSWORD 269
#define IDC_ITEM_PICK 280
#define IDC_ITEM_EDIT_SYNTAX 287
#define IDC_ITEM_REPEAT 380

// ---- Item list view (list) ----
#define IDR_LIST_MENU 141            // the item list's context menu
#define IDR_LIST_LOCKED_MENU 532     // the same while the program is locked
#define IDB_SORT_ARROWS 552          // header arrows: 0 descending, 1 ascending
#define IDB_ITEM_SMALL 565           // row images 16 by 16: 0 active item, 1 deactivated
#define IDB_ITEM_LARGE 566           // the same 32 by 32
#define IDP_PROGRAM_LOCKED 548
#define IDP_DELETE_ITEM 61448
#define ID_CREATE_DESKTOP_SHORTCUT 463
#define ID_ADD_TO_TRAY_MENU 464
#define ID_SCHEDULE_TASK 465
#define ID_LIST_MOUSE_ACTIVATIONS 566
#define ID_QUICKLIST_FROM_FOLDER 569
#define ID_LIST_PREVIEW_EDIT_PANE 582
#define ID_QUICKLIST_FROM_SELECTION 584
// Item list clipboard, drag and drop, dropped files, QuickLists, desktop shortcut (res/ListTransfer.rc)
#define IDB_ITEM_DRAG 562              // drag images 16 by 16: 0 move, 1 copy, magenta mask
#define IDP_DESKTOP_SHORTCUT_FAILED 496
#define IDS_ITEM_PASTE_UNREADABLE 3610
#define IDS_OUTSIDE_TEXT_REFUSED 3611
#define IDS_QUICKLIST_ENTRY_REFUSED 3612
// Document window and folder tree (child frame, tree view, res/Tree.rc)
#define ID_TOGGLE_PREVIEW_PANE 418
#define ID_IMPORT_MACROS 421
#define ID_EXPORT_MACROS 423
#define IDB_FOLDER_IMAGES 132          // closed and open folder, 16 by 15, magenta mask
#define IDR_TREE_MENU 138              // the folder tree's context menu
#define IDB_FOLDER_DRAG 564            // drag images: move, copy
#define IDP_DELETE_FOLDER 445
#define IDP_WRONG_PASSWORD 501
#define IDS_FOLDER_PASTE_UNREADABLE 3600

// About box (dialogs/AboutDlg) and the home page its link opens
#define IDD_ABOUTBOX 101
#define IDC_ABOUT_PRODUCT 338
#define IDC_ABOUT_LINK 339
#define IDC_ABOUT_VERSION 599
#define IDC_ABOUT_PLATFORM 607

// Text export and import, settings file (File > Data, the folder tree's import and export)
#define IDP_EXPORT_FAILED 447
#define IDP_EXPORT_OPTIONS_DONE 462
#define IDP_EXPORT_OPTIONS_FAILED 465
#define IDP_IMPORT_OPTIONS_FAILED 466
#define IDS_EXPORT_WRITTEN 1180        // the export file was opened (its full path)
#define IDP_EXPORT_NOT_OPENED 1181     // no program opened the export file (its full path)
#define IDP_SHARED_OPTIONS_ERROR 61449

// ---- Recording: the options dialog, the Recording window, the warning and the retry prompt,
// the recorder's messages (Recording.rc) ----
#define IDD_RECORD_MACRO 173
#define IDD_RECORDING 174
#define IDD_RECORD_WARNING 620
#define IDD_APP_NOT_LOADED 621
#define IDC_RECORD_WARNING_DONT_SHOW 206
#define IDC_APP_NOT_LOADED_TEXT 267
#define IDC_RECORD_KEYBOARD 384
#define IDC_RECORD_MOUSE 385
#define IDC_RECORD_MOUSE_MOVES 386
#define IDC_RECORD_ACT_NONE 390
#define IDC_RECORD_ACT_DEFAULT 391
#define IDC_RECORD_ACT_CAPTURE 392
#define IDC_RECORD_ACT_SELECT 393
#define IDC_RECORD_DEFAULT_TITLE 394
#define IDC_RECORD_TITLE_COMBO 395
#define IDC_RECORD_SAVE_DEFAULT 396
#define IDC_RECORD_SAVE_NEW 397
#define IDC_RECORD_SAVE_EXISTING 398
#define IDC_RECORDING_STOP 399
#define IDC_RECORDING_PAUSE 537
#define IDC_RECORD_NUMPAD 615
#define IDP_TARGET_NOT_RUNNING 469
#define IDP_NO_DOCUMENT_FOR_RECORDING 470
#define IDP_APP_COULD_NOT_RUN 61470
#define IDP_RECORDING_NOT_STORED_SHARED 61471
#define IDP_RECORDING_NOT_STORED_NO_FOLDER 61472
// ---- Tray icon, lock mode and clipboard data files ----
#define IDR_LOCKED_TRAY_MENU 533     // the tray icon's menu while the program is locked
#define ID_SAVE_CLIPBOARD 438
#define ID_LOAD_CLIPBOARD 439
#define IDS_CLX_CANNOT_WRITE 4380    // the .clx file cannot be written (path, reason)
#define IDS_CLX_CANNOT_READ 4390     // the .clx file cannot be read or is too short (path)
#define IDS_CLX_UNKNOWN_FORMAT 4391  // the .clx file holds data of no format the program knows (path)
#define IDS_CLX_REPLACE 4392         // the .clx file exists: replace it? (path)

// ---- Preview/edit pane: the properties view (pane) ----
#define ID_APPLY_PROPERTIES 612        // the properties toolbar's button; every grid change sends it
#define IDR_PROPERTIES_TOOLBAR 650     // the properties toolbar (resource and control id)
#define IDC_PROPERTIES_COMBO 1         // the properties view's zero-size combo box
#define IDC_PROPERTIES_LIST 2          // the property grid
#define IDC_KEY_SHORTCUT_EDIT 777      // the in-place key editor over the Key Shortcut row

// Macro editor: the Editor tab of the preview/edit pane (ui/ProEPPaneEditor)
#define ID_SAVE_MACRO 610
#define IDR_EDITOR_TOOLBAR 652         // its one-button toolbar (Save)
#define IDW_EDITOR_TOOLBAR 650         // the toolbar's control id
#define IDC_EDITOR_EDIT 1              // the edit control inside the view

// ---- Small dialogs: template picker, column chooser, export fields, test pad, lockout ----
#define IDD_SELECT_TEMPLATE 618
#define IDC_TEMPLATE_LIST 258
#define IDR_TEMPLATE_MENU 505             // the picker's context menu: Properties..., Delete
#define ID_TEMPLATE_PROPERTIES 507
#define ID_TEMPLATE_DELETE 562
#define IDD_COLUMN_SETTINGS 550
#define IDC_COLUMN_LIST 341
#define IDC_COLUMN_WIDTH 275
#define IDC_COLUMN_UP 292
#define IDC_COLUMN_DOWN 293
#define IDC_COLUMN_SHOW 553
#define IDC_COLUMN_HIDE 554
#define IDD_EXPORT_FIELDS 142
#define IDC_EXPORT_FOLDER_NAME 219
#define IDC_EXPORT_DESCRIPTION 221
#define IDC_EXPORT_MACRO 224
#define IDC_EXPORT_KEY_SHORTCUT 236
#define IDC_EXPORT_TEXT_SHORTCUT 245
#define IDD_TEST_SHORTCUT 149
#define IDC_TEST_SHORTCUT_EDIT 267
#define IDD_LOCKOUT 143
#define IDC_LOCKOUT_PASSWORD 185
#define IDC_LOCKOUT_NEW_PASSWORD 240
#define IDC_LOCKOUT_CONFIRM 242
#define IDC_LOCKOUT_ENABLE_EDITING 243
#define IDP_NEW_PASSWORD_MISMATCH 450

// ---- Folder properties: the sheet and its pages General, Applications, Advanced (FolderProperties.rc) ----
#define IDS_FOLDER_PROPERTIES 107
#define IDP_UNKNOWN_ERROR 443
#define IDD_FOLDER_GENERAL 108
#define IDD_FOLDER_APPLICATIONS 110
#define IDD_FOLDER_ADVANCED 111
#define IDC_FOLDER_LABEL 182
#define IDC_FOLDER_DESCRIPTION 184
#define IDC_FOLDER_PASSWORD 185
#define IDC_FOLDER_ICON 186
#define IDC_FOLDER_SUBFOLDERS 206
#define IDC_FOLDER_APP_MODE 195
#define IDC_FOLDER_TITLE1 196
#define IDC_FOLDER_TITLE2 197
#define IDC_FOLDER_TITLE3 199
#define IDC_FOLDER_TITLE4 201
#define IDC_FOLDER_TITLE5 203
#define IDC_FOLDER_TEXT_SHORTCUT_FONT 198
#define IDC_FOLDER_DESCRIPTION_FONT 200
#define IDC_FOLDER_MACRO_FONT 202
#define IDC_FOLDER_CHANGE_TEXT_SHORTCUT_FONT 204
#define IDC_FOLDER_CHANGE_DESCRIPTION_FONT 205
#define IDC_FOLDER_CHANGE_MACRO_FONT 218

// ---- Command dialogs: the controls several of them share ----
#define IDC_CMD_BROWSE 188             // "...", "Browse ..." or the item picker "?"
#define IDC_CMD_WINDOW_STATE 322       // "Normal", "Minimized", "Maximized", "As it is ..."

// ---- Single-tag command dialogs (Commands.rc) ----
#define IDD_ACTIVATE_WINDOW 400
#define IDD_SOUND_FILE 179
#define IDD_EMAIL 169
#define IDD_EXECUTE_APP 401
#define IDD_EXTERNAL_MACRO 157
#define IDD_INSERT_SPACES 644
#define IDD_WEB_PAGE 167
#define IDD_MESSAGE_BOX 160
#define IDD_MOUSE_MOVE 163
#define IDD_PAUSE 609
#define IDD_RUN_MACRO 403
#define IDD_WAIT 155
#define IDD_SELECT_DIALUP 619
#define IDC_CMD_MACRO 224              // a macro's text shortcut or name
#define IDC_CMD_MATCH_MODE 318
#define IDC_CMD_RUN_IF_MISSING 366
#define IDC_CMD_WINDOW_TITLE 109
#define IDC_CMD_SOUND_COUNT 343
#define IDC_CMD_SOUND_FILE 319
#define IDC_CMD_PLAY 269
#define IDC_CMD_EMAIL_ADDRESS 347
#define IDC_CMD_APPLICATION 103
#define IDC_CMD_ARGUMENTS 376
#define IDC_CMD_SHOW 295
#define IDC_CMD_THROUGH_CLIPBOARD 212
#define IDC_CMD_MACRO_PATH 346
#define IDC_CMD_SPACE_COUNT 611
#define IDC_CMD_SPACE_CHARACTER 612
#define IDC_CMD_WEB_ADDRESS 407
#define IDC_CMD_MESSAGE 105
#define IDC_CMD_MESSAGE_TITLE 300
#define IDC_CMD_X 353
#define IDC_CMD_Y 326
#define IDC_CMD_OK_BUTTON 333
#define IDC_CMD_CORNER 206
#define IDC_CMD_WAIT_TIME 104
#define IDC_CMD_CONNECTION 281

// ---- File, folder, FTP, window, system, wait-for, date and time command dialogs (CommandFamilies.rc) ----
#define IDC_CMD_ACTION 284             // the action list that chooses the tag
#define IDC_CMD_OPEN_SHOW 381          // file and folder: "Open" as "Normal", "Maximized", "Minimized"
#define IDC_CMD_BROWSE_DESTINATION 291 // file and folder: the destination's "..."
#define IDD_FILE_ACTION 404
#define IDC_FILEACT_SUBFOLDERS 214
#define IDC_FILEACT_FILE 346
#define IDC_FILEACT_DESTINATION 351
#define IDC_FILEACT_BROWSE_FILE 354
#define IDC_FILEACT_FILE_LABEL 356
#define IDD_FOLDER_ACTION 158
#define IDC_FOLDERACT_FOLDER 348
#define IDC_FOLDERACT_DESTINATION 288
#define IDC_FOLDERACT_BROWSE_FOLDER 276
#define IDD_FTP_TRANSFER 402
#define IDC_FTP_LOCAL_FILE 406
#define IDC_FTP_PASSWORD 411
#define IDC_FTP_REMOTE_FILE 409
#define IDC_FTP_USER_NAME 410
#define IDC_FTP_LOCAL_LABEL 350
#define IDC_FTP_BROWSE 274
#define IDD_WINDOW_ACTION 161
#define IDC_WINACT_WIDTH 275
#define IDC_WINACT_HEIGHT 330
#define IDC_WINACT_STATE 322           // editable: "MIN", "RESTORE", "MAX", "ALWAYS_TOP", "NOT_ALWAYS_TOP"
#define IDD_SYSTEM_ACTION 162
#define IDC_SYSACT_FORCE 215
#define IDC_SYSACT_OPTION 382
#define IDC_SYSACT_OPTION_LABEL 360
#define IDC_SYSACT_FIRST 358
#define IDC_SYSACT_SECOND 277
#define IDC_SYSACT_THIRD 289
#define IDC_SYSACT_FIRST_LABEL 362
#define IDC_SYSACT_SECOND_LABEL 364
#define IDC_SYSACT_THIRD_LABEL 367
#define IDC_SYSACT_APPLETS 286
#define IDC_SYSACT_APPLETS_LABEL 535
#define IDD_WAIT_FOR 164
#define IDC_WAITFOR_OBJECT 383
#define IDC_WAITFOR_EVENT 349
#define IDC_WAITFOR_PARAMETER 352
#define IDC_WAITFOR_EXACT 216
#define IDC_WAITFOR_TIMEOUT 355
#define IDD_DATE 136
#define IDC_DATE_FORMAT 294
#define IDC_DATE_SEPARATOR 102
#define IDC_DATE_DAY_ZERO 306
#define IDC_DATE_MONTH_ZERO 303
#define IDC_DATE_SHIFT 298
#define IDD_TIME 140
#define IDC_TIME_AMPM 315
#define IDC_TIME_HOUR_ZERO 312
#define IDC_TIME_MINUTE_ZERO 309
#define IDC_TIME_SECOND_ZERO 213
#define IDC_TIME_BASE 296
#define IDC_TIME_SHIFT 299

// ---- Command catalogue, Insert syntax and Edit syntax (Syntax.rc) ----
#define IDD_INSERT_SYNTAX 151          // the modeless "Insert syntax" dialog
#define IDR_SYNTAX_FREQUENT_MENU 154   // "Frequently used commands" (first popup)
#define IDC_SYNTAX_FREQUENT 273        // the dialog's menu button
#define IDC_SYNTAX_TREE 340            // the catalogue tree, in the dialog and in the bar
#define IDP_SYNTAX_ERROR 477           // "Syntax error." (Edit syntax)
#define ID_FREQ_ACTIVATE_WINDOW 466
#define ID_FREQ_SOUND 467
#define ID_FREQ_CLOSE_MESSAGE 468
#define ID_FREQ_COMMENT 469
#define ID_FREQ_DATE 470
#define ID_FREQ_FOLDER 471
#define ID_FREQ_EMAIL 473
#define ID_FREQ_ENTER 475
#define ID_FREQ_OPEN_APPLICATION 477
#define ID_FREQ_EXIT_MACRO 479
#define ID_FREQ_EXTERNAL_MACRO 481
#define ID_FREQ_FILE 482
#define ID_FREQ_INTERNET 484
#define ID_FREQ_QUICKLIST 485
#define ID_FREQ_MESSAGE_BOX 486
#define ID_FREQ_PAUSE 487
#define ID_FREQ_RUN_MACRO 488
#define ID_FREQ_SYSTEM 489
#define ID_FREQ_TIME 490
#define ID_FREQ_WAIT 491
#define ID_FREQ_WINDOW 492
#define ID_FREQ_CONTROL_PANEL 560
#define ID_FREQ_INSERT_CHARACTERS 593
#define ID_SYNTAX_FREQUENT_BUTTON 614  // the bar's toolbar button that carries the menu
#define IDW_SYNTAX_TOOLBAR 652         // the bar's toolbar (control id)
#define IDR_SYNTAX_TOOLBAR 656         // the bar's toolbar buttons

// ---- Macro wizard, QuickList dialog and QuickList wizard (Wizards.rc) ----
// The item wizards' shared pages (Properties, Name and Description, Folder, Finished) and the
// macro wizard's own (Action, Macro); the Advanced page is made and never shown.
#define IDS_MACRO_WIZARD 119              // the macro wizard's caption
#define IDD_WIZ_ACTION 120
#define IDD_WIZ_PROPERTIES 121
#define IDD_WIZ_ADVANCED 122
#define IDD_WIZ_MACRO 123
#define IDD_WIZ_NAME 124
#define IDD_WIZ_FOLDER 125
#define IDD_WIZ_FINISHED 128
#define IDB_WIZARD 169                    // the picture beside the pages
#define IDR_WIZ_SIMPLE_MENU 171           // "AW Simple": the simple commands' popup of the Macro page
#define ID_WIZ_SIMPLE_DATE 472
#define ID_WIZ_SIMPLE_TIME 474
#define IDP_NO_NAME_OR_SHORTCUT 500
#define IDC_WIZ_WELCOME 359
#define IDC_WIZ_ACTION_SIMPLE 175         // first of the action radio group, in action-kind order
#define IDC_WIZ_ACTION_EXECUTE 177
#define IDC_WIZ_ACTION_WEB 178
#define IDC_WIZ_ACTION_EMAIL 361
#define IDC_WIZ_ACTION_QUICKLIST 363
#define IDC_WIZ_ACTION_WINDOW 365
#define IDC_WIZ_ACTION_FILE 368
#define IDC_WIZ_ACTION_FOLDER 369
#define IDC_WIZ_ACTION_CONTROL_PANEL 371
#define IDC_WIZ_MACRO 224
#define IDC_WIZ_INSERT_COMMAND 373
#define IDC_WIZ_TEXT_SHORTCUT 127
#define IDC_WIZ_KEY_SHORTCUT 236
#define IDC_WIZ_PICK 280
#define IDC_WIZ_CLIPBOARD 241
#define IDC_WIZ_AUTO_EXPAND 374
#define IDC_WIZ_PART_OF_WORD 223
#define IDC_WIZ_NAME 239
#define IDC_WIZ_DESCRIPTION 221
#define IDC_WIZ_TRAY 217
#define IDC_WIZ_RUN_AT_START 230
#define IDC_WIZ_SEPARATE_PROCESS 220
#define IDC_WIZ_TEMPLATE 227
#define IDC_WIZ_FOLDER_TREE 340
#define IDC_WIZ_FINISHED_TITLE 300

// ---- Task properties sheet, its task page and the three task dialogs (Tasks.rc) ----
#define IDS_TASK_PROPERTIES 541           // the sheet's caption
#define IDD_TASK_PAGE 115                 // the task page "General"
#define IDC_TASK_NAME 239
#define IDC_TASK_KIND_TIME 504            // first of the kind radio group: time schedule, idle, shutdown
#define IDC_TASK_KIND_IDLE 363
#define IDC_TASK_KIND_SHUTDOWN 365
#define IDC_TASK_DISABLED 208
#define IDC_TASK_NAME_GROUP 569           // its right edge places the task dialogs
#define IDC_TASK_SCHEDULE 270             // "Schedule a Task"
#define IDC_TASK_LIST 341
#define IDC_TASK_TABS 257
#define IDC_TASK_UNUSED 534
#define IDR_TASK_MENU 602                 // the task list's context menu: Delete
#define ID_TASK_DELETE 568
#define IDP_DELETE_TASK 481
#define IDP_TASK_INTERVAL_TOO_SMALL 3620    // an interval below 1 refused
#define IDP_TASK_IDLE_TOO_SHORT 3621        // an idle time below 1 minute refused
// The time schedule dialog; the task schedule wizard's last page has the same controls.
#define IDD_TASK_TIME 520
#define IDC_TASK_CURRENT_TIME 272
#define IDC_TASK_RUN_INDEFINITELY 207
#define IDC_TASK_START_DATE 521
#define IDC_TASK_START_TIME 523
#define IDC_TASK_END_DATE 524
#define IDC_TASK_END_TIME 526
#define IDC_TASK_PERIOD 282               // Once, Second (s) .. Year (s): the repeat kind
#define IDC_TASK_INTERVAL 556
#define IDD_TASK_IDLE 513
#define IDC_TASK_IDLE_MINUTES 506
#define IDD_TASK_SHUTDOWN 512
#define IDH_TASK_PROPERTIES 93            // help context

// ---- Scheduled tasks list and task schedule wizard (TaskList.rc) ----
// The list of every task of a document; its context menu is the template picker's menu
// (IDR_TEMPLATE_MENU: Properties... ID_TEMPLATE_PROPERTIES, Delete ID_TEMPLATE_DELETE), and its
// header shows the item list's sort arrows (IDB_SORT_ARROWS).
#define IDD_SCHEDULED_TASKS 153
#define IDC_SCHEDULED_TASKS_LIST 345
#define IDC_SCHEDULED_TASKS_TABS 257
// The task schedule wizard: an item, then the task's name and kind, then its time schedule (the
// time schedule dialog's controls, IDC_TASK_...).
#define IDS_TASK_WIZARD 555               // the wizard's caption
#define IDD_TASK_WIZ_ITEM 556             // "Select a macro you want to run"
#define IDC_TASK_WIZ_TABS 257
#define IDC_TASK_WIZ_LIST 258
#define IDD_TASK_WIZ_NAME 557             // "Name the task"
#define IDC_TASK_WIZ_MACRO_NAME 592
#define IDD_TASK_WIZ_TIME 559             // "Time Scheduled"
#define IDP_TASK_START_IN_PAST 3637       // a time schedule that starts before now refused
#define IDH_TASK_WIZ_ITEM 77              // help context of the first page; the others follow

// ---- Mouse activations: the manager and its wizard (MouseActivations.rc) ----
#define IDD_MOUSE_ACTIVATIONS 566
#define IDD_MOUSE_WIZ_ITEM 604
#define IDD_MOUSE_WIZ_METHOD 605
#define IDD_MOUSE_WIZ_FINISHED 606
#define IDR_MOUSE_ACTIVATION_MENU 601
#define ID_MOUSE_ACTIVATION_DELETE 567
#define IDP_DELETE_MOUSE_ACTIVATION 478
#define IDP_MEMORY_ALLOCATION_ERROR 473
#define IDC_MA_HORIZONTAL 571
#define IDC_MA_VERTICAL 176
#define IDC_MA_LEFT 572
#define IDC_MA_RIGHT 573
#define IDC_MA_UP 179
#define IDC_MA_DOWN 180
#define IDC_MA_BUTTON_LEFT 574
#define IDC_MA_BUTTON_RIGHT 362
#define IDC_MA_BUTTON_MIDDLE 364
#define IDC_MA_KEYS 575
#define IDC_MA_LIST 576
#define IDC_MA_TABS 577
#define IDC_MA_MOVEMENT_GROUP 578
#define IDC_MA_BUTTONS_GROUP 579
#define IDC_MA_KEYS_GROUP 580
#define IDC_MA_DISABLED 206
#define IDC_MA_APPLY 232
#define IDC_MA_NEW 570
#define IDC_MA_HELP 584
#define IDC_MA_WIZ_TABS 257
#define IDC_MA_WIZ_LIST 258
#define IDC_MA_WIZ_MACRO_NAME 267
#define IDC_MA_WIZ_SUMMARY 587
// help contexts
#define IDH_MOUSE_ACTIVATIONS 94
#define IDH_MOUSE_WIZ_ITEM 90
#define IDH_MOUSE_WIZ_METHOD 91
#define IDH_MOUSE_WIZ_FINISHED 92

// ---- Options sheet (Options.rc) ----
#define IDS_OPTIONS 112
#define IDD_OPTIONS_GENERAL 114
#define IDD_OPTIONS_SETTINGS 116
#define IDD_OPTIONS_NETWORK 118
#define IDD_OPTIONS_ADVANCE 564          // a dialog; the bitmap 564 is another resource type
#define IDD_OPTIONS_SOUND 405
// General page
#define IDC_OPTIONS_AUTO_EXPAND 246
#define IDC_OPTIONS_AUTO_RECORD 331
#define IDC_OPTIONS_PASS_CLIPBOARD 332
#define IDC_OPTIONS_PART_OF_WORD 334
#define IDC_OPTIONS_KEY_FIND 261
#define IDC_OPTIONS_KEY_ACTIVATE 262
#define IDC_OPTIONS_KEY_RECORDING 263
#define IDC_OPTIONS_KEY_HIDE_RESTORE 264
#define IDC_OPTIONS_KEY_MACRO_WIZARD 265
#define IDC_OPTIONS_KEY_AUTO_ADD 266
#define IDC_OPTIONS_DEFAULT_MACRO 269
// Settings page
#define IDC_OPTIONS_PLAY_SOUND 222
#define IDC_OPTIONS_SAVE_ON_EXIT 228
#define IDC_OPTIONS_PICK_MACRO 235
#define IDC_OPTIONS_DEAD_ZONE 269
#define IDC_OPTIONS_EXPAND_AFTER 283
#define IDC_OPTIONS_TRAY_ICON 302
#define IDC_OPTIONS_LOCKOUT_HIDES 305
#define IDC_OPTIONS_LOAD_HIDDEN 308
#define IDC_OPTIONS_WINDOWS_STARTUP 311
#define IDC_OPTIONS_LOG_MACROS 317
#define IDC_OPTIONS_LOAD_LAST 318
#define IDC_OPTIONS_LOG_TASKS 319
#define IDC_OPTIONS_HIDE_MINIMIZED 320
#define IDC_OPTIONS_OPEN_ON_STARTUP 321
#define IDC_OPTIONS_STARTUP_FILES 325
#define IDC_OPTIONS_STARTUP_MACRO 329
#define IDC_OPTIONS_BROWSE_FILES 337
// Network page
#define IDC_OPTIONS_BROWSE_SHARED 188
#define IDC_OPTIONS_ALLOW_SHARED 211
#define IDC_OPTIONS_SHARED_PATH 335
// Advanced page
#define IDC_OPTIONS_TEXT_RESET 269
#define IDC_OPTIONS_KEY_RESET 270
#define IDC_OPTIONS_LEADING_KEY 562
#define IDC_OPTIONS_TEXT_SEQ 563
#define IDC_OPTIONS_LEADING_TEXT 564
#define IDC_OPTIONS_KEY_SEQ 569
#define IDC_OPTIONS_NEXT_TEXT 571
#define IDC_OPTIONS_NEXT_KEY 573
#define IDC_OPTIONS_EXCEPT_CHARS 575
#define IDC_OPTIONS_NUM_IN_SEQ 576
#define IDC_OPTIONS_EXCEPT_KEYS 577
#define IDC_OPTIONS_OPEN_TIMEOUT 610
#define IDC_OPTIONS_LEADING_TEXT_LABEL 6101
#define IDC_OPTIONS_EXCEPT_CHARS_LABEL 6102
#define IDC_OPTIONS_NEXT_TEXT_LABEL 6103
#define IDC_OPTIONS_LEADING_KEY_LABEL 6104
#define IDC_OPTIONS_EXCEPT_KEYS_LABEL 6105
#define IDC_OPTIONS_NEXT_KEY_LABEL 6106
// Sound file dialog
#define IDC_SOUND_BROWSE 188
#define IDC_SOUND_PLAY 279
#define IDC_SOUND_FILE 319

// ---- Search dialog and criteria files (Search.rc) ----
#define IDD_SEARCH 144
#define IDR_SEARCH_VIDEO 145
#define IDR_SEARCH_RESULT_MENU 647
#define ID_SEARCH_DISPLAY 632
#define IDC_SEARCH_TEXT_SHORTCUT 127
#define IDC_SEARCH_LOOK_IN_ALL 210
#define IDC_SEARCH_EXPORT 234
#define IDC_SEARCH_ANIMATION 244
#define IDC_SEARCH_TEXT 245
#define IDC_SEARCH_KEY_SHORTCUT 247
#define IDC_SEARCH_LOOK_IN 250
#define IDC_SEARCH_CREATE 253
#define IDC_SEARCH_NEW 254
#define IDC_SEARCH_STOP 255
#define IDC_SEARCH_RESULTS 256
#define IDC_SEARCH_SAVE_CRITERIA 257
#define IDC_SEARCH_LOAD_CRITERIA 258
