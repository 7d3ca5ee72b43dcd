/*
 * Runs the text export and the macro import without dialogs, a real shell or a document window.
 * Static hooks stand in for the field prompt, the file prompt and the shell call; what they answer
 * and what they record sits in static members that SetUp puts back before a test. Export hands the
 * tree straight to the writer and returns the bytes of the file, while Import saves the bytes,
 * points the scripted file prompt at them and runs the import command against a host that counts
 * the calls made on it.
 */
#pragma once
// Documents in memory with a folder tree, the export's and import's prompts scripted, and a
// host that records what the import asks of the document window.

#include "fw/CStdioFile.h"
#include "model/MacroImport.h"
#include "model/MacroImportReader.h"
#include "model/TextExport.h"
#include "platform/AppState.h"
#include "tests/documents/DocumentFixture.h"

#include <string>
#include <vector>

struct ShellCall {
    std::string verb;
    std::string file;
    int show = 0;
};

class RecordingImportHost : public MacroImportHost {
public:
    // Keeps a reference, so the document must outlive the host.
    RecordingImportHost(COrbKeysDoc& document) : m_document(document) {}
    COrbKeysDoc& Document() override { return m_document; }
    FolderTree& Tree() override { return *m_document.GetFolderTree(); }
    HWND Owner() override { return nullptr; }
    void EnsureVisible(HTREEITEM) override { ++visibleCalls; }
    void RedrawTree() override { ++redraws; }
    void UpdatePreviewPane() override { ++previewUpdates; }
    void ShowFolderItems(CFolder* folder) override { shownFolder = folder; }
    void RefreshList() override { ++listRefreshes; }

    int visibleCalls = 0;
    int redraws = 0;
    int previewUpdates = 0;
    int listRefreshes = 0;
    // Holds the folder of the last call only; null also when the import never asked for one.
    CFolder* shownFolder = nullptr;

private:
    COrbKeysDoc& m_document;
};

class TextExportTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The reset comes before the two assignments to g_textExportPrompts below, which it would
        // otherwise undo.
        ResetTextExportPrompts();
        s_fields = ExportAllFields;
        s_fieldsAsked = 0;
        s_importPath.clear();
        // Still -1 after a test means that the file prompt was never reached.
        s_stateWhileAsking = -1;
        s_shellCalls.clear();
        s_shellResult = 42;
        g_textExportPrompts.chooseFields = &ChooseFields;
        g_textExportPrompts.chooseImportFile = &ChooseImportFile;
        g_system.shellExecute = &ShellExecute;
        g_appState = StateActive;
    }

    void TearDown() override
    {
        ResetTextExportPrompts();
        DocumentTest::TearDown();
    }

    // The tree's folders with their items, and a file written from the tree by the writer.
    static std::string Export(COrbKeysDoc& document, HTREEITEM first, UINT fields, bool siblings = false)
    {
        CString path = s_temp.Path("written.txt");
        {
            // Text mode writes a CR before each LF, so a CRLF inside a macro reaches the disk as
            // CR CR LF.
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
            if (siblings)
                ExportSiblings(Tree(document), first, file, "", fields);
            else
                ExportFolderSubtree(Tree(document), first, file, "", fields);
            // The buffered text must be on disk before ReadFileBytes opens the same path.
            file.Close();
        }
        return ReadFileBytes(path);
    }

    // Imports the bytes below the start node through the real command road.
    static void Import(RecordingImportHost& host, HTREEITEM start, const std::string& bytes)
    {
        CString path = s_temp.Path("import.txt");
        WriteFileBytes(path, bytes);
        // Has to be set before ImportMacros, because ChooseImportFile answers Cancel while it is
        // empty.
        s_importPath = path.GetString();
        ImportMacros(host, start);
    }

    static CItem* Item(COrbKeysDoc& document, CFolder& folder, const char* name, const char* shortcut = "",
                       DWORD key = 0, const char* description = "", const char* macro = "")
    {
        CItem* item = AddItem(document, folder, shortcut, name);
        item->m_description = description;
        item->m_macro = macro;
        // Key 0 means no hotkey, and SetItemKeyShortcut is then not called at all.
        if (key)
            SetItemKeyShortcut(item, key);
        return item;
    }

    static BOOL ChooseFields(UINT& fields)
    {
        ++s_fieldsAsked;
        fields = s_fields;
        return s_fields != 0;
    }

    static BOOL ChooseImportFile(HWND, CString& path)
    {
        // Taken before the Cancel check, so a cancelled import records the state too.
        s_stateWhileAsking = g_appState;
        if (s_importPath.empty())
            return FALSE;
        path = s_importPath.c_str();
        return TRUE;
    }

    static HINSTANCE ShellExecute(HWND, const char* verb, const char* file, const char*, const char*, int show)
    {
        s_shellCalls.push_back({verb, file, show});
        // ShellExecute's HINSTANCE is really a number, hence the cast from a plain integer.
        return reinterpret_cast<HINSTANCE>(s_shellResult);
    }

    static inline TempFolder s_temp;
    static inline UINT s_fields = ExportAllFields;   // 0 answers Cancel
    static inline int s_fieldsAsked = 0;
    static inline std::string s_importPath;          // empty answers Cancel
    static inline int s_stateWhileAsking = -1;
    static inline std::vector<ShellCall> s_shellCalls;
    static inline INT_PTR s_shellResult = 42;        // above 32: a program opened the file
};
