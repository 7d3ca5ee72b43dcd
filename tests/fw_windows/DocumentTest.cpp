// Documents: views and their updates, saving through a temporary file, opening damaged files.
#include "fw/CArchive.h"
#include "fw/CDocument.h"
#include "fw/CFile.h"
#include "fw/CView.h"
#include "fw/FwPrompt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

// A document of one string. Storing can be made to fail, and errors are counted instead of being
// handed to the base class, so no prompt stops the test.
class TextDoc : public CDocument {
public:
    CString m_text;
    bool m_failStore = false;
    int m_reports = 0;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            // A standard exception and not one of the framework's own: saving has to turn this
            // kind into a FALSE result too. Nothing has been written to the archive yet.
            if (m_failStore)
                throw std::runtime_error("disk full");
            ar << m_text;
        } else {
            ar >> m_text;
        }
    }
    void DeleteContents() override { m_text.Empty(); }

protected:
    void ReportSaveLoadError(LPCSTR, BOOL) override { ++m_reports; }
};

class CountingView : public CView {
public:
    int m_updates = 0;
    LPARAM m_lastHint = 0;
    void OnUpdate(CView*, LPARAM hint, CObject*) override
    {
        ++m_updates;
        m_lastHint = hint;
    }
};

std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    // GetTempPathA ends the folder with a backslash, so the name can follow directly.
    return std::string(dir) + name;
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps line-end translation from changing the bytes that are compared.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DocumentTest, ViewsAreWalkedInOrderAndTheSenderGetsNoUpdate)
{
    TextDoc doc;
    // The document lives on the stack, so it must not delete itself when its last view goes.
    doc.m_bAutoDelete = FALSE;
    CountingView a, b, c;
    doc.AddView(&a);
    doc.AddView(&b);
    doc.AddView(&c);
    std::vector<CView*> walked;
    // GetNextView moves pos on by itself; a null pos ends the walk.
    for (POSITION pos = doc.GetFirstViewPosition(); pos;)
        walked.push_back(doc.GetNextView(pos));
    EXPECT_EQ(walked, (std::vector<CView*>{&a, &b, &c}));
    // b is the sender and is skipped; the hint 7 reaches the others unchanged.
    doc.UpdateAllViews(&b, 7);
    EXPECT_EQ(a.m_updates, 1);
    EXPECT_EQ(b.m_updates, 0);
    EXPECT_EQ(c.m_lastHint, 7);
    // The views are destroyed before doc, being declared after it, so they are taken off its list
    // first.
    doc.RemoveView(&a);
    doc.RemoveView(&b);
    doc.RemoveView(&c);
    EXPECT_EQ(a.GetDocument(), nullptr);
}

TEST(DocumentTest, SaveThenOpenRoundTripsAndSetsTheTitleFromThePath)
{
    std::string path = TempPath("fwdoc_roundtrip.dat");
    TextDoc doc;
    doc.m_text = "hello";
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.DoSave(path.c_str()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "fwdoc_roundtrip.dat");
    TextDoc other;
    ASSERT_TRUE(other.OnOpenDocument(path.c_str()));
    EXPECT_EQ(other.m_text, "hello");
    DeleteFileA(path.c_str());
}

TEST(DocumentTest, AFailedSaveKeepsTheOldFileWhole)
{
    std::string path = TempPath("fwdoc_keep.dat");
    TextDoc doc;
    doc.m_text = "first version";
    // This first save leaves a complete file, the one that the failing save must not touch.
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    std::string before = ReadAll(path);
    doc.m_text = "second";
    doc.m_failStore = true;
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadAll(path), before);
    // The flag stays set after the failure, so the unsaved text still counts as a change.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_reports, 1);
    // The temporary file beside the target must be gone after a failed save.
    EXPECT_EQ(GetFileAttributesA((path + ".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileA(path.c_str());
}

TEST(DocumentTest, ADamagedOrMissingFileIsReportedAndLeavesTheDocumentEmpty)
{
    std::string path = TempPath("fwdoc_damaged.dat");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the document opens the file.
    std::ofstream(path, std::ios::binary) << "\xFF\xFF";   // a length prefix with nothing after it
    TextDoc doc;
    doc.m_text = "old";
    EXPECT_FALSE(doc.OnOpenDocument(path.c_str()));
    // "old" is gone although loading failed: the document ends up empty, not with its former text.
    EXPECT_TRUE(doc.m_text.IsEmpty());
    EXPECT_FALSE(doc.OnOpenDocument(TempPath("fwdoc_missing_nowhere.dat").c_str()));
    EXPECT_EQ(doc.m_reports, 2);
    DeleteFileA(path.c_str());
}

TEST(DocumentTest, SaveModifiedAsksOnlyWhenModified)
{
    static int asked;
    static int answer;
    // A static keeps its value when the test is repeated in one process, so the count starts again
    // here.
    asked = 0;
    FwMessageBoxFunction saved = g_fwMessageBox;
    g_fwMessageBox = [](HWND, const char*, const char*, UINT) {
        ++asked;
        return answer;
    };
    TextDoc doc;
    doc.SetTitle("Doc");
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(asked, 0);
    doc.SetModifiedFlag();
    // Cancel gives FALSE, telling the caller to stop. The document is still modified afterwards,
    // so the next call asks again, and No lets the caller go on.
    answer = IDCANCEL;
    EXPECT_FALSE(doc.SaveModified());
    answer = IDNO;
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(asked, 2);
    g_fwMessageBox = saved;
}

} // namespace
