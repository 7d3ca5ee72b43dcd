/*
 * Keeps a list of object addresses that the receiver of a message can check before using the
 * pointer it was sent. Objects enter through Add and leave through Remove or DeleteAll;
 * PostObjectMessage does not list them itself.
 */
#include "ui/LiveObjects.h"

#include <algorithm>

CLiveObjectRegistry g_liveObjects;

CLiveObjectRegistry::~CLiveObjectRegistry()
{
    DeleteAll();
}

void CLiveObjectRegistry::Add(CObject* object)
{
    // A second entry for the same object would make DeleteAll delete it twice.
    if (object && !Contains(object))
        m_objects.push_back(object);
}

void CLiveObjectRegistry::Remove(CObject* object)
{
    if (m_clearing)
        return;
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), object), m_objects.end());
}

BOOL CLiveObjectRegistry::Contains(const CObject* object) const
{
    return object && std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

void CLiveObjectRegistry::DeleteAll()
{
    m_clearing = 1;
    std::vector<CObject*> objects;
    // The list is emptied before the first delete, and m_clearing makes Remove return at once if a
    // destructor calls it.
    objects.swap(m_objects);
    for (CObject* object : objects)
        delete object;
    m_clearing = 0;
}

BOOL IsOwnProcessWindow(HWND window)
{
    DWORD process = 0;
    return window && IsWindow(window) && GetWindowThreadProcessId(window, &process) &&
           process == GetCurrentProcessId();
}

BOOL PostObjectMessage(CObject* object, HWND window, UINT message, LPARAM lParam)
{
    if (!IsOwnProcessWindow(window))
        return FALSE;
    return PostMessageA(window, message, reinterpret_cast<WPARAM>(object), lParam);
}

BOOL IsLiveObject(const void* object)
{
    return g_liveObjects.Contains(static_cast<const CObject*>(object));
}
