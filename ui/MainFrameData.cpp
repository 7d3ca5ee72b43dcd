// File > Data: the settings file's export and import, and the text export of the active document.

#include "ui/MainFrame.h"

#include "engine/HookLibrary.h"
#include "model/OrbKeysDoc.h"
#include "model/SettingsFile.h"
#include "model/TextExport.h"
#include "platform/Seams.h"
#include "ui/LeftView.h"
#include "ui/OrbKeysView.h"

#include <string>

namespace {

// The import's outside effects on the real frame. The registry editor runs while the thread
// waits without dispatching messages, so nothing of ours can act on half-imported values; the
// hook library is off meanwhile, so no key waits on a window that cannot answer.
class FrameSettingsImportHost : public SettingsImportHost {
public:
    explicit FrameSettingsImportHost(HWND frame) : m_frame(frame) {}

    void EnableHook(int on) override { ::EnableHook(on); }
    void Repaint() override { RedrawWindow(m_frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); }

    BOOL RunRegistryEditor(const CString& commandLine) override
    {
        std::string line(commandLine.GetString());   // CreateProcess may write into it
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        if (!g_tagSystem.createProcess(nullptr, line.data(), 0, &startup, &process))
            return FALSE;
        WaitForSingleObject(process.hProcess, INFINITE);
        g_tagSystem.closeHandle(process.hThread);
        g_tagSystem.closeHandle(process.hProcess);
        return TRUE;
    }

    // Every open item list takes its columns from the registry again, keeping its sort order.
    void RefreshItemLists() override { COrbKeysView::RebuildAllLists(); }

private:
    HWND m_frame;
};

} // namespace

void CMainFrame::OnExportOptions()
{
    ExportSettingsWithMessage(m_hWnd, GetSettingsFilePath());
}

void CMainFrame::OnImportOptions()
{
    CString path;
    if (!g_settingsFilePrompts.chooseSettingsFile(m_hWnd, path))
        return;
    FrameSettingsImportHost host(m_hWnd);
    ImportSettingsFile(host, path);
}

void CMainFrame::OnExportText()
{
    auto* document = dynamic_cast<COrbKeysDoc*>(GetActiveDocument());
    auto* tree = document ? dynamic_cast<CLeftView*>(document->GetFolderTreeView()) : nullptr;
    // Protected folders are written out only after their passwords.
    if (tree && !tree->MayWriteOut(tree->GetTree().GetRootItem(), TRUE))
        return;
    ExportDocumentText(m_hWnd, document ? document->GetFolderTree() : nullptr);
}
