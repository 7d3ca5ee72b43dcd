/*
 * Keeps g_liveObjects in step with each object's lifetime, so no entry outlives its object.
 */
#include "ui/DroppedFile.h"

#include "ui/LiveObjects.h"

CDroppedFile::CDroppedFile(const CString& path)
    : m_path(path)
{
    g_liveObjects.Add(this);
}

CDroppedFile::~CDroppedFile()
{
    g_liveObjects.Remove(this);
}
