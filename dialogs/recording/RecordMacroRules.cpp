/*
 * Plain functions behind the recording options: they turn control values and saved strings into
 * results, and neither keep state nor touch a window or the settings.
 */
#include "dialogs/recording/RecordMacroRules.h"

#include "engine/RecorderRules.h"

#include <algorithm>

RecordOptionsEnabling DecideRecordOptionsEnabling(int keyboard, int mouse, int activation)
{
    RecordOptionsEnabling enabling;
    enabling.mouse = activation != ActivationCapture;
    enabling.mouseMoves = enabling.mouse && mouse != 0;
    // A ticked Mouse counts only while it is enabled: keyboard 0 and mouse 1 with
    // ActivationCapture leave OK off.
    enabling.ok = keyboard != 0 || (mouse != 0 && enabling.mouse);
    enabling.defaultTitle = activation == ActivationDefaultTitle;
    enabling.titleCombo = activation == ActivationSelectTitle;
    return enabling;
}

int PackRecordKM(int keyboard, int mouse, int mouseMoves)
{
    return (keyboard ? 1 : 0) | (mouse ? 2 : 0) | (mouseMoves ? 4 : 0);
}

RecordKM UnpackRecordKM(int km)
{
    // A km of 5 gives keyboard 1, mouse 0 and movements 1; higher bits are ignored.
    return {km & 1 ? 1 : 0, km & 2 ? 1 : 0, km & 4 ? 1 : 0};
}

std::vector<CString> ParseTitleHistory(const CString& saved)
{
    std::vector<CString> titles;
    int start = 0;
    for (int bar = saved.Find('|'); bar >= 0; bar = saved.Find('|', start)) {
        titles.push_back(saved.Mid(start, bar - start));
        start = bar + 1;
    }
    return titles;
}

CString BuildTitleHistory(const std::vector<CString>& titles)
{
    CString saved;
    int count = std::min<int>(static_cast<int>(titles.size()), kMaxTitleHistory);
    for (int i = 0; i < count; ++i)
        saved += titles[i] + "|";
    return saved;
}

void AddTitleToHistory(std::vector<CString>& titles, CString typed)
{
    typed.Trim();
    if (typed.IsEmpty() || std::find(titles.begin(), titles.end(), typed) != titles.end())
        return;
    // BuildTitleHistory cuts from the end, so the newest must come first for the oldest to drop
    // out.
    titles.insert(titles.begin(), typed);
}
