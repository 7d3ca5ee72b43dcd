/*
 * Runs the scanner over raw bytes, with no document or tree involved. Detection picks a layout for
 * a file, and the scan functions tell whether bytes form a complete structure. Whole documents
 * must fit their data exactly, whereas item and folder blocks may be followed by extra bytes.
 */
#include "DocBytes.h"
#include "model/DocumentScanner.h"

#include <gtest/gtest.h>

namespace {

// The pointer is valid only while the string lives, so callers pass named strings, not
// temporaries.
const BYTE* Data(const std::string& bytes)
{
    return reinterpret_cast<const BYTE*>(bytes.data());
}

DocumentLayout Detect(const std::string& bytes)
{
    return DetectDocumentLayout(Data(bytes), bytes.size());
}

// Builds the layout that starts directly with the root count, without the four rectangle ints in
// front.
std::string NoRectangleDocument(int roots)
{
    Bytes b;
    b.Int(roots);
    for (int i = 0; i < roots; ++i)
        b.Raw(FolderNode(FolderRecord("F" + std::to_string(i), -1, {{"x", "X"}})));
    return b;
}

TEST(DocumentScanner, WholeDocumentsScanAndEveryCutFails)
{
    std::string document = TwoLevelDocument();
    EXPECT_TRUE(ScanDocument(Data(document), document.size(), CurrentLayout));
    // Tries every shorter length, including zero, so no field may be read past the end or be taken
    // as optional.
    for (size_t cut = 0; cut < document.size(); ++cut)
        EXPECT_FALSE(ScanDocument(Data(document), cut, CurrentLayout)) << "cut at " << cut;
    std::string longer = document + "x";
    EXPECT_FALSE(ScanDocument(Data(longer), longer.size(), CurrentLayout));
}

TEST(DocumentScanner, DetectsLayoutsByContentBeforeFirstByte)
{
    // 6, 262 (0x106) and -250 (0xFFFFFF06) all begin with the byte 06, just like the
    // rectangle-free document with six roots. Only the content can separate them. Bytes that fit
    // no layout are reported as the current one.
    struct Case {
        const char* name;
        std::string bytes;
        DocumentLayout expected;
    } cases[] = {
        {"empty document", DocumentBytes({}), CurrentLayout},
        {"left 6", TwoLevelDocument(6), CurrentLayout},
        {"left 262", TwoLevelDocument(262), CurrentLayout},
        {"left -250", TwoLevelDocument(-250), CurrentLayout},
        {"left 123, first byte '{'", TwoLevelDocument(123), CurrentLayout},
        {"without rectangle", NoRectangleDocument(6), NoRectangleLayout},
        {"legacy text", "{\r\nn\r\n", LegacyTextLayout},
        {"garbage", "garbage bytes", CurrentLayout},
        {"nothing", "", CurrentLayout},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Detect(c.bytes), c.expected) << c.name;
    std::string six = NoRectangleDocument(6);
    EXPECT_TRUE(ScanDocument(Data(six), six.size(), NoRectangleLayout));
}

TEST(DocumentScanner, CountsBeyondTheDataAndDeepNestingFail)
{
    std::string hugeRoots = Bytes().Int(0).Int(0).Int(0).Int(0).Int(0x7FFFFFFF);
    std::string negativeRoots = Bytes().Int(0).Int(0).Int(0).Int(0).Int(-1);
    std::string hugeItems = DocumentBytes({FolderNode(FolderRecord("A", 1, {}))});
    // The last eight bytes are two ints. The first becomes a count of 1000000 with only four bytes
    // left behind it.
    hugeItems.replace(hugeItems.size() - 8, 4, Bytes().Int(1000000).str());
    for (const std::string& bytes : {hugeRoots, negativeRoots, hugeItems})
        EXPECT_FALSE(ScanDocument(Data(bytes), bytes.size(), CurrentLayout));

    // Starts with the leaf and wraps it depth - 1 times, so the result has exactly depth levels.
    // The limit itself must pass and one level more must fail.
    auto nested = [](int depth) {
        std::string node = FolderNode(FolderRecord("leaf", 1, {}));
        for (int level = 1; level < depth; ++level)
            node = FolderNode(FolderRecord("level", 1, {}), {node});
        return DocumentBytes({node});
    };
    std::string deepest = nested(kMaxFolderDepth);
    std::string tooDeep = nested(kMaxFolderDepth + 1);
    EXPECT_TRUE(ScanDocument(Data(deepest), deepest.size(), CurrentLayout));
    EXPECT_FALSE(ScanDocument(Data(tooDeep), tooDeep.size(), CurrentLayout));
}

// Windows may make a global memory block larger than requested, so trailing bytes are no error
// here. A block even one byte too short still is.
TEST(DocumentScanner, BlocksMayBeLongerThanTheirData)
{
    std::string items = Bytes().Int(2).Raw(ItemRecord({"a", "A"})).Raw(ItemRecord({"b", "B", 0, 0, 2, true}));
    std::string padded = items + std::string(100, '\0');
    EXPECT_TRUE(ScanItemBlock(Data(items), items.size()));
    EXPECT_TRUE(ScanItemBlock(Data(padded), padded.size()));
    EXPECT_FALSE(ScanItemBlock(Data(items), items.size() - 1));
    // Read as an int, the first four bytes give -1, which is no valid count.
    std::string garbage(300, '\xFF');
    EXPECT_FALSE(ScanItemBlock(Data(garbage), garbage.size()));

    std::string folder = FolderNode(FolderRecord("A", 1, {{"a", "A"}}), {FolderNode(FolderRecord("B", 0, {}))});
    std::string paddedFolder = folder + std::string(64, '\0');
    EXPECT_TRUE(ScanFolderBlock(Data(paddedFolder), paddedFolder.size()));
    EXPECT_FALSE(ScanFolderBlock(Data(folder), folder.size() - 1));
    EXPECT_FALSE(ScanFolderBlock(Data(garbage), garbage.size()));
}

} // namespace
