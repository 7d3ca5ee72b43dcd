#pragma once
// Objects handed to a window through a posted message: the message carries the object's
// address, and by the time it arrives the object may be gone (its window closed, the program
// ending). The registry lists the objects still alive, so a late message is recognised and
// ignored without touching memory.
//
// g_liveObjects lives from before the program starts to its end; at its end it deletes the
// objects whose messages were never handled.

#include "fw/CObject.h"

#include <windows.h>

#include <vector>

class CLiveObjectRegistry {
public:
    CLiveObjectRegistry() = default;
    ~CLiveObjectRegistry();
    CLiveObjectRegistry(const CLiveObjectRegistry&) = delete;
    CLiveObjectRegistry& operator=(const CLiveObjectRegistry&) = delete;

    // Appends an object not yet listed.
    void Add(CObject* object);
    // Takes it out (ignored while DeleteAll deletes the objects).
    void Remove(CObject* object);
    BOOL Contains(const CObject* object) const;
    // Deletes every listed object and empties the list.
    void DeleteAll();
    int GetCount() const { return static_cast<int>(m_objects.size()); }

private:
    std::vector<CObject*> m_objects;
    int m_clearing = 0;
};

extern CLiveObjectRegistry g_liveObjects;

// The window belongs to this process.
BOOL IsOwnProcessWindow(HWND window);
// Posts the message with the object as wParam, only to a window of this process; FALSE otherwise
// (the object is then still the caller's).
BOOL PostObjectMessage(CObject* object, HWND window, UINT message, LPARAM lParam);
// g_liveObjects lists the object.
BOOL IsLiveObject(const void* object);
