// The document's own commands.

#include "model/OrbKeysDoc.h"

#include "fw/CDocTemplate.h"
#include "fw/CView.h"
#include "fw/FwPrompt.h"
#include "fw/ViewEdits.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace {

// DispatchCommand looks here before the framework or a view gets a command. Two ids share the
// QuickList wizard handler, and the template entry adds an update handler, so its enabled state
// follows what the item list shows.
const CommandEntry<COrbKeysDoc> kDocumentCommands[] = {
    {.first = ID_FILE_CLOSE_ALL, .onCommand = &COrbKeysDoc::OnCloseAll},
    {.first = ID_FILE_MERGE, .onCommand = &COrbKeysDoc::OnFileMerge},
    {.first = ID_EDIT_SEARCH, .onCommand = &COrbKeysDoc::OnSearch},
    {.first = ID_TOOLS_MACRO_WIZARD, .onCommand = &COrbKeysDoc::OnMacroWizard},
    {.first = ID_QUICKLIST_WIZARD, .onCommand = &COrbKeysDoc::OnQuickListWizard},
    {.first = ID_QUICKLIST_WIZARD_2, .onCommand = &COrbKeysDoc::OnQuickListWizard},
    {.first = ID_TOOLS_MACRO_TEMPLATE, .onCommand = &COrbKeysDoc::OnCreateItemTemplate,
     .onUpdate = &COrbKeysDoc::OnUpdateNeedsFolder},
};

CString FileNameOf(const CString& path)
{
    // ReverseFind gives -1 for a missing separator, so the larger result is the last separator of
    // either kind. For "C:\a/b.ujd" that is max(2, 4) = 4 and the name is "b.ujd"; with neither,
    // Mid(0) returns the whole text.
    int slash = (std::max)(path.ReverseFind('\\'), path.ReverseFind('/'));
    return path.Mid(slash + 1);
}

} // namespace

// Commands and queries for their state take the same route: this table, the base class, then
// particular views. The ui argument is passed on unchanged, which OnUpdateNeedsFolder relies on
// when it asks about another command.
BOOL COrbKeysDoc::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kDocumentCommands, id, ui) || CDocument::OnCmdMsg(id, ui))
        return TRUE;
    // Add Macro, Create Macro from Template, the folder's QuickList and Choose Columns work from
    // every view of the document: the item list (a later view) carries them out.
    if (id == ID_INSERT_MACRO || id == ID_QUICKLIST_FROM_FOLDER || id == ID_INSERT_FROM_TEMPLATE ||
        id == ID_VIEW_CHOOSE_COLUMNS) {
        // Skipping the first view prevents an endless loop: it would hand the command back to this
        // method, which would offer it to that view again.
        POSITION at = GetFirstViewPosition();
        if (at)
            GetNextView(at);   // the folder tree passes such commands on to the document
        while (at) {
            CView* view = GetNextView(at);
            if (view && view->OnCmdMsg(id, ui))
                return TRUE;
        }
        return FALSE;
    }
    // Create Folder and Create Subfolder work from every view of the document: the folder-tree
    // view (the first) carries them out.
    if (id != ID_INSERT_FOLDER && id != ID_INSERT_SUBFOLDER)
        return FALSE;
    // A document without views has no tree to ask, so the command counts as not handled.
    POSITION pos = GetFirstViewPosition();
    CView* tree = pos ? GetNextView(pos) : nullptr;
    return tree && tree->OnCmdMsg(id, ui);
}

// TRUE means that closing may go on, not that anything was saved; FALSE keeps the document open.
BOOL COrbKeysDoc::SaveModified()
{
    // This must come before the IsModified test, so that a change it brings in from a view still
    // leads to the question.
    CommitViewEdits(*this);
    if (!IsModified())
        return TRUE;
    CString text;
    text.Format("Save changes to %s?",
                static_cast<LPCSTR>(GetPathName().IsEmpty() ? GetTitle() : FileNameOf(GetPathName())));
    int answer = g_prompts.messageBox(g_mainFrame.window, text, kProgramCaption, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDCANCEL)
        return FALSE;
    // Declining leaves the modified flag set and lets the caller close without writing.
    if (answer == IDNO)
        return TRUE;
    // A save that fails or is cancelled must not let the document close, so its result decides.
    return DoFileSave();
}

// Closing may delete documents, so the walk goes over a copy of the template's list.
void COrbKeysDoc::OnCloseAll()
{
    CDocTemplate* docTemplate = GetDocTemplate();
    if (!docTemplate)
        return;
    std::vector<CDocument*> documents;
    for (POSITION pos = docTemplate->GetFirstDocPosition(); pos;)
        documents.push_back(docTemplate->GetNextDoc(pos));
    for (CDocument* document : documents) {
        // A refusal ends the whole walk. With three documents and Cancel on the second, the first
        // is already closed while the second and third stay open.
        if (!document->SaveModified())
            return;
        // This may delete the very document whose method is running, so the loop uses only its
        // local list from here on, never a member.
        document->OnCloseDocument();
    }
}

void (*g_searchDialog)(COrbKeysDoc& opener) = nullptr;

void COrbKeysDoc::OnSearch()
{
    // The state changes even when no dialog is set, and it returns to StateActive whatever it was
    // before.
    ChangeAppState(StateDialog);
    if (g_searchDialog)
        g_searchDialog(*this);
    ChangeAppState(StateActive);
}

void (*g_macroWizard)() = nullptr;

void COrbKeysDoc::OnMacroWizard()
{
    ChangeAppState(StateDialog);
    if (g_macroWizard)
        g_macroWizard();
    ChangeAppState(StateActive);
}

void (*g_quickListWizard)() = nullptr;

void COrbKeysDoc::OnQuickListWizard()
{
    if (g_quickListWizard)
        g_quickListWizard();
}

INT_PTR (*g_itemTemplateSheet)(CItem* item) = nullptr;

void COrbKeysDoc::OnCreateItemTemplate()
{
    // Tested before the state changes and the item is made, so this exit has nothing to undo.
    if (!g_itemTemplateSheet)
        return;
    ChangeAppState(StateDialog);
    // This method owns the item while the sheet is up. On IDOK the pointer passes to
    // ItemTemplateList, which must then keep it alive; any other result deletes it here.
    auto* item = new CItem;
    item->SetTemplate(1);
    if (g_itemTemplateSheet(item) == IDOK)
        ItemTemplateList.AddTail(item);
    else
        delete item;
    ChangeAppState(StateActive);
}

// Enabled while the item list shows a folder, as Add Macro is: the item list answers for both.
void COrbKeysDoc::OnUpdateNeedsFolder(CCmdUI* ui)
{
    // A temporary CCmdUI collects the answer for Add Macro, so the query does not touch the
    // caller's ui. If no view answers, or m_enabled is not 1, the command is disabled.
    CCmdUI addMacro(ID_INSERT_MACRO);
    if (OnCmdMsg(ID_INSERT_MACRO, &addMacro))
        ui->Enable(addMacro.m_enabled == 1);
    else
        ui->Enable(FALSE);
}

void COrbKeysDoc::OnFileMerge()
{
    // The dialog reads this buffer as the initial file name as well as writing its result there,
    // so it must start as an empty string.
    char path[MAX_PATH] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_mainFrame.window;
    dialog.lpstrFilter = "ORB Keys Files (*.ujd)\0*.ujd\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (GetOpenFileNameA(&dialog))
        MergeFile(path);
}

void COrbKeysDoc::OnFileSaveAs()
{
    char path[MAX_PATH] = "*.ujd";
    // g_lastDirectory holds the full path of the last chosen file, not a folder. "C:\Docs\a.ujd"
    // has its last backslash at 7, so Left(7) gives "C:\Docs".
    int slash = g_lastDirectory.ReverseFind('\\');
    CString folder = slash >= 0 ? g_lastDirectory.Left(slash) : CString();
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = g_mainFrame.window;
    dialog.lpstrFilter = "ORB Keys Files (*.ujd)\0*.ujd\0All Files (*.*)\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    // The dialog gets a pointer into folder, so that string must outlive the call. Null leaves the
    // choice of starting folder to the system.
    dialog.lpstrInitialDir = folder.IsEmpty() ? nullptr : static_cast<LPCSTR>(folder);
    dialog.lpstrDefExt = "ujd";
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameA(&dialog))
        return;
    // Stored before saving, so the next dialog starts in this folder even if DoSave fails.
    g_lastDirectory = path;
    DoSave(path, TRUE);
}
