// Documents opened and closed through the program's document template in the real main frame:
// each open and close tells the hook library which buttons the open documents' activations use,
// and a closed document's items leave the gesture's candidates at once.
#include "GestureFixture.h"
#include "tests/documents/DocumentFixture.h"

#include "fw/CDocTemplate.h"
#include "ui/DocumentTemplate.h"
#include "ui/OrbKeysApp.h"

#include <memory>

namespace {

// One folder holding one item whose activation is Ctrl and "left" on the given button.
std::string OneActivationDocument(const char* name, BYTE button)
{
    std::string folder = FolderRecord("Folder", 1, {{"", name, 0, 0, 0, true}});
    // The folder record ends with the item's activation: button, keys (4 bytes), application text.
    const size_t applicationText = 1 + std::string("All applications").size();
    folder[folder.size() - applicationText - 4 - 1] = static_cast<char>(button);
    return DocumentBytes({FolderNode(folder)});
}

// The hook library's three switches as the recorded calls left them.
std::string Switches()
{
    int ma = 0, right = 0, middle = 0;
    for (const std::string& call : g_calls) {
        if (call.rfind("EnableMA(", 0) == 0)
            ma = call[9] - '0';
        else if (call.rfind("EnableRMouseMA(", 0) == 0)
            right = call[15] - '0';
        else if (call.rfind("EnableMMouseMA(", 0) == 0)
            middle = call[15] - '0';
    }
    return "MA=" + std::to_string(ma) + " R=" + std::to_string(right) + " M=" + std::to_string(middle);
}

class GestureDocumentsTest : public GestureFixture {
protected:
    void SetUp() override
    {
        GestureFixture::SetUp();
        theApp.m_pMainWnd = frame;
        m_template.reset(CreateOrbKeysDocTemplate());
        WriteFileBytes(m_folder.Path("right.ujd"), OneActivationDocument("Right", GestureButtonRight));
        WriteFileBytes(m_folder.Path("middle.ujd"), OneActivationDocument("Middle", GestureButtonMiddle));
    }

    void TearDown() override
    {
        m_template->CloseAllDocuments(TRUE);
        m_template.reset();
        theApp.m_pMainWnd = nullptr;
        GestureFixture::TearDown();
    }

    CDocument* Open(const char* name) { return m_template->OpenDocumentFile(m_folder.Path(name)); }

    TempFolder m_folder;
    std::unique_ptr<CDocTemplate> m_template;
};

TEST_F(GestureDocumentsTest, OpeningAndClosingDocumentsSetTheButtonSwitches)
{
    CDocument* right = Open("right.ujd");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(Switches(), "MA=1 R=1 M=0") << "no middle-button activation: its switch stays off";
    CDocument* middle = Open("middle.ujd");
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(Switches(), "MA=1 R=1 M=1");

    right->OnCloseDocument();
    EXPECT_EQ(Switches(), "MA=1 R=0 M=1");
    middle->OnCloseDocument();
    EXPECT_EQ(Switches(), "MA=0 R=0 M=0");
    EXPECT_EQ(GlobalItemList.GetCount(), 0);

    g_calls.clear();
    ASSERT_NE(Open("right.ujd"), nullptr);
    EXPECT_EQ(Switches(), "MA=1 R=1 M=0") << "a refresh without activations locks nothing out";
}

TEST_F(GestureDocumentsTest, MergedItemsActivationsSetTheButtonSwitchesAtOnce)
{
    auto* right = dynamic_cast<COrbKeysDoc*>(Open("right.ujd"));
    ASSERT_NE(right, nullptr);
    ASSERT_EQ(Switches(), "MA=1 R=1 M=0");
    ASSERT_TRUE(right->MergeFile(m_folder.Path("middle.ujd")));
    EXPECT_EQ(Switches(), "MA=1 R=1 M=1");
}

TEST_F(GestureDocumentsTest, AClosedDocumentsItemsLeaveTheCandidatesAtOnce)
{
    CDocument* right = Open("right.ujd");
    ASSERT_NE(right, nullptr);
    g_appState = StateQuickList;   // nothing fires: the candidate stays
    g_heldKeys = {VK_CONTROL};     // the document's activation asks for Ctrl
    Press(WM_RBUTTONDOWN, 500, 500);
    GlideTo(380, 500);
    ASSERT_EQ(g_gestureCandidates.GetCount(), 1);
    right->OnCloseDocument();
    EXPECT_TRUE(g_gestureCandidates.IsEmpty());
    GlideTo(300, 500);
    EXPECT_TRUE(g_gestureCandidates.IsEmpty());
}

}  // namespace
