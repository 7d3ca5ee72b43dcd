/*
 * Breaks text into lines by counting characters and translates positions between the broken string
 * and the unbroken one. No record is kept of where the breaks went: both mappings walk the two
 * strings side by side and tell a soft break by comparing them. They therefore need a display
 * string made from that same real string.
 */
#include "ui/ProEPPaneEditRules.h"

#include <algorithm>

int EditorWrapColumn(int clientWidth, int averageCharWidth)
{
    // A width of 800 with characters 8 wide gives 800 / 8 - 2 = 98. The floor of 2 still leaves
    // one character a line when the control has no width yet.
    return std::max(2, clientWidth / std::max(averageCharWidth, 1) - 2);
}

std::string EditorWrapText(const std::string& real, int wrapColumn)
{
    std::string display;
    display.reserve(real.size() + real.size() / static_cast<size_t>(std::max(wrapColumn - 1, 1)) + 1);
    int count = 0;
    for (char c : real) {
        if (c == '\n') {
            display += c;
            count = 0;
            continue;
        }
        if (++count == wrapColumn) {
            // With a wrap column of 4, "abcdef" becomes "abc", LF, "def": the d brings the count
            // to 4, and the count restarts at 1 because d already stands on the new line.
            display += '\n';
            count = 1;
        }
        display += c;
    }
    return display;
}

// A display LF that is not the real text's next character is a soft break.
bool EditorRealPos(const std::string& display, const std::string& real, int displayPos, int& realPos)
{
    size_t d = 0;
    size_t r = 0;
    size_t end = static_cast<size_t>(std::clamp(displayPos, 0, static_cast<int>(display.size())));
    bool inStep = true;
    while (d < end) {
        if (r < real.size() && display[d] == real[r]) {
            ++d;
            ++r;
        } else if (display[d] == '\n') {
            ++d;
        } else {
            inStep = false;
            break;
        }
    }
    realPos = static_cast<int>(r);
    return inStep;
}

int EditorDisplayPos(const std::string& display, const std::string& real, int realPos, bool afterBreak)
{
    size_t d = 0;
    size_t r = 0;
    size_t end = static_cast<size_t>(std::clamp(realPos, 0, static_cast<int>(real.size())));
    while (d < display.size()) {
        bool soft = display[d] == '\n' && (r >= real.size() || real[r] != '\n');
        if (soft) {
            // In that example real position 3 gives display position 3 before the break and 4
            // after it.
            if (r == end && !afterBreak)
                break;
            ++d;
            continue;
        }
        if (r == end || display[d] != real[r])
            break;
        ++d;
        ++r;
    }
    return static_cast<int>(d);
}

std::string EditorNormaliseInsert(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}
