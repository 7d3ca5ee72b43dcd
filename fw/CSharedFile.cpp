#include "fw/CSharedFile.h"

#include <cstring>

CSharedFile::CSharedFile(UINT allocFlags, UINT /*growBytes*/) : m_allocFlags(allocFlags)
{
}

BOOL CSharedFile::SetHandle(HGLOBAL block, BOOL /*allowGrow*/)
{
    CMemFile::Detach();
    if (!block)
        return FALSE;
    const void* bytes = GlobalLock(block);
    if (!bytes)
        return FALSE;
    SIZE_T size = GlobalSize(block);
    // A block larger than 4 GB is not one of ours; CMemFile::Write takes 32-bit counts.
    if (size > 0xFFFFFFFFu) {
        GlobalUnlock(block);
        return FALSE;
    }
    Write(bytes, static_cast<UINT>(size));
    GlobalUnlock(block);
    SeekToBegin();
    return TRUE;
}

HGLOBAL CSharedFile::Detach()
{
    std::vector<BYTE> data = CMemFile::Detach();
    if (data.empty())
        return nullptr;
    HGLOBAL block = GlobalAlloc(m_allocFlags, data.size());
    if (!block)
        return nullptr;
    void* bytes = GlobalLock(block);
    if (!bytes) {
        GlobalFree(block);
        return nullptr;
    }
    memcpy(bytes, data.data(), data.size());
    GlobalUnlock(block);
    return block;
}
