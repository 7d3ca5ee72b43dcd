#include "engine/ShowMessageBox.h"

#include "engine/Seams.h"
#include "fw/CString.h"

#include <vector>

namespace {

constexpr const char* kDefaultCaption = "ORB Keys 3";

CString LoadStringText(UINT id)
{
    // A string-table entry holds at most 4095 characters.
    std::vector<char> buffer(4096);
    const int length = LoadStringA(GetModuleHandleA(nullptr), id, buffer.data(), static_cast<int>(buffer.size()));
    return CString(buffer.data(), length > 0 ? length : 0);
}

}  // namespace

int ShowMessageBox(const char* text, UINT type, const char* caption)
{
    return g_prompts.messageBox(g_input.getForegroundWindow(), text, caption ? caption : kDefaultCaption, type);
}

int ShowMessageBox(UINT stringId, UINT type, const char* caption)
{
    return ShowMessageBox(LoadStringText(stringId), type, caption);
}
