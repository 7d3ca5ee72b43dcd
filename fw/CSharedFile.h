#pragma once
// CSharedFile: a memory file whose bytes travel as a global memory block, the form the
// clipboard takes and gives.
//
// Writing: fill it like any file, then Detach a block made with the allocation flags given to
// the constructor (GMEM_MOVEABLE | GMEM_SHARE for the clipboard). Reading: SetHandle copies the
// bytes of a block (all of GlobalSize, which may be more than the data written into it) and
// reads from the start; the block stays its owner's.

#include "fw/CMemFile.h"

#include <windows.h>

class CSharedFile : public CMemFile {
public:
    explicit CSharedFile(UINT allocFlags = GMEM_MOVEABLE | GMEM_SHARE, UINT growBytes = 4096);
    ~CSharedFile() override = default;

    // Takes the bytes of the block; FALSE (and the file empty) when it cannot be read.
    BOOL SetHandle(HGLOBAL block, BOOL allowGrow = TRUE);
    // A new block with the bytes written, or null when there are none or memory runs out;
    // the file is empty afterwards.
    HGLOBAL Detach();

private:
    UINT m_allocFlags;
};
