/*
 * Collects matching items in the shared FoundItemList and looks up one kind of child window. The
 * item finders test DefaultItem on its own first, then add hits from GlobalItemList, either
 * through its key shortcut lookup or by a scan of the whole list. Nothing here empties
 * FoundItemList, so hits left from an earlier search are included in the returned count.
 */
#include "engine/ItemFinders.h"

#include "model/Item.h"
#include "model/ItemRegistries.h"

namespace {

template <class Match>
int AppendMatches(Match match)
{
    for (CItem* item : GlobalItemList) {
        if (match(item))
            FoundItemList.AddTail(item);
    }
    return FoundItemList.GetCount();
}

BOOL CALLBACK TakeInputCaptureWindow(HWND child, LPARAM found)
{
    char className[64] = "";
    GetClassNameA(child, className, sizeof(className));
    if (lstrcmpA(className, "IHWindowClass") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    // FALSE ends the enumeration, so the first match is the one kept.
    return FALSE;
}

}  // namespace

int FindItemsByKeyShortcut(DWORD code, FinderFilter filter)
{
    if (DefaultItem && DefaultItem->m_keyShortcut == code && !DefaultItem->m_deactivated)
        FoundItemList.AddTail(DefaultItem);
    // The filter is asked only about active items, and DefaultItem above is added without asking
    // it.
    for (CItem* item : GlobalItemList.FindKeyShortcut(code)) {
        if (!item->m_deactivated && filter(item))
            FoundItemList.AddTail(item);
    }
    return FoundItemList.GetCount();
}

int FindItemsByTextShortcut(const CString& text)
{
    if (DefaultItem && DefaultItem->m_textShortcut == text && !DefaultItem->m_deactivated)
        FoundItemList.AddTail(DefaultItem);
    return AppendMatches([&](const CItem* item) { return item->m_textShortcut == text; });
}

int FindItemsByNameAndShortcut(const CString& name, const CString& text)
{
    if (DefaultItem && DefaultItem->m_name == name && !DefaultItem->m_deactivated)
        FoundItemList.AddTail(DefaultItem);
    return AppendMatches([&](const CItem* item) {
        return !item->m_deactivated && item->m_textShortcut == text && item->m_name == name;
    });
}

int FindItemsByName(const CString& name, BOOL includeDeactivated)
{
    if (DefaultItem && DefaultItem->m_name == name)
        FoundItemList.AddTail(DefaultItem);
    return AppendMatches([&](const CItem* item) {
        return item->m_name == name && (includeDeactivated || !item->m_deactivated);
    });
}

HWND FindInputCaptureWindow(HWND window)
{
    HWND found = nullptr;
    // With a null parent EnumChildWindows would go through the top-level windows instead, hence
    // the test.
    if (window)
        EnumChildWindows(window, TakeInputCaptureWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}
