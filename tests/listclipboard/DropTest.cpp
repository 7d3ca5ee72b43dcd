// What other programs drop on the item list (through its OLE drop target, a data object built
// here), files dropped from the shell (WM_DROPFILES, then one WM_DROPPED_FILE each), the live-object
// registry, and the rules behind them.

#include "ListTransferFixture.h"

#include "fw/CShellLink.h"
#include "tests/support/Pump.h"
#include "ui/DroppedFile.h"
#include "ui/Messages.h"

#include "ShellHelpers.h"

#include <fstream>

namespace {

// A data object offering global memory blocks under clipboard formats, as another program does.
class FakeDataObject : public IDataObject {
public:
    // Formats are enumerated and searched in the order they were offered, so if one is offered
    // twice GetData returns the first.
    void Offer(CLIPFORMAT format, const std::string& bytes) { m_formats.push_back({format, bytes}); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The tests keep the object on their stack, so the counts are constants and Release never
    // deletes it. It has to outlive the drop call it is passed to.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* etc, STGMEDIUM* medium) override
    {
        for (const auto& [format, bytes] : m_formats) {
            // tymed is a set of flags, so a caller that accepts several media still matches as
            // long as global memory is among them.
            if (format != etc->cfFormat || !(etc->tymed & TYMED_HGLOBAL))
                continue;
            // Each request gets a fresh block. With pUnkForRelease null the receiver frees it
            // through ReleaseStgMedium, so no handle is kept here. One byte is taken for empty
            // data because a movable block of size zero has no memory to lock.
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
            memcpy(GlobalLock(block), bytes.data(), bytes.size());
            GlobalUnlock(block);
            medium->tymed = TYMED_HGLOBAL;
            medium->hGlobal = block;
            medium->pUnkForRelease = nullptr;
            return S_OK;
        }
        return DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    // With no answer here, a drop target has to learn what is offered from EnumFormatEtc or by
    // asking GetData.
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** result) override
    {
        std::vector<CLIPFORMAT> formats;
        for (const auto& offered : m_formats)
            formats.push_back(offered.first);
        return MakeFormatEnumerator(formats, result);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    std::vector<std::pair<CLIPFORMAT, std::string>> m_formats;
};

std::string FileList(const std::vector<std::string>& paths)
{
    return FileListBlock(paths);
}

std::string TempFolder()
{
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    std::string folder = std::string(temp) + "orb-listdrop-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

std::string ProgramFile()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

// A failed ASSERT_TRUE leaves only this function; the test that called it goes on.
void WriteLink(const std::string& path, const std::string& target, const std::string& icon, int iconIndex)
{
    CShellLinkInfo info;
    info.targetPath = target.c_str();
    info.iconPath = icon.c_str();
    info.iconIndex = iconIndex;
    CShellLink link;
    ASSERT_TRUE(link.SetInfo(info));
    ASSERT_TRUE(link.Save(path.c_str()));
}

class Drops : public ListTransferTest {
protected:
    void SetUp() override
    {
        ListTransferTest::SetUp();
        m_folder = &AddFolder("F");
        Show(*m_folder);
        m_dir = TempFolder();
    }

    // The posted files' sheets, once the view's messages ran.
    void RunPosted() { PumpMessages(); }

    CFolder* m_folder = nullptr;
    std::string m_dir;
};

TEST_F(Drops, TextBecomesAnOpenUrlItemAndAQuoteIsRefused)
{
    FakeDataObject data;
    data.Offer(CF_TEXT, std::string("http://example.com/a b") + '\0');
    EXPECT_TRUE(m_view->OnDrop(&data, DROPEFFECT_COPY, POINT{}));
    ASSERT_EQ(m_folder->m_items.size(), 1u);
    CItem* item = m_folder->m_items[0];
    EXPECT_EQ(item->m_macro, "<www>(\"http://example.com/a b\", 0)");
    EXPECT_EQ(item->m_name, "http://example.com/a b");
    EXPECT_EQ(item->m_description, "Open URL");

    // A double quote would close the argument inside <www>("...") too soon. The prompts are
    // cleared in each round, so exactly one message is counted for each text.
    for (const char* bad : {"say \"hi\"", "two\r\nlines"}) {
        FakeDataObject quoted;
        quoted.Offer(CF_TEXT, std::string(bad) + '\0');
        ListPrompts::shown.clear();
        m_view->OnDrop(&quoted, DROPEFFECT_COPY, POINT{});
        EXPECT_EQ(m_folder->m_items.size(), 1u) << bad;
        EXPECT_EQ(ListPrompts::shown.size(), 1u) << bad;
    }
    // A text block without a zero byte is read to its end, no further.
    FakeDataObject unterminated;
    unterminated.Offer(CF_TEXT, "abc");
    m_view->OnDrop(&unterminated, DROPEFFECT_COPY, POINT{});
    EXPECT_EQ(SheetDouble::names.back(), "abc");
}

TEST_F(Drops, DialUpEntriesFromAnyFormatThatNamesOne)
{
    CLIPFORMAT custom = static_cast<CLIPFORMAT>(RegisterClipboardFormatA("Orb test networking entry"));
    CLIPFORMAT other = static_cast<CLIPFORMAT>(RegisterClipboardFormatA("Orb test no zero"));
    FakeDataObject data;
    // The entry name runs from the '=' to the end of the line, and what stands before Entry_Name
    // is ignored, so this block gives "Office line".
    data.Offer(custom, std::string("xxEntry_Name=Office line\r\nImport_Name=whatever") + '\0');
    data.Offer(other, "Entry_Name=Home\r\nImport_Name");   // no zero byte anywhere
    // The drop answers FALSE although both sheets were opened, one for each format and in the
    // order offered.
    EXPECT_FALSE(m_view->OnDrop(&data, DROPEFFECT_COPY, POINT{}));
    ASSERT_EQ(SheetDouble::macros.size(), 2u);
    EXPECT_EQ(SheetDouble::macros[0], "<dialup>(\"Office line\")");
    EXPECT_EQ(SheetDouble::names[0], "Office line");
    EXPECT_EQ(SheetDouble::macros[1], "<dialup>(\"Home\")");
    EXPECT_EQ(m_folder->m_items[0]->m_description, "Open networking connection");
}

TEST_F(Drops, EffectsOfferedAndTheLock)
{
    // Only ctrl and shift together turn the copy into a link; either key alone still copies. The
    // lock wins over the keys. The data object is still empty in this loop, so the effect does not
    // depend on its contents.
    struct Case {
        DWORD keys;
        BOOL locked;
        DWORD effect;
    } cases[] = {
        {0, FALSE, DROPEFFECT_COPY},
        {MK_CONTROL, FALSE, DROPEFFECT_COPY},
        {MK_SHIFT, FALSE, DROPEFFECT_COPY},
        {MK_CONTROL | MK_SHIFT, FALSE, DROPEFFECT_LINK},
        {0, TRUE, DROPEFFECT_NONE},
        {MK_CONTROL | MK_SHIFT, TRUE, DROPEFFECT_NONE},
    };
    FakeDataObject data;
    for (const Case& c : cases) {
        theApp.m_locked = c.locked;
        EXPECT_EQ(m_view->OnDragEnter(&data, c.keys, POINT{}), c.effect) << c.keys << " " << c.locked;
        EXPECT_EQ(m_view->OnDragOver(&data, c.keys, POINT{}), c.effect) << c.keys << " " << c.locked;
    }
    theApp.m_locked = TRUE;
    data.Offer(CF_TEXT, std::string("http://x/") + '\0');
    EXPECT_FALSE(m_view->OnDrop(&data, DROPEFFECT_COPY, POINT{}));
    EXPECT_TRUE(m_folder->m_items.empty());
}

TEST_F(Drops, DroppedFilesBecomeOpenItems)
{
    std::string withIcon = ProgramFile();
    std::string noIcon = m_dir + "\\plain.exe";
    // Plain text under an .exe name yields no icon, which makes this the case where the item keeps
    // its default.
    std::ofstream(noIcon) << "not a program";
    std::string document = m_dir + "\\notes.txt";
    std::ofstream(document) << "text";
    std::string link = m_dir + "\\notes.lnk";
    WriteLink(link, document, "%SystemRoot%\\system32\\shell32.dll", 3);
    std::string iconLink = m_dir + "\\prog.lnk";
    WriteLink(iconLink, document, withIcon, 2);
    std::string dialUp = m_dir + "\\Office line.DUN";
    std::ofstream(dialUp) << "[Entry]";

    FakeDataObject data;
    // Six paths go in and five items are expected, since NoDotHere has no dot and is left out.
    // Both links lead to notes.txt, so two of the five share a name.
    data.Offer(CF_HDROP, FileList({withIcon, noIcon, m_dir + "\\NoDotHere", link, iconLink, dialUp}));
    EXPECT_TRUE(m_view->OnDrop(&data, DROPEFFECT_COPY, POINT{}));
    EXPECT_TRUE(SheetDouble::macros.empty()) << "the items are made after the drop returned";
    RunPosted();

    auto named = [&](const std::string& name) -> CItem* {
        for (CItem* item : m_folder->m_items)
            if (item->m_name == name.c_str())
                return item;
        return nullptr;
    };
    ASSERT_EQ(m_folder->m_items.size(), 5u) << "a path without a dot makes nothing";
    // The added 1 keeps the trailing backslash, which the third argument of <open> is expected to
    // have.
    std::string programDir = withIcon.substr(0, withIcon.rfind('\\') + 1);
    std::string programName = withIcon.substr(withIcon.rfind('\\') + 1);
    CItem* program = named(programName);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->m_macro, ("<open>(\"" + withIcon + "\", \"\", \"" + programDir + "\", 0, 0)").c_str());
    EXPECT_EQ(program->m_description, "Launch EXE file");
    EXPECT_EQ(program->m_iconFile, withIcon.c_str());
    EXPECT_EQ(program->m_iconIndex, 0);

    CItem* plain = named("plain.exe");
    ASSERT_NE(plain, nullptr);
    // Compared with a fresh CItem and not with fixed values, so the check holds whatever the
    // defaults are.
    EXPECT_EQ(plain->m_iconFile, CItem().m_iconFile) << "no icon: the default stays";
    EXPECT_EQ(plain->m_iconIndex, CItem().m_iconIndex);

    // The shortcut's target, its folder the shortcut's; a "%" icon location is dropped.
    std::vector<CItem*> notes;
    for (CItem* item : m_folder->m_items)
        if (item->m_name == "notes.txt")
            notes.push_back(item);
    ASSERT_EQ(notes.size(), 2u);
    for (CItem* item : notes) {
        EXPECT_EQ(item->m_macro, ("<open>(\"" + document + "\", \"\", \"" + m_dir + "\\\", 0, 0)").c_str());
        EXPECT_EQ(item->m_description, "Launch TXT file");
    }
    // The two items cannot be told apart by name and their order is not relied on. One has to show
    // the icon stored in its link, index 2 of the test program, and one the default icon.
    bool keptIcon = false;
    bool defaultIcon = false;
    for (CItem* item : notes) {
        keptIcon = keptIcon || (item->m_iconFile == withIcon.c_str() && item->m_iconIndex == 2);
        defaultIcon = defaultIcon || (item->m_iconFile == CItem().m_iconFile && item->m_iconIndex == CItem().m_iconIndex);
    }
    EXPECT_TRUE(keptIcon);
    EXPECT_TRUE(defaultIcon);

    CItem* line = named("Office line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_macro, "<dialup>(\"Office line\")");
}

TEST_F(Drops, FriendlyNameFromTheRegistryElseTheFileName)
{
    HKEY key = nullptr;
    // The key goes into the real registry, which outlives the test, so the test deletes it after
    // use.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "Applications\\orbfriendly.exe\\shell", 0, nullptr, 0,
                              KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The 16 bytes are the 15 characters of "Friendly Editor" and the closing zero, which REG_SZ
    // data has to include.
    RegSetValueExA(key, "FriendlyCache", 0, REG_SZ, reinterpret_cast<const BYTE*>("Friendly Editor"), 16);
    RegCloseKey(key);
    EXPECT_EQ(COrbKeysView::LookupFriendlyAppName("orbfriendly.exe"), "Friendly Editor");
    EXPECT_EQ(COrbKeysView::LookupFriendlyAppName("orbunknown.exe"), "");

    m_view->OnDroppedFile((m_dir + "\\orbfriendly.exe").c_str());
    ASSERT_EQ(SheetDouble::names.size(), 1u);
    EXPECT_EQ(SheetDouble::names[0], "Friendly Editor");
    EXPECT_EQ(m_folder->m_items[0]->m_description, "Launch Friendly Editor");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "Applications\\orbfriendly.exe");

    // The type in the description is what follows the last dot, in capitals: "Report.Final.docx"
    // gives DOCX, while the name keeps both dots.
    DroppedFileNaming naming = NameDroppedFile("C:\\x\\Report.Final.docx", "");
    EXPECT_EQ(naming.name, "Report.Final.docx");
    EXPECT_EQ(naming.description, "Launch DOCX file");
}

TEST_F(Drops, ShellDropsPostOneMessageEachAndSheetsFollowOneAnother)
{
    FakeDataObject unused;
    std::string block = FileList({m_dir + "\\one.txt", m_dir + "\\two.txt"});
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE, block.size());
    memcpy(GlobalLock(drop), block.data(), block.size());
    GlobalUnlock(drop);
    // Static variables can be used in the lambda without a capture. They keep their values if the
    // test runs again in the same process, hence the reset.
    static int depth = 0;
    static int deepest = 0;
    depth = deepest = 0;
    SheetDouble::during = [](CItem*) {
        // The depth rises while a sheet is open and falls when it closes. If the message pumped
        // here opened the second sheet at once, deepest would reach 2.
        deepest = std::max(deepest, ++depth);
        PumpMessages();   // the second file's message arrives while this sheet is open
        --depth;
    };
    // SendMessage returns once the view has handled the drop. The files follow as posted messages,
    // so their sheets open while RunPosted pumps.
    m_view->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
    RunPosted();
    EXPECT_EQ(SheetDouble::names, (std::vector<std::string>{"one.txt", "two.txt"}));
    EXPECT_EQ(deepest, 1) << "a sheet opened inside another";
    EXPECT_EQ(g_liveObjects.GetCount(), 0);

    // Locked: nothing is posted, and the drop is still released.
    theApp.m_locked = TRUE;
    drop = GlobalAlloc(GMEM_MOVEABLE, block.size());
    memcpy(GlobalLock(drop), block.data(), block.size());
    GlobalUnlock(drop);
    m_view->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
    RunPosted();
    EXPECT_EQ(SheetDouble::names.size(), 2u);
    // GlobalFlags answers GMEM_INVALID_HANDLE for a handle that has been freed, which makes the
    // release visible from outside the view.
    EXPECT_EQ(GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE)) << "DragFinish freed the drop";
}

TEST_F(Drops, AMessageWhoseObjectIsGoneIsIgnored)
{
    // A posted message is not withdrawn when its object is deleted, so it still arrives, naming an
    // object that is gone. The registry of live objects is what tells the two cases apart.
    auto* gone = new CDroppedFile((m_dir + "\\late.txt").c_str());
    EXPECT_TRUE(IsLiveObject(gone));
    ASSERT_TRUE(PostObjectMessage(gone, m_view->m_hWnd, WM_DROPPED_FILE, 0));
    delete gone;
    EXPECT_FALSE(IsLiveObject(gone));
    RunPosted();
    EXPECT_TRUE(SheetDouble::names.empty());

    // Only windows of this process are posted to.
    auto* kept = new CDroppedFile("x.txt");
    // The message carries a pointer, which means nothing in the address space of another process,
    // and the desktop window belongs to one.
    EXPECT_FALSE(PostObjectMessage(kept, GetDesktopWindow(), WM_DROPPED_FILE, 0));
    EXPECT_FALSE(PostObjectMessage(kept, nullptr, WM_DROPPED_FILE, 0));
    EXPECT_TRUE(IsOwnProcessWindow(m_view->m_hWnd));
    // What is left at the end is deleted with the registry.
    EXPECT_EQ(g_liveObjects.GetCount(), 1);
    // DeleteAll also deletes kept, so the test must not delete it itself.
    g_liveObjects.DeleteAll();
    EXPECT_EQ(g_liveObjects.GetCount(), 0);
}

TEST(ListTransferRules, FileListBlocksAreReadWithinTheirSize)
{
    std::vector<CString> paths;
    std::string wide = FileList({"C:\\a.txt", "C:\\b c.exe"});
    ASSERT_TRUE(ReadDropFileList(wide.data(), wide.size(), paths));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], "C:\\b c.exe");

    // The paths start 20 bytes in, right behind the DROPFILES header. The first ends in a zero;
    // the second reaches the end of the block without one and is not reported.
    std::string narrow = RawFileListBlock(20, "C:\\x.txt" + std::string(1, '\0') + "C:\\unterminated", false);
    ASSERT_TRUE(ReadDropFileList(narrow.data(), narrow.size(), paths));
    // The same vector held two paths before, so a size of 1 also shows that a call replaces the
    // earlier result.
    ASSERT_EQ(paths.size(), 1u) << "a path running past the block is dropped";
    EXPECT_EQ(paths[0], "C:\\x.txt");

    // An offset of 4000 lies beyond the end of this block, and the 4 bytes given in the second
    // call are fewer than the header itself. Both are refused.
    std::string outside = RawFileListBlock(4000, "", false);
    EXPECT_FALSE(ReadDropFileList(outside.data(), outside.size(), paths));
    EXPECT_FALSE(ReadDropFileList(outside.data(), 4, paths));
}

TEST(ListTransferRules, DialUpEntryNames)
{
    // Import_Name has to come after Entry_Name and far enough behind it. With Entry_Name at 0, a
    // start at 13 is accepted and one at 11 is not: "Entry_Name=" takes 11 characters and the line
    // break two more.
    struct Case {
        std::string text;
        bool found;
        const char* entry;
    } cases[] = {
        {"Entry_Name=Office\r\nImport_Name=", true, "Office"},
        {"Entry_Name=\r\nImport_Name", true, ""},
        {"Entry_Name=Import_Name", false, ""},   // Import_Name starts 11 after: too close
        {"Import_Name first Entry_Name=x\r\n", false, ""},
        {"nothing here", false, ""},
    };
    for (const Case& c : cases) {
        CString entry;
        EXPECT_EQ(FindDialUpEntryName(c.text.data(), c.text.size(), entry) != FALSE, c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(entry, c.entry) << c.text;
        }
    }
    // Only the bytes before a zero count.
    std::string cut = std::string("Entry_Name=A\r\n") + '\0' + "Import_Name";
    CString entry;
    EXPECT_FALSE(FindDialUpEntryName(cut.data(), cut.size(), entry));
}

} // namespace
