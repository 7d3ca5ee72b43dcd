/*
 * Holds the rules behind the system command dialog: the applet table, the controls each action
 * shows, and the tag each one writes. The labels and the tag share one order of numbers, so the
 * first edit is the hour or the year in both.
 */
#include "dialogs/commands/SystemActionRules.h"

// The word is also what an opener's preset is compared with, so it must match exactly. The size is
// repeated in the header's declaration and has to change with the table.
const ControlPanelApplet ControlPanelApplets[15] = {
    {"desktop", "Desktop Properties"},
    {"color", "Color Settings"},
    {"date/time", "Date/Time Properties"},
    {"international", "Regional Options"},
    {"mouse", "Mouse Properties"},
    {"keyboard", "Keyboard Properties"},
    {"printers", "Printers"},
    {"fonts", "Fonts"},
    {"appwiz.cpl", "Add/Remove Programs"},
    {"folders", "Folder Settings"},
    {"telephony", "Phone and Modem options"},
    {"admintools", "Administrative Tools"},
    {"schedtasks", "Scheduled Tasks"},
    {"netconnections", "Network and Dial-Up Connections"},
    {"userpasswords", "Users and Passwords"},
};

SystemActionLayout SystemActionLayoutFor(int action)
{
    // The option label keeps its text for every action: it is only seen with Shut Down.
    switch (action) {
    // The three flags stand for shutDown, numbers and controlPanel, in that order.
    case SystemShutDown:
        return {true, false, false, "Shut down option", {"", "", ""}};
    case SystemSetTime:
        return {false, true, false, "Shut down option", {"Hour", "Minute", "Second"}};
    case SystemSetDate:
        return {false, true, false, "Shut down option", {"Year", "Month", "Day"}};
    case SystemControlPanel:
        return {false, false, true, "Shut down option", {"", "", ""}};
    default:
        return {false, false, false, "Shut down option", {"", "", ""}};
    }
}

CString FormatSystemAction(int action, const SystemActionValues& v)
{
    // One entry for each action below SystemShutDown, in enum order; a new action placed before it
    // needs its tag here.
    static const char* const kFixed[] = {
        "<findfilesdlg>", "<findcompdlg>", "<rundlg>", "<contextmenu>", "<recbinempty>", "<startscreensaver>",
    };
    CString result;
    switch (action) {
    case SystemShutDown:
        result.Format("<shutdown>(\"%s\", %d)", v.shutDownOption.GetString(), v.force);
        break;
    case SystemSetTime:
        // The trailing space belongs to the text: 14, 30 and 0 give "<setsystime>(14, 30, 0) ".
        result.Format("<setsystime>(%d, %d, %d) ", v.numbers[0], v.numbers[1], v.numbers[2]);
        break;
    case SystemSetDate:
        result.Format("<setsysdate>(%d, %d, %d) ", v.numbers[0], v.numbers[1], v.numbers[2]);
        break;
    case SystemControlPanel:
        if (!v.appletWord.IsEmpty())
            result.Format("<ctrlpanel>(\"%s\")", v.appletWord.GetString());
        break;
    default:
        // Keeps -1, the value for no selection, and numbers past the list away from the table;
        // both leave the result empty.
        if (action >= 0 && action < SystemShutDown)
            result = kFixed[action];
        break;
    }
    return result;
}
