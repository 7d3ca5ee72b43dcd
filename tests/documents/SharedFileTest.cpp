/*
 * Stores a number and a string in global memory, lengthens the detached block and reads both back.
 */
#include "fw/CArchive.h"
#include "fw/CSharedFile.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CSharedFile, BlockRoundTripAndLongerBlocks)
{
    CSharedFile out(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, 4096);
    {
        CArchive ar(&out, CArchive::store);
        ar << 7 << CString("text");
    }
    // The archive has been destroyed by now, so everything it buffered is in the file.
    HGLOBAL block = out.Detach();
    ASSERT_NE(block, nullptr);
    // Four bytes of int, one length byte and four characters, not the 4096 of the growth step.
    EXPECT_EQ(GlobalSize(block), 9u);
    EXPECT_EQ(out.GetLength(), 0u);

    HGLOBAL longer = GlobalReAlloc(block, 64, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(longer, nullptr);
    CSharedFile in;
    ASSERT_TRUE(in.SetHandle(longer, FALSE));
    CArchive ar(&in, CArchive::load);
    int number = 0;
    CString text;
    ar >> number >> text;
    EXPECT_EQ(number, 7);
    EXPECT_STREQ(text, "text");
    GlobalFree(longer);

    CSharedFile empty;
    EXPECT_EQ(empty.Detach(), nullptr);
    EXPECT_FALSE(empty.SetHandle(nullptr));
}
