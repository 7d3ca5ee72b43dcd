/*
 * Holds what the window dialog knows about each action in two switches over the same enum: one
 * tells which fields take input, the other writes the tag. The two must agree, so that a value the
 * tag needs can be filled in.
 */
#include "dialogs/commands/WindowActionRules.h"

WindowActionControls WindowActionControlsFor(int action)
{
    switch (action) {
    case WindowMove:
        // The flags stand in the order title, matchMode, x, y, width, height, state, so a move
        // uses the first four.
        return {true, true, true, true, false, false, false};
    case WindowResize:
        return {true, true, false, false, true, true, false};
    case WindowChangeState:
        return {true, false, false, false, false, false, true};
    case WindowClose:
        return {true, true, false, false, false, false, false};
    // The six actions without fields land here too; the empty braces make every flag false.
    default:
        return {};
    }
}

CString FormatWindowAction(int action, const WindowActionValues& v)
{
    // Indexed by action, so the order must follow the enum. The first four are null because the
    // switch formats those tags itself; index 7, WindowMinimizeActiveFocused, gives winminactive.
    static const char* const kFixed[WindowActionCount] = {
        nullptr, nullptr, nullptr, nullptr, "<winminall>", "<winuminall>", "<winmin>", "<winminactive>",
        "<winmax>", "<winrestore>",
    };
    CString result;
    switch (action) {
    case WindowMove:
        result.Format("<winmove>(\"%s\", %d, %d, %d)", v.title.GetString(), v.matchMode, v.x, v.y);
        break;
    case WindowResize:
        result.Format("<winresize>(\"%s\", %d, %d, %d)", v.title.GetString(), v.matchMode, v.width, v.height);
        break;
    case WindowChangeState:
        result.Format("<winstate>(\"%s\", \"%s\")", v.title.GetString(), v.state.GetString());
        break;
    case WindowClose:
        result.Format("<winclose>(\"%s\", %d)", v.title.GetString(), v.matchMode);
        break;
    default:
        // Keeps -1, which an empty selection gives, and other outside values from indexing the
        // table; the result then stays empty.
        if (action >= 0 && action < WindowActionCount)
            result = kFixed[action];
        break;
    }
    return result;
}
