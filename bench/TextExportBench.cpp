// The text export and import of a large document, beside writing and reading the same bytes as
// plain lines with CStdioFile in the same run. 100,000 items in 1,000 folders, macros of about
// 200 characters; the import also files every item into the document's indexes.

#include "bench/BuildLine.h"
#include "bench/BenchDocument.h"
#include "fw/CStdioFile.h"
#include "fw/CString.h"
#include "model/MacroImport.h"
#include "model/MacroImportReader.h"
#include "model/TextExport.h"
#include "platform/Seams.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

using bench::BenchDocument;
using bench::Seconds;

// A generated document is exported to a text file, the lines of that file are written again by a
// plain loop and read back, and finally the export is imported into a second document. Each plain
// step is the yardstick for the matching export or import, and both handle the same lines. Order
// matters: the plain file is made from the exported one, and the import reads the exported one
// too, so both files are deleted only at the end.
constexpr int kFolders = 1000;
constexpr int kItemsPerFolder = 100;

// Ten top folders, each with 99 subfolders, 100 items in each folder, macros of about 200 characters.
void Fill(BenchDocument& target)
{
    bench::DocumentShape shape;
    shape.items = kFolders * kItemsPerFolder;
    shape.itemsPerFolder = kItemsPerFolder;
    shape.foldersPerTop = 100;
    // The text mixes line breaks, tags, braces and quotes, so export and import have more to
    // handle than plain words.
    shape.macro = "Dear customer,\r\nthank you for your letter of <date>. {We} will answer it within two days."
                  "<enter><wx>(100)\r\nKind regards,<tab>the support team of the company\r\n<actwin>(\"Mail\")<enter>";
    shape.description = "A letter answer";
    bench::Fill(target, shape);
}

// Gives the import its document and tree but leaves every display callback empty, so the measured
// time holds no repainting. It keeps a reference, so the target must outlive it.
class QuietHost : public MacroImportHost {
public:
    explicit QuietHost(BenchDocument& target) : m_target(target) {}
    COrbKeysDoc& Document() override { return *m_target.document; }
    FolderTree& Tree() override { return m_target.Tree(); }
    HWND Owner() override { return nullptr; }
    void EnsureVisible(HTREEITEM) override {}
    void RedrawTree() override {}
    void UpdatePreviewPane() override {}
    void ShowFolderItems(CFolder*) override {}
    void RefreshList() override {}

private:
    BenchDocument& m_target;
};

// Serves both to load the exported lines, untimed, and as the timed plain read, which therefore
// includes storing every line in memory.
std::vector<CString> ReadLines(const char* path)
{
    std::vector<CString> lines;
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    for (CString line; file.ReadString(line);)
        lines.push_back(line);
    return lines;
}

} // namespace

int main()
{
    bench::PrintBuildLine();
    g_prompts.messageBox = &bench::SilentBox;
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    CString exported = CString(folder) + "orb_text_export_bench.txt";
    CString plain = CString(folder) + "orb_text_plain_bench.txt";

    BenchDocument source;
    Fill(source);
    double start = Seconds();
    {
        CStdioFile file(exported, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        ExportSiblings(source.Tree(), source.Tree().GetRootItem(), file, CString(), ExportAllFields);
        // Closing inside the timed span counts the writing of data still buffered; the plain
        // writer does the same.
        file.Close();
    }
    double exportTime = Seconds() - start;

    // Loaded before the clock restarts, so the plain write is timed from lines already in memory.
    std::vector<CString> lines = ReadLines(exported);
    start = Seconds();
    {
        CStdioFile file(plain, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        for (const CString& line : lines)
            file.WriteString(line + "\n");   // one call per line, as a plain writer makes it
        file.Close();
    }
    double plainWriteTime = Seconds() - start;

    start = Seconds();
    // The temporary list of lines is freed at the end of this statement, so its release is part of
    // the read time.
    size_t plainLines = ReadLines(plain).size();
    double plainReadTime = Seconds() - start;

    BenchDocument target;
    // The import needs a folder to place its records under, so the empty document gets one root
    // node, linked with its folder in both directions.
    target.Tree().InsertItem("Target", 0, 1, TVI_ROOT);
    auto* targetFolder = new CFolder;
    target.Tree().SetItemData(target.Tree().GetRootItem(), reinterpret_cast<DWORD_PTR>(targetFolder));
    targetFolder->m_treeItem = target.Tree().GetRootItem();
    QuietHost host(target);
    start = Seconds();
    // Import time covers opening the reader, reading the records and placing them in the document.
    MacroImportReader reader(exported);
    BOOL read = reader.Read();
    ImportPlacement placed = PlaceImportedRecords(host, target.Tree().GetRootItem(), reader);
    double importTime = Seconds() - start;

    int items = kFolders * kItemsPerFolder;
    printf("%d items in %d folders, %zu lines\n", items, kFolders, plainLines);
    // An export of 300 ms beside a plain write of 100 ms prints 3.00 x plain.
    printf("plain write %8.1f ms   export %8.1f ms  %5.2f x plain\n", plainWriteTime * 1000, exportTime * 1000,
           exportTime / plainWriteTime);
    // A failed read or placement shows only as FAILED in this line; the exit code is 0 either way.
    printf("plain read  %8.1f ms   import %8.1f ms  %5.2f x plain  (%s, %d folders)\n", plainReadTime * 1000,
           importTime * 1000, importTime / plainReadTime,
           read && placed == ImportPlacement::Done ? "ok" : "FAILED", reader.GetFolderCount());
    DeleteFileA(exported);
    DeleteFileA(plain);
    return 0;
}
