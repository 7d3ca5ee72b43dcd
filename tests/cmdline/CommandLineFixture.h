/*
 * Gives command line tests a main frame, a shared document template and a fake desktop, and writes
 * the document files they open. A test calls WriteDocument, which has DocumentOf turn a list of
 * items into file bytes, then starts something through theApp and reads the outcome back with
 * OpenTitles, Typed and Messages. SetUp creates the desktop and the target window after the frame,
 * and TearDown closes the documents before it deletes their files.
 */
#pragma once
// The main frame with the program's document template, documents of items written as files, and
// the simulated desktop that shows what the items typed.
#include "tests/documents/DocBytes.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/PlainWindow.h"

#include "engine/TagTables.h"
#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "model/ItemRegistries.h"
#include "ui/DocumentTemplate.h"
#include "ui/MyCommandLineInfo.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

struct MacroEntry {
    std::string shortcut;
    std::string name;
    std::string macro;
};

// A document of one folder holding the items.
inline std::string DocumentOf(const std::vector<MacroEntry>& items)
{
    std::string bytes = FolderRecord("Folder", 1, {});
    // FolderRecord ends with the item count 0; put the items in its place.
    bytes.resize(bytes.size() - 4);
    Bytes b;
    b.Raw(bytes).Int(static_cast<int>(items.size()));
    for (const MacroEntry& entry : items) {
        std::string record = ItemRecord({entry.shortcut, entry.name});
        // The record comes with a fixed macro, stored as the length byte 0x0A (10) and the ten
        // characters of "macro text". Length and text are replaced together, so a macro of another
        // length stays consistent. If the placeholder were not found, replace would throw
        // std::out_of_range.
        const std::string placeholder = std::string(1, '\x0A') + "macro text";
        record.replace(record.find(placeholder), placeholder.size(), Bytes().Str(entry.macro).str());
        b.Raw(record);
    }
    return DocumentBytes({FolderNode(b)});
}

class CommandLineFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        if (g_tagMap.empty())
            BuildTagMaps();
        // The template outlives the single test: it is created and registered with theApp once per
        // process, and later tests find the pointer set.
        if (!s_template) {
            s_template = CreateOrbKeysDocTemplate();
            theApp.AddDocTemplate(s_template);
        }
        ASSERT_TRUE(CreateFrame());
        m_desktop = std::make_unique<FakeDesktop>();
        m_target = CreatePlainWindow("OrbCommandLineTarget");
        m_desktop->foreground = m_target;
        g_commandLineParamCount = 0;
    }

    void TearDown() override
    {
        s_template->CloseAllDocuments(TRUE);
        m_desktop.reset();
        DestroyWindow(m_target);
        for (const std::string& path : m_files)
            DeleteFileA(path.c_str());
        FrameFixture::TearDown();
    }

    // Writes a document of the items into the temporary folder (or `folder`) and returns its path.
    std::string WriteDocument(const std::string& name, const std::vector<MacroEntry>& items, std::string folder = "")
    {
        // The name is appended without a separator, so a folder passed in must end with a
        // backslash, as the path from GetTempPathA does.
        if (folder.empty()) {
            char temp[MAX_PATH];
            GetTempPathA(MAX_PATH, temp);
            folder = temp;
        }
        std::string path = folder + name;
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before its path is handed out.
        std::ofstream(path, std::ios::binary) << DocumentOf(items);
        m_files.push_back(path);
        return path;
    }

    std::vector<std::string> OpenTitles() const
    {
        std::vector<std::string> titles;
        for (POSITION pos = s_template->GetFirstDocPosition(); pos;)
            titles.push_back(s_template->GetNextDoc(pos)->GetTitle().GetString());
        return titles;
    }

    std::string Typed() const { return m_desktop->Typed(); }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const FakeMessageBox& box : m_desktop->messages)
            texts.push_back(box.text);
        return texts;
    }

    static inline CDocTemplate* s_template = nullptr;
    std::unique_ptr<FakeDesktop> m_desktop;
    HWND m_target = nullptr;
    std::vector<std::string> m_files;
};
