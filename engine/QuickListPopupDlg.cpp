/*
 * Shows a modal list of macros and plays the picked one into m_targetWindow. A typed label comes
 * in through the message hook, Enter and double click through OnOK; these picks meet in
 * RunRowAndClose, which plays the row and closes the popup unless it is to remain open. The row
 * number indexes both m_names and m_shortcuts, so they must be filled with equal lengths before
 * DoModal. The application state follows along: StateQuickList while the popup is up, StatePlaying
 * during a macro, StateActive once the object is destroyed.
 */
#include "engine/QuickListPopupDlg.h"

#include "fw/FwPrompt.h"
#include "platform/AppState.h"
#include "engine/ChooserTypeAhead.h"
#include "engine/EngineGlobals.h"
#include "engine/FocusHandBack.h"
#include "engine/ItemFinders.h"
#include "engine/KeysTaken.h"
#include "kit/ListViewCells.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "engine/ShowMessageBox.h"
#include "model/ItemRegistries.h"
#include "res/resource.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

std::atomic<int> g_quickListOpen{0};
std::atomic<CItem*> g_quickListItem{nullptr};
std::atomic<CQuickListPopupDlg*> g_quickListDlg{nullptr};

namespace {

constexpr char kNoItemText[] = "There was an error finding the macro you selected.\r\nPlease check the QuickList syntax";
constexpr int kCursorOffset = 5;
constexpr int kBeforePlayWait = 20;
constexpr int kAfterPlayWait = 100;

// The modal loop of a dialog box calls no PreTranslateMessage: a message filter hook shows the
// innermost popup of the thread each message before the dialog handles it.
thread_local CQuickListPopupDlg* t_filtered = nullptr;

LRESULT CALLBACK QuickListKeyFilter(int code, WPARAM wParam, LPARAM lParam)
{
    // A negative code must be passed on untouched. Returning 1 tells the dialog's loop that the
    // message is dealt with, so a picking character does not reach the list as well.
    if (code >= 0 && t_filtered && t_filtered->PreTranslateMessage(reinterpret_cast<MSG*>(lParam)))
        return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

int Width(const RECT& r)
{
    return r.right - r.left;
}

}  // namespace

CQuickListPopupDlg::CQuickListPopupDlg(CWnd* parent) : CDialog(IDD, parent)
{
    ChangeAppState(StateQuickList);
}

INT_PTR CQuickListPopupDlg::DoModal()
{
    // Keys typed before the popup is in front are kept for it; rows are picked by the character.
    TypeAheadScope typeAhead(PostTypeAheadCharacter);
    return CDialog::DoModal();
}

CQuickListPopupDlg::~CQuickListPopupDlg()
{
    // compare_exchange_strong overwrites its first argument on a mismatch, hence the local copy.
    // The pointer is cleared only if it still names this popup, so another popup's entry survives.
    CQuickListPopupDlg* self = this;
    g_quickListDlg.compare_exchange_strong(self, nullptr);
    RemoveKeyFilter();
    ChangeAppState(StateActive);
}

CString CQuickListPopupDlg::RowLabel(int numbering, int row)
{
    // Row 0 gives "1" or "a", row 25 gives "z", and row 26 the character after it. Without row
    // labels the text stays empty.
    char label[16] = "";
    if (numbering == NumberRows)
        std::snprintf(label, sizeof(label), "%d", row + 1);
    else if (numbering != NoRowLabels)
        std::snprintf(label, sizeof(label), "%c", static_cast<char>('a' + row));
    return label;
}

// Only a row's own label picks it: the digits 1 to 9 with numbers (rows 10 on show two digits),
// the row's letter with letters (and the characters after "z" for rows beyond 26).
int CQuickListPopupDlg::RowOfCharacter(int numbering, char ch, int rowCount)
{
    // Read as unsigned, bytes above 127 stay positive and can label rows far down. With letters,
    // "c" gives 99 - 97 = 2, the third row, or -1 if there are only two rows; a capital "C" (67)
    // lies below "a" and picks nothing.
    int code = static_cast<unsigned char>(ch);
    int row = -1;
    if (numbering == NumberRows && code >= '1' && code <= '9')
        row = code - '1';
    else if (numbering == LetterRows && code >= 'a')
        row = code - 'a';
    return row >= 0 && row < rowCount ? row : -1;
}

LRESULT CQuickListPopupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        OnCreate();
    // The hook goes together with the window, so the filter is not left pointing at a popup that
    // has closed.
    if (message == WM_DESTROY)
        RemoveKeyFilter();
    return CDialog::WindowProc(message, wParam, lParam);
}

void CQuickListPopupDlg::OnCreate()
{
    if (m_alwaysOnTop)
        SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL CQuickListPopupDlg::OnInitDialog()
{
    // The order matters from here on: the rows must exist before FitListToRows measures one, both
    // fitting steps change the window's size, and PlaceWindow needs the final size to centre or
    // clamp it. The key filter is in place before the type-ahead is attached, so kept characters
    // can pick a row.
    CDialog::OnInitDialog();
    ChangeAppState(StateQuickList);
    g_quickListDlg = this;
    SetDlgItemText(IDC_QUICKLIST_HELP, m_help);
    FillList();
    SetWindowText(m_title);
    FitHelpToText();
    // An empty list has no row 0 whose height could be measured.
    if (EntryCount() > 0)
        FitListToRows();
    PlaceWindow();
    ShowWindow(SW_SHOW);
    TakeForeground(m_hWnd);
    InstallKeyFilter();
    AttachTypeAhead(m_hWnd, List());
    return FALSE;  // the focus is on the list
}

void CQuickListPopupDlg::FillList()
{
    HWND list = List();
    bool labelled = m_numbering != NoRowLabels;
    // With labels the columns are HotKey 0, Name 1, Shortcut 2; without them Name is 0 and
    // Shortcut 1. The cell indexes in the loop below must match.
    int column = 0;
    if (labelled)
        AddFittedListColumn(list, column++, "HotKey", 50);
    AddListColumn(list, column++, "Name", 110);
    AddListColumn(list, column, "Shortcut", 100);
    for (int row = 0; row < EntryCount(); ++row) {
        CString first = labelled ? RowLabel(m_numbering, row) : m_names[row];
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT;
        entry.iItem = row;
        // The control copies the text during the insert, so the pointer need not outlive this pass
        // of the loop.
        entry.pszText = const_cast<char*>(first.GetString());
        ListView_InsertItem(list, &entry);
        if (labelled)
            SetListCell(list, row, 1, m_names[row]);
        SetListCell(list, row, labelled ? 2 : 1, m_shortcuts[row]);
    }
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    // The first row starts out selected, so Enter works at once: OnOK plays the selected row.
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ::SetFocus(list);
}

// The help text wraps within the width of its static, which grows to show it whole; the list, the
// buttons and the window follow.
void CQuickListPopupDlg::FitHelpToText()
{
    HWND help = GetDlgItemHandle(IDC_QUICKLIST_HELP);
    RECT shown;
    ::GetClientRect(help, &shown);
    RECT needed = shown;
    HDC dc = ::GetDC(help);
    // The text is measured in the font the static draws with; the DC's own font is put back before
    // the DC is released.
    HGDIOBJ font = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(help, WM_GETFONT, 0, 0)));
    ::DrawTextA(dc, m_help, -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    ::SelectObject(dc, font);
    ::ReleaseDC(help, dc);
    // DT_CALCRECT draws nothing and only sets the height needed at this width. If 39 pixels are
    // needed and 13 shown, everything below moves down by 26; a static that is already tall enough
    // is never shrunk.
    int delta = Height(needed) - Height(shown);
    if (delta <= 0)
        return;
    RECT helpRect;
    ::GetWindowRect(help, &helpRect);
    ::SetWindowPos(help, nullptr, 0, 0, Width(helpRect), Height(helpRect) + delta,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : {IDC_QUICKLIST_LIST, IDOK, IDCANCEL})
        MoveControlDown(id, delta);
    GrowWindow(delta);
}

// The list shows exactly the rows asked for (at least five, no more than there are entries
// unless that is fewer than five); the window and the buttons follow its height.
void CQuickListPopupDlg::FitListToRows()
{
    HWND list = List();
    // With 10 rows asked for and 7 entries the list shows 7; with 3 entries it shows the minimum
    // of 5.
    int rows = std::max<int>(kMinimumRows, std::min(m_visibleRows, EntryCount()));
    RECT rowRect = {};
    ListView_GetItemRect(list, 0, &rowRect, LVIR_BOUNDS);
    RECT header = {};
    ::GetWindowRect(ListView_GetHeader(list), &header);
    RECT client;
    ::GetClientRect(list, &client);
    // A header of 20, 7 rows of 17 and a client height of 100 give 20 + 119 - 100 = 39. The result
    // can be negative, and then the list and window shrink. It is added to the outer height, which
    // keeps the borders.
    int delta = Height(header) + rows * Height(rowRect) - Height(client);

    RECT listRect;
    ::GetWindowRect(list, &listRect);
    ::SetWindowPos(list, nullptr, 0, 0, Width(listRect), Height(listRect) + delta,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : {IDOK, IDCANCEL})
        MoveControlDown(id, delta);
    GrowWindow(delta);
}

void CQuickListPopupDlg::MoveControlDown(int id, int delta)
{
    HWND control = GetDlgItemHandle(id);
    RECT r;
    ::GetWindowRect(control, &r);
    // GetWindowRect answers in screen coordinates, while a child is positioned relative to its
    // parent's client area.
    POINT corner = {r.left, r.top};
    ::ScreenToClient(m_hWnd, &corner);
    ::SetWindowPos(control, nullptr, corner.x, corner.y + delta, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQuickListPopupDlg::GrowWindow(int delta)
{
    RECT window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, Width(window), Height(window) + delta, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQuickListPopupDlg::PlaceWindow()
{
    RECT window;
    GetWindowRect(&window);
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int mode = m_positionMode;
    // An empty popup keeps the template's size: only the cursor or x, y place it.
    if (EntryCount() == 0 && mode == ScreenCentre)
        mode = AtCursor;
    // In AtXY mode these values are used as they are, without clamping to the screen.
    int x = m_x;
    int y = m_y;
    if (mode == AtCursor) {
        POINT cursor = {};
        g_input.getCursorPos(&cursor);
        // The cursor ends up just inside the corner unless the screen edge intervenes. With a
        // screen 1920 wide and a popup 300 wide, a cursor at 1900 gives min(1895, 1620) = 1620,
        // and one at 2 gives max(0, -3) = 0.
        x = std::max(0, std::min<int>(cursor.x - kCursorOffset, screenWidth - Width(window)));
        y = std::max(0, std::min<int>(cursor.y - kCursorOffset, screenHeight - Height(window)));
    } else if (mode == ScreenCentre) {
        x = (screenWidth - Width(window)) / 2;
        y = (screenHeight - Height(window)) / 2;
    }
    SetWindowPos(HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
}

void CQuickListPopupDlg::InstallKeyFilter()
{
    if (m_keyFilter)
        return;
    m_keyFilter = SetWindowsHookExA(WH_MSGFILTER, QuickListKeyFilter, nullptr, GetCurrentThreadId());
    // Nested popups form a chain: each remembers the one filtered before it, and RemoveKeyFilter
    // puts that one back.
    m_outerFiltered = t_filtered;
    t_filtered = this;
}

void CQuickListPopupDlg::RemoveKeyFilter()
{
    // Runs both on WM_DESTROY and from the destructor; the second call finds no hook and must not
    // touch t_filtered again.
    if (!m_keyFilter)
        return;
    UnhookWindowsHookEx(m_keyFilter);
    m_keyFilter = nullptr;
    if (t_filtered == this)
        t_filtered = m_outerFiltered;
}

BOOL CQuickListPopupDlg::PreTranslateMessage(MSG* msg)
{
    // The hook sees messages of other dialogs on this thread too, such as a message box, so only
    // characters meant for this window or its children count.
    if (msg->message != WM_CHAR || !m_hWnd || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)))
        return FALSE;
    int row = RowOfCharacter(m_numbering, static_cast<char>(msg->wParam), EntryCount());
    if (row < 0)
        return FALSE;
    RunRowAndClose(row);
    return TRUE;
}

void CQuickListPopupDlg::OnOK()
{
    // Without a selection nothing plays and the popup stays open.
    int row = ListView_GetNextItem(List(), -1, LVNI_SELECTED);
    if (row >= 0)
        RunRowAndClose(row);
}

BOOL CQuickListPopupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_QUICKLIST_LIST && header->code == NM_DBLCLK) {
        OnOK();
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CQuickListPopupDlg::RunRowAndClose(int row)
{
    // By the time this returns after a play, the window is hidden unless it remains open, which
    // OnCancel takes into account. A row whose item is not found also closes the popup.
    RunSelected(row);
    if (!m_remainOpen)
        OnCancel();
}

void CQuickListPopupDlg::OnCancel()
{
    CQuickListPopupDlg* self = this;
    g_quickListDlg.compare_exchange_strong(self, nullptr);
    // After a play the popup is already hidden and the focus was handed back before the macro ran.
    // Doing it again would pull the focus from a window the macro brought up.
    if (IsWindowVisible())
        HandFocusBackBeforeClose(m_targetWindow, m_hWnd);
    CDialog::OnCancel();
}

// With row labels a shortcut held by exactly one item decides. If several share it, name and
// shortcut together decide, and the first item sharing the shortcut is the fallback. Without
// labels only name and shortcut count. May return null.
CItem* CQuickListPopupDlg::FindRowItem(int row)
{
    const CString& shortcut = m_shortcuts[row];
    const CString& name = m_names[row];
    CItem* sharedShortcut = nullptr;
    if (m_numbering != NoRowLabels) {
        int count = FindItemsByTextShortcut(shortcut);
        CItem* first = FoundItemList.GetHead();
        // FoundItemList is shared between searches, so the head is taken first and the list then
        // emptied, leaving no results for the next search.
        FoundItemList.RemoveAll();
        if (count == 0)
            g_prompts.messageBox(m_hWnd, kNoItemText, kProgramCaption, MB_OK | MB_ICONEXCLAMATION);
        if (count == 1)
            return first;
        if (count > 1)
            sharedShortcut = first;
    }
    int named = FindItemsByNameAndShortcut(name, shortcut);
    CItem* item = named > 0 ? FoundItemList.GetHead() : sharedShortcut;
    FoundItemList.RemoveAll();
    return item;
}

void CQuickListPopupDlg::RunSelected(int row)
{
    if (row < 0 || row >= EntryCount())
        return;
    CItem* item = FindRowItem(row);
    if (!item)
        return;
    ChangeAppState(StatePlaying);
    // The target gets the focus before the popup hides, so Windows does not choose the next active
    // window itself. The short wait dispatches pending messages, and the second hand-back makes
    // sure of the target just before typing starts.
    HandFocusBackBeforeClose(m_targetWindow, m_hWnd);
    ShowWindow(SW_HIDE);
    WaitWithPump(kBeforePlayWait);
    HandFocusBack(m_targetWindow);
    try {
        PlayMacro(item, 0, m_targetWindow);
    } catch (...) {
        // Nested too deep: reported like any failed tag, and the popup goes on.
        g_prompts.messageBox(nullptr, EngineMessageText(IDP_EXPANSION_ERROR), kProgramCaption, MB_OK);
    }
    if (m_remainOpen) {
        // Keys still queued for the window in front (the target, unless the macro brought up
        // another) when the popup takes the front would not reach it.
        HWND front = g_input.getForegroundWindow();
        WaitForKeysTaken(front ? front : m_targetWindow);
        ShowWindow(SW_SHOW);
        TakeForeground(m_hWnd);
    }
    WaitWithPump(kAfterPlayWait);
    // Reached after a failed macro too, since exceptions are caught above. The state returns to
    // StateQuickList even if the popup is about to close; the destructor then sets StateActive.
    ChangeAppState(StateQuickList);
}
