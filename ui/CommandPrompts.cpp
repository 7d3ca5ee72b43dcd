/*
 * Splits a command's string resource at its first line feed: "Opens a file\nOpen" gives "Opens a
 * file" for the status bar and "Open" as tooltip.
 */
#include "ui/CommandPrompts.h"

#include "fw/CWnd.h"

namespace {

CString PromptPart(UINT id, bool tooltip)
{
    CString prompt = LoadResourceString(id);
    int feed = prompt.Find('\n');
    // Without a line feed the whole string is status text.
    if (feed < 0)
        return tooltip ? CString() : prompt;
    return tooltip ? prompt.Mid(feed + 1) : prompt.Left(feed);
}

} // namespace

CString CommandStatusText(UINT id)
{
    return PromptPart(id, false);
}

CString CommandTooltip(UINT id)
{
    return PromptPart(id, true);
}
