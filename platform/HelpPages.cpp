/*
 * Turns a numbered help context into the address of a page inside the help file. SystemHtmlHelp
 * passes each request through ResolveHelpRequest, which looks the number up in the table with
 * FindHelpPage and rewrites the request before the viewer sees it. The table is constant and
 * nothing else is kept between calls. Its length is fixed at 85 here and in the header, so both
 * must change when an entry is added.
 */
#include "platform/HelpPages.h"

#include "platform/HelpSeam.h"

// The contexts 1 to 60 are the topics of the program's commands (the help topic table of the
// application object); 70 and up belong to the dialogs, sheets and wizards.
const HelpContextPage HelpContextPages[85] = {
    {1, "File_New.htm"},
    {2, "File_Open.htm"},
    {3, "File_Save.htm"},
    {4, "Edit_Copy.htm"},
    {5, "Edit_Paste.htm"},
    {6, "Edit_Delete.htm"},
    {7, "Edit_Properties.htm"},
    {8, "Insert_Folder.htm"},
    {9, "Insert_Macro.htm"},
    {10, "Insert_Subfolder.htm"},
    {11, "Insert_From_Template.htm"},
    {12, "Macro_Recording.htm"},
    {13, "Run_Macro.htm"},
    {14, "Macro_Wizard_Command.htm"},
    {15, "Edit_Search.htm"},
    {16, "View_Choose_Columns.htm"},
    {17, "Tools_Options.htm"},
    {18, "Tools_Task_Properties.htm"},
    {19, "Tools_Scheduled_Tasks.htm"},
    {20, "Tools_Mouse_Activations.htm"},
    {21, "Tools_Macro_Template.htm"},
    {22, "View_Macro_Log.htm"},
    {23, "View_Task_Log.htm"},
    {24, "Control_Keyboard.htm"},
    {25, "Control_Mouse.htm"},
    {26, "Control_Date_Time.htm"},
    {27, "View_Toolbar.htm"},
    {28, "View_Status_Bar.htm"},
    {29, "Window_Cascade.htm"},
    {30, "Window_Tile_Horizontally.htm"},
    {31, "Window_Tile_Vertically.htm"},
    {32, "File_Close_All.htm"},
    {33, "File_Save_As.htm"},
    {34, "File_Save_All.htm"},
    {35, "Data_Export_Options.htm"},
    {36, "Data_Import_Options.htm"},
    {37, "Data_Export_Text.htm"},
    {38, "File_Merge.htm"},
    {39, "File_Lock_Mode.htm"},
    {40, "File_Deactivate.htm"},
    {41, "Hide_Restore.htm"},
    {42, "File_Exit.htm"},
    {43, "Test_Shortcut.htm"},
    {44, "View_Details.htm"},
    {45, "QuickList_From_Folder.htm"},
    {46, "QuickList_From_Selection.htm"},
    {47, "Schedule_Task.htm"},
    {49, "Remove_Mouse.htm"},
    {50, "Remove_Timing.htm"},
    {51, "Delete_Mouse_Activation.htm"},
    {52, "Template_Properties.htm"},
    {53, "Template_Delete.htm"},
    {54, "Task_Delete.htm"},
    {55, "Tray_Deactivate.htm"},
    {56, "Import_Macros.htm"},
    {57, "Export_Macros.htm"},
    {58, "Wizard_Date.htm"},
    {59, "Wizard_Time.htm"},
    {60, "List_Mouse_Activations.htm"},
    {70, "Item_Properties.htm"},
    {71, "QuickList_Wizard.htm"},
    {72, "QuickList_Wizard_Items.htm"},
    {73, "Wizard_Shortcuts.htm"},
    {74, "Wizard_Name.htm"},
    {75, "Wizard_Folder.htm"},
    {76, "Wizard_Finished.htm"},
    {77, "Task_Wizard_Macro.htm"},
    {78, "Task_Wizard_Name.htm"},
    {79, "Task_Wizard_Time.htm"},
    {80, "Task_Wizard_Schedule.htm"},  // the wizard's fourth page index, which it never shows
    {81, "Macro_Wizard.htm"},
    {82, "Macro_Wizard_Macro.htm"},
    {83, "Folder_General.htm"},
    {84, "Folder_Applications.htm"},
    {85, "Folder_Advanced.htm"},
    {86, "Options_General.htm"},
    {87, "Options_Settings.htm"},
    {88, "Options_Network.htm"},
    {89, "Options_Advanced.htm"},
    {90, "Mouse_Wizard_Macro.htm"},
    {91, "Mouse_Wizard_Method.htm"},
    {92, "Mouse_Wizard_Finished.htm"},
    {93, "Task_Properties.htm"},
    {94, "Mouse_Activations.htm"},
    {100, "Column_Settings.htm"},
};

// Searches from the front and returns the first match, so a number entered twice would show only
// its earlier page. The numbers have gaps, such as 48 and 61 to 69, which is why the table cannot
// be indexed by context. The returned pointer is to a literal and needs no freeing.
const char* FindHelpPage(DWORD context)
{
    for (const HelpContextPage& entry : HelpContextPages) {
        if (entry.context == context)
            return entry.page;
    }
    return nullptr;
}

HelpRequest ResolveHelpRequest(const char* file, UINT command, DWORD_PTR data)
{
    // For other commands data has a meaning of its own, so it is handed on unread.
    if (command != kHelpContext)
        return {file, command, data};
    // The context number fits the low 32 bits, so the cast loses nothing where DWORD_PTR is wider.
    const char* page = FindHelpPage(static_cast<DWORD>(data));
    // Context 48, for one, ends here: the file is displayed without a page name.
    if (!page)
        return {file, kHelpDisplayTopic, 0};
    CString topic = file;
    // The viewer expects "::/" between the file and the page within it: help.chm with context 2
    // becomes help.chm::/File_Open.htm. The numeric data is then no longer needed and goes out as
    // 0.
    topic += "::/";
    topic += page;
    return {topic, kHelpDisplayTopic, 0};
}
