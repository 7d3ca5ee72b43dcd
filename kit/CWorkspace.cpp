/*
 * Both functions go through one section constant, so a value written under a name is looked up
 * again in the same place.
 */
#include "kit/CWorkspace.h"

#include "fw/CProfile.h"

namespace {

constexpr char kWorkspaceSection[] = "Settings\\Workspace";

} // namespace

int GetWorkspaceInt(LPCSTR name, int defaultValue)
{
    return static_cast<int>(AppProfile().GetProfileInt(kWorkspaceSection, name, defaultValue));
}

BOOL WriteWorkspaceInt(LPCSTR name, int value)
{
    return AppProfile().WriteProfileInt(kWorkspaceSection, name, value);
}
