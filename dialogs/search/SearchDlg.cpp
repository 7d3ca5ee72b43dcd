/*
 * Searches the open documents for items that match the typed criteria and lists them, one row per
 * item. Each row carries its CItem pointer, and exporting, creating a document, copying and
 * displaying all get their items back from the rows. The criteria live in members that match the
 * controls only after an exchange, so the handlers call UpdateData or ShowCriteria around their
 * work. The documents are reached through the template of m_openerDocument; without it nothing is
 * searched. The drop-down histories are read from the profile at the start and written back when
 * the window is destroyed.
 */
#include "dialogs/search/SearchDlg.h"

#include "dialogs/search/SearchResultFiles.h"
#include "fw/CDocTemplate.h"
#include "fw/CFile.h"
#include "fw/CFileException.h"
#include "fw/CProfile.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "kit/CPopupMenu.h"
#include "kit/ListViewCells.h"
#include "model/ClipboardRecords.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "platform/HelpSeam.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commctrl.h>
#include <commdlg.h>

#include <string>

namespace {

constexpr char kSearchTopic[] = "::/Searchdialog.htm";
constexpr char kHistorySection[] = "Search";
constexpr char kCriteriaFilter[] = "Search Criteria (*.cri)|*.cri||";
constexpr char kDocumentFilter[] = "ORB Keys Files(*.ujd)|*.ujd|";

struct HistoryBox {
    int id;
    const char* entry;
};
// LoadHistory and SaveHistory both walk this table, so a box added here is read and saved under
// the same entry.
const HistoryBox kHistoryBoxes[] = {
    {IDC_SEARCH_TEXT, "Text"},
    {IDC_SEARCH_TEXT_SHORTCUT, "TextShortcut"},
    {IDC_SEARCH_KEY_SHORTCUT, "KeyShortcut"},
};

BOOL ChooseFileWithSystemDialog(HWND owner, BOOL save, const char* filter, const char* defaultExtension, CString& path)
{
    // The filter's "|" separators become the NULs the dialog reads.
    std::string filters(filter);
    // "Name|*.x|" becomes "Name", NUL, "*.x", NUL: pairs of a label and its pattern.
    for (char& c : filters) {
        if (c == '|')
            c = '\0';
    }
    // The dialog reads on until it meets an empty string. This NUL and the string's own terminator
    // end the list even if a filter has no closing "|".
    filters.push_back('\0');
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filters.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrDefExt = defaultExtension;
    dialog.Flags = OFN_HIDEREADONLY | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    // Cancelling and failing look the same to the caller: FALSE, with `path` left as it was.
    if (!(save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog)))
        return FALSE;
    path = file;
    return TRUE;
}

std::vector<CString> ComboEntries(HWND combo)
{
    std::vector<CString> entries;
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        int length = static_cast<int>(SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
        // The extra character is for the NUL that CB_GETLBTEXT writes after the text; an error
        // length of -1 counts as 0.
        std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        entries.push_back(CString(text.c_str()));
    }
    return entries;
}

CItem* ItemOfRow(HWND list, int row)
{
    return reinterpret_cast<CItem*>(GetListRowParam(list, row));
}

// Tells whether `item` belongs to this document. The item itself is read here, so it must still
// exist.
bool IndexHolds(const COrbKeysDoc& document, const CItem* item)
{
    // The bucket pointer comes from the item and may belong to another document's index, so the
    // index must confirm it before the cast and the lookup below.
    const ItemIndex* index = document.m_itemIndex;
    if (!index || !index->HoldsBucket(item->m_indexBucket))
        return false;
    // Finding the id is not enough: the entry under it must be this very object.
    return static_cast<const ItemBucket*>(item->m_indexBucket)->Lookup(static_cast<DWORD>(item->m_id)) == item;
}

// The client size at the last WM_SIZE, the same for every search dialog: the first WM_SIZE comes
// while the dialog is being created, before its list, and sets it to the size the list was laid
// out in.
SIZE g_lastSearchClientSize = {0, 0};

} // namespace

CSearchDlg::CSearchDlg(CWnd* parent, ShowItem showItem)
    : CHelpDialog(IDD_SEARCH, parent), m_chooseFile(&ChooseFileWithSystemDialog), m_showItem(showItem)
{
}

// Copies the members, not the controls. A caller that wants what is on the screen must call
// UpdateData(TRUE) first; OnDisplay works with the values of the last exchange.
SearchCriteria CSearchDlg::Criteria() const
{
    return {m_text, m_lookIn, m_textShortcut, m_keyShortcut, m_lookInAll};
}

void CSearchDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_SEARCH_LOOK_IN_ALL, m_lookInAll);
    DDX_CBString(dx, IDC_SEARCH_TEXT, m_text);
    DDX_CBString(dx, IDC_SEARCH_TEXT_SHORTCUT, m_textShortcut);
    DDX_CBString(dx, IDC_SEARCH_KEY_SHORTCUT, m_keyShortcut);
    DDX_CBString(dx, IDC_SEARCH_LOOK_IN, m_lookIn);
}

void CSearchDlg::Enable(int id, bool enable) const
{
    ::EnableWindow(Control(id), enable ? TRUE : FALSE);
}

BOOL CSearchDlg::OnInitDialog()
{
    CHelpDialog::OnInitDialog();
    Animate_Open(Control(IDC_SEARCH_ANIMATION), MAKEINTRESOURCEA(IDR_SEARCH_VIDEO));
    Enable(IDC_SEARCH_STOP, false);
    Enable(IDC_SEARCH_CREATE, false);
    Enable(IDC_SEARCH_EXPORT, false);

    HWND list = Control(IDC_SEARCH_RESULTS);
    // The same flag is passed as mask and value, so the list's other extended styles stay as they
    // are.
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kSearchColumns; ++column) {
        LVCOLUMNA entry = {};
        entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        entry.fmt = LVCFMT_LEFT;
        entry.cx = kSearchColumnWidth;
        entry.pszText = const_cast<char*>(kSearchColumnTitles[column]);
        ListView_InsertColumn(list, column, &entry);
    }

    HWND lookIn = Control(IDC_SEARCH_LOOK_IN);
    CDocTemplate* docTemplate = m_openerDocument ? m_openerDocument->GetDocTemplate() : nullptr;
    if (docTemplate) {
        // GetNextDoc moves `at` on and makes it null after the last document, which ends the loop.
        for (POSITION at = docTemplate->GetFirstDocPosition(); at;) {
            CDocument* document = docTemplate->GetNextDoc(at);
            ::SendMessageA(lookIn, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(document->GetTitle().GetString()));
        }
    }
    if (m_openerDocument) {
        // The search starts after the first entry and wraps around to it.
        LRESULT found = ::SendMessageA(lookIn, CB_FINDSTRING, 0,
                                     reinterpret_cast<LPARAM>(m_openerDocument->GetTitle().GetString()));
        if (found != CB_ERR)
            ::SendMessageA(lookIn, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    }
    LoadHistory();
    return TRUE;
}

BOOL CSearchDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Controls send their window in lParam. Their notifications other than clicks, such as a
    // changed combo text, go to the base class. Menu commands have no window there and pass on to
    // the switch, which is how "Copy" and "Display" arrive.
    if (lParam && code != BN_CLICKED)
        return CHelpDialog::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_SEARCH_LOOK_IN_ALL: OnLookInAll(); return TRUE;
    case IDC_SEARCH_STOP: OnStop(); return TRUE;
    case IDC_SEARCH_NEW: OnNewSearch(); return TRUE;
    case IDC_SEARCH_SAVE_CRITERIA: OnSaveCriteria(); return TRUE;
    case IDC_SEARCH_LOAD_CRITERIA: OnLoadCriteria(); return TRUE;
    case IDC_SEARCH_EXPORT: OnExportResults(); return TRUE;
    case IDC_SEARCH_CREATE: OnCreateDocument(); return TRUE;
    case ID_EDIT_COPY: OnCopy(); return TRUE;
    case ID_SEARCH_DISPLAY: OnDisplay(); return TRUE;
    default: return CHelpDialog::OnCommand(wParam, lParam);
    }
}

// Enter and "Find Now" (the default button) search; the dialog stays open.
void CSearchDlg::OnOK()
{
    OnFindNow();
}

// One search from start to end: take over the criteria, lock the buttons, empty the list, add the
// criteria to the histories, fill the list, and let OnStop unlock everything again.
void CSearchDlg::OnFindNow()
{
    if (!UpdateData(TRUE))
        return;
    Animate_Play(Control(IDC_SEARCH_ANIMATION), 0, -1, -1);
    // Stop has to be enabled before it is given the focus below, as a disabled window can't take
    // it. The focus has to move because the button that held it may be among those switched off
    // next.
    Enable(IDC_SEARCH_STOP, true);
    for (int id : {IDOK, IDC_SEARCH_CREATE, IDCANCEL, IDC_SEARCH_EXPORT, IDC_SEARCH_NEW})
        Enable(id, false);
    ::SetFocus(Control(IDC_SEARCH_STOP));
    ListView_DeleteAllItems(Control(IDC_SEARCH_RESULTS));

    const std::pair<int, const CString*> criteria[] = {
        {IDC_SEARCH_TEXT, &m_text}, {IDC_SEARCH_TEXT_SHORTCUT, &m_textShortcut}, {IDC_SEARCH_KEY_SHORTCUT, &m_keyShortcut}};
    for (const auto& [id, value] : criteria) {
        // ShouldAddToHistory decides from the entries already in the box. Position 0 puts the new
        // one at the top, and CB_INSERTSTRING, unlike CB_ADDSTRING, never sorts it elsewhere.
        if (ShouldAddToHistory(ComboEntries(Control(id)), *value))
            ::SendMessageA(Control(id), CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(value->GetString()));
    }
    SearchDocuments();
    // OnStop is also the normal end of a search: without this call "Find Now" and Cancel would
    // stay disabled.
    OnStop();
}

// The search runs to its end without pumping messages, so Stop only ever sees a finished search.
void CSearchDlg::OnStop()
{
    Animate_Stop(Control(IDC_SEARCH_ANIMATION));
    Enable(IDC_SEARCH_STOP, false);
    for (int id : {IDOK, IDCANCEL, IDC_SEARCH_NEW})
        Enable(id, true);
    // Creating a document and exporting work on the rows, so both buttons stay off after a search
    // without results.
    bool rows = ListView_GetItemCount(Control(IDC_SEARCH_RESULTS)) > 0;
    Enable(IDC_SEARCH_CREATE, rows);
    Enable(IDC_SEARCH_EXPORT, rows);
    // Switching Stop off can leave the focus on a disabled button or nowhere, and the keyboard
    // would then reach no control. "Find Now" takes it, having been enabled above.
    if (::GetFocus() == nullptr || !::IsWindowEnabled(::GetFocus()))
        ::SetFocus(Control(IDOK));
}

void CSearchDlg::SearchDocuments()
{
    CDocTemplate* docTemplate = m_openerDocument ? m_openerDocument->GetDocTemplate() : nullptr;
    if (!docTemplate)
        return;
    SearchCriteria criteria = Criteria();
    for (POSITION at = docTemplate->GetFirstDocPosition(); at;) {
        // The cast is unchecked and relies on this template holding only COrbKeysDoc documents.
        auto* document = static_cast<COrbKeysDoc*>(docTemplate->GetNextDoc(at));
        // The title decides whether a document takes part; OnDisplay applies the same test when it
        // looks for the owner of a row.
        if (document && DocumentIsSearched(document->GetTitle(), criteria))
            SearchDocument(*document);
    }
}

void CSearchDlg::SearchDocument(COrbKeysDoc& document)
{
    // A document without an index adds no rows.
    if (!document.m_itemIndex)
        return;
    for (CItem* item : SearchItemIndex(*document.m_itemIndex, Criteria()))
        AddResultRow(item);
}

void CSearchDlg::AddResultRow(CItem* item)
{
    HWND list = Control(IDC_SEARCH_RESULTS);
    // The entry and the column calls point straight into these strings, so they must live until
    // the last column is set.
    auto cells = SearchResultCells(*item);
    LVITEMA entry = {};
    entry.mask = LVIF_TEXT | LVIF_PARAM;
    entry.iItem = ListView_GetItemCount(list);
    entry.pszText = const_cast<char*>(cells[0].GetString());
    // This pointer is the row's only link to its item. The row doesn't own it, and ItemOfRow casts
    // it back.
    entry.lParam = reinterpret_cast<LPARAM>(item);
    // The list keeps its rows sorted by name: the row goes where the control puts it.
    int row = ListView_InsertItem(list, &entry);
    if (row < 0)
        return;
    for (int column = 1; column < kSearchColumns; ++column)
        ListView_SetItemText(list, row, column, const_cast<char*>(cells[static_cast<size_t>(column)].GetString()));
}

// Every row's item in the order shown, whether selected or not; used for exporting and for
// creating a document.
std::vector<CItem*> CSearchDlg::ResultItems() const
{
    std::vector<CItem*> items;
    HWND list = Control(IDC_SEARCH_RESULTS);
    int count = ListView_GetItemCount(list);
    for (int row = 0; row < count; ++row) {
        if (CItem* item = ItemOfRow(list, row))
            items.push_back(item);
    }
    return items;
}

std::vector<CItem*> CSearchDlg::SelectedItems() const
{
    std::vector<CItem*> items;
    HWND list = Control(IDC_SEARCH_RESULTS);
    // The search begins after the given row, so -1 includes row 0 and passing `row` moves on to
    // the next selected one.
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED)) {
        if (CItem* item = ItemOfRow(list, row))
            items.push_back(item);
    }
    return items;
}

void CSearchDlg::OnNewSearch()
{
    // Only the members are emptied here; ShowCriteria at the end carries that to the boxes.
    // m_lookIn and m_lookInAll keep their values, and the drop-down histories keep their entries.
    m_text.Empty();
    m_textShortcut.Empty();
    m_keyShortcut.Empty();
    ListView_DeleteAllItems(Control(IDC_SEARCH_RESULTS));
    Enable(IDC_SEARCH_STOP, false);
    for (int id : {IDOK, IDCANCEL, IDC_SEARCH_NEW})
        Enable(id, true);
    Enable(IDC_SEARCH_CREATE, false);
    Enable(IDC_SEARCH_EXPORT, false);
    ::SetFocus(Control(IDC_SEARCH_TEXT));
    ShowCriteria();
}

// The members into the controls. An empty criterion shows an empty box: every entry begins with
// "", so the exchange alone would show the first one of the history.
void CSearchDlg::ShowCriteria()
{
    UpdateData(FALSE);
    const std::pair<int, const CString*> boxes[] = {{IDC_SEARCH_TEXT, &m_text},
                                                    {IDC_SEARCH_TEXT_SHORTCUT, &m_textShortcut},
                                                    {IDC_SEARCH_KEY_SHORTCUT, &m_keyShortcut},
                                                    {IDC_SEARCH_LOOK_IN, &m_lookIn}};
    for (const auto& [id, value] : boxes) {
        // A box with text was already set by the exchange; only the empty ones need their
        // selection and text cleared.
        if (!value->IsEmpty())
            continue;
        ::SendMessageA(Control(id), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ::SetWindowTextA(Control(id), "");
    }
}

void CSearchDlg::OnLookInAll()
{
    if (!UpdateData(TRUE))
        return;
    // The choice of one document has no use while all are searched. The exchange above must come
    // first, as it brings the new tick into m_lookInAll.
    Enable(IDC_SEARCH_LOOK_IN, m_lookInAll == 0);
}

int CSearchDlg::Message(const char* text)
{
    return g_prompts.messageBox(m_hWnd, text, kProgramCaption, MB_OK);
}

void CSearchDlg::OnSaveCriteria()
{
    if (!UpdateData(TRUE))
        return;
    CString path;
    // Cancelling ends the command without a message.
    if (!m_chooseFile(m_hWnd, TRUE, kCriteriaFilter, "cri", path))
        return;
    CString text = FormatCriteriaFile(Criteria());
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
        Message("Can't create file.");
        return;
    }
    try {
        file.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
        // Close is inside the try, so an error it throws is reported like a failed write.
        file.Close();
    } catch (const CException&) {
        file.Abort();
        Message("Can't write to file.");
    }
}

void CSearchDlg::OnLoadCriteria()
{
    CString path;
    if (!m_chooseFile(m_hWnd, FALSE, kCriteriaFilter, "cri", path))
        return;
    CFile file;
    // Other programs can't write to the file while it is being read, so the length taken below
    // stays valid for the read.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        Message("Can't open file.");
        return;
    }
    // The whole file is read and checked before anything changes: a damaged or foreign file
    // leaves the criteria as they were.
    std::vector<BYTE> bytes;
    try {
        ULONGLONG length = file.GetLength();
        // The length is checked before the buffer gets its size, so a huge file chosen by mistake
        // is refused without being loaded.
        if (length > static_cast<ULONGLONG>(kCriteriaFileMaxBytes)) {
            file.Abort();
            Message("Can't read file. It is not a search criteria file.");
            return;
        }
        bytes.resize(static_cast<size_t>(length));
        // A short read is turned into an exception so that it ends in the same handler as a real
        // read error. An empty file skips the read and is left for ParseCriteriaFile to judge.
        if (!bytes.empty() && file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
            throw CFileException(CFileException::endOfFile, 0, path);
        file.Close();
    } catch (const CException&) {
        file.Abort();
        Message("Can't read file.");
        return;
    }
    // Parsing goes into a local object, and the members are assigned only once it has succeeded.
    SearchCriteria criteria;
    if (!ParseCriteriaFile(bytes, criteria)) {
        Message("Can't read file. It is not a search criteria file.");
        return;
    }
    m_text = criteria.text;
    m_lookIn = criteria.lookIn;
    m_textShortcut = criteria.textShortcut;
    m_keyShortcut = criteria.keyShortcut;
    m_lookInAll = criteria.lookInAll;
    // Setting the check box from code sends no click, so OnLookInAll doesn't run and the box has
    // to be enabled or disabled here.
    Enable(IDC_SEARCH_LOOK_IN, m_lookInAll == 0);
    ShowCriteria();
}

void CSearchDlg::OnExportResults()
{
    ExportSearchResults(m_hWnd, ResultItems());
}

void CSearchDlg::OnCreateDocument()
{
    // The new document gets all rows of the list, not just the selected ones.
    std::vector<CItem*> items = ResultItems();
    if (items.empty())
        return;
    CString path;
    if (!m_chooseFile(m_hWnd, TRUE, kDocumentFilter, "ujd", path))
        return;
    if (!WriteSearchResultsDocument(path, items))
        Message("Can't create file.");
}

void CSearchDlg::OnCopy()
{
    // Unlike exporting and creating, copying takes only the selected rows.
    std::vector<CItem*> items = SelectedItems();
    if (items.empty())
        return;
    HGLOBAL block = WriteItemBlock(items);
    // Without a block the clipboard is not touched from here.
    if (block)
        PutClipboardBlock(m_hWnd, GetItemClipboardFormat(), block);
}

// Shows the item of the marked row in the document that owns it, then closes the dialog.
void CSearchDlg::OnDisplay()
{
    HWND list = Control(IDC_SEARCH_RESULTS);
    // The mark can stay on a row that is no longer selected, hence the check of its state. With
    // several rows selected, the one with the mark is displayed.
    int row = ListView_GetSelectionMark(list);
    if (row < 0 || !(ListView_GetItemState(list, row, LVIS_SELECTED) & LVIS_SELECTED))
        return;
    CItem* item = ItemOfRow(list, row);
    CDocTemplate* docTemplate = m_openerDocument ? m_openerDocument->GetDocTemplate() : nullptr;
    if (!item || !docTemplate)
        return;
    SearchCriteria criteria = Criteria();
    for (POSITION at = docTemplate->GetFirstDocPosition(); at;) {
        auto* document = static_cast<COrbKeysDoc*>(docTemplate->GetNextDoc(at));
        // A row knows its item but not its document, so each searched document is asked whether
        // its index holds the item. The first that does ends the loop.
        if (!document || !DocumentIsSearched(document->GetTitle(), criteria) || !IndexHolds(*document, item))
            continue;
        if (m_showItem)
            m_showItem(*document, item);
        // The dialog closes even if no m_showItem callback was given.
        EndDialog(IDCANCEL);
        return;
    }
}

BOOL CSearchDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_SEARCH_RESULTS) {
        if (header->code == NM_RCLICK) {
            OnListRightClick();
            return TRUE;
        }
        if (header->code == NM_DBLCLK) {
            // A double click beside the rows is reported too, so something must be selected before
            // OnDisplay is called.
            if (ListView_GetSelectedCount(Control(IDC_SEARCH_RESULTS)) > 0)
                OnDisplay();
            return TRUE;
        }
    }
    return CHelpDialog::OnNotify(wParam, lParam, result);
}

void CSearchDlg::OnListRightClick()
{
    if (ListView_GetSelectedCount(Control(IDC_SEARCH_RESULTS)) == 0)
        return;
    // "&Copy" and "Display" come back as the dialog's commands.
    CPopupMenu::OpenCommandsAtCursor(IDR_SEARCH_RESULT_MENU, m_hWnd);
}

LRESULT CSearchDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // At WM_DESTROY the child windows still exist, so the combo boxes can still be read. Saving
    // any later would find them gone.
    if (message == WM_SIZE)
        OnSize(LOWORD(lParam), HIWORD(lParam));
    else if (message == WM_DESTROY)
        SaveHistory();
    return CHelpDialog::WindowProc(message, wParam, lParam);
}

// The result list grows and shrinks with the dialog; the other controls stay where they are.
void CSearchDlg::OnSize(int width, int height)
{
    HWND list = Control(IDC_SEARCH_RESULTS);
    if (list) {
        RECT rect = {};
        ::GetWindowRect(list, &rect);
        // The list changes by as much as the client area did: a 300 wide list becomes 350 when the
        // client width goes from 600 to 650. Its distance to the dialog's edges stays the same.
        int listWidth = rect.right - rect.left + width - g_lastSearchClientSize.cx;
        int listHeight = rect.bottom - rect.top + height - g_lastSearchClientSize.cy;
        ::SetWindowPos(list, nullptr, 0, 0, listWidth > 0 ? listWidth : 0, listHeight > 0 ? listHeight : 0,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Remembered even while there is no list yet, since the next change is measured from this
    // size.
    g_lastSearchClientSize = {width, height};
}

void CSearchDlg::LoadHistory()
{
    for (const HistoryBox& box : kHistoryBoxes) {
        // A missing entry reads as "|", which SplitSearchHistory is given like any saved value.
        CString value = AppProfile().GetProfileString(kHistorySection, box.entry, "|");
        for (const CString& entry : SplitSearchHistory(value))
            ::SendMessageA(Control(box.id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.GetString()));
    }
}

// Writes the full lists, including what OnFindNow added. It hangs on the window's destruction, so
// every way of closing the dialog saves them.
void CSearchDlg::SaveHistory()
{
    for (const HistoryBox& box : kHistoryBoxes) {
        HWND combo = Control(box.id);
        if (combo)
            AppProfile().WriteProfileString(kHistorySection, box.entry, JoinSearchHistory(ComboEntries(combo)));
    }
}

void CSearchDlg::OnHelp()
{
    g_help.htmlHelp(nullptr, g_helpFilePath, kHelpDisplayTopic, reinterpret_cast<DWORD_PTR>(kSearchTopic));
}

void InstallSearchDialog(CSearchDlg::ShowItem showItem)
{
    // A static can be used in the lambda below without being captured, which lets the lambda
    // convert to a plain function pointer. Installing again replaces the callback for later
    // dialogs.
    static CSearchDlg::ShowItem s_showItem;
    s_showItem = showItem;
    g_searchDialog = [](COrbKeysDoc& opener) {
        // Each opening gets a new object, so criteria and results start afresh and only the saved
        // histories carry over. DoModal returns after the dialog has closed, so `opener` need only
        // live that long.
        CSearchDlg dialog(nullptr, s_showItem);
        dialog.m_openerDocument = &opener;
        dialog.DoModal();
    };
}
