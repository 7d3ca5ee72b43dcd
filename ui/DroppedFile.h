#pragma once
// CDroppedFile: one file dropped on an item list, carried to the list in WM_DROPPED_FILE so that
// its item (with its modal sheet) is made after the drop has returned. It is listed in
// g_liveObjects from its construction to its destruction.

#include "fw/CObject.h"
#include "fw/CString.h"

class CDroppedFile : public CObject {
public:
    explicit CDroppedFile(const CString& path);
    ~CDroppedFile() override;

    CString m_path;
};
