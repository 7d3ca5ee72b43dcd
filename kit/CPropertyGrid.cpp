/*
 * Shows properties as rows of name and value, with foldable groups, in-place editing and an
 * optional description strip below. The grid owns a tree of CGridProperty objects and flattens it
 * into m_rows, which scrolling, hit testing, painting and the keyboard all index; a change to the
 * tree or to the folding takes effect on screen once AdjustLayout has rebuilt that list. Selecting
 * ends an edit in progress, and editing lays one of two reusable child controls, an edit box or a
 * combo box, over the value cell. Typed text is stored when EndEditItem commits it, a list choice
 * already when OnListChosen takes it. Both report through OnPropertyChanged, while the setters of
 * a property only redraw.
 */
#include "kit/CPropertyGrid.h"

#include "fw/CView.h"

#include <windowsx.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr UINT kInPlaceEditId = 1;
constexpr UINT kInPlaceListId = 2;
constexpr int kGutter = 14;              // the fold box of a group and the indent of its properties
// One line for the bold name and two for the wrapped description under it.
constexpr int kDescriptionLines = 3;

// The metrics are those of the font selected into the DC, so the font goes in first, and the old
// one goes back before the DC is released.
int TextHeight(HWND hwnd, HFONT font)
{
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return metrics.tmHeight;
}

// A whole decimal number (sign allowed, blanks around it); FALSE for anything else.
bool ParseInteger(const CString& text, int& value)
{
    const char* start = text;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    long parsed = strtol(start, &end, 10);
    // No digits leaves end at start. A long is 32 bits on Windows, so there an overflow such as
    // 99999999999 shows only through ERANGE; the INT limits matter where long is wider.
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    // strtol skips leading blanks itself, trailing ones are skipped here: " 42 " gives 42, while
    // "42px" stops at the p and is refused. The caller's value stays untouched on failure.
    while (*end == ' ')
        ++end;
    if (*end)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

// ---- CGridProperty ----

CGridProperty::CGridProperty(const CString& groupName) : m_kind(Kind::Group), m_name(groupName)
{
}

CGridProperty::CGridProperty(const CString& name, const CString& value, const CString& description, DWORD_PTR data)
    : m_kind(Kind::Text), m_name(name), m_description(description), m_data(data), m_text(value)
{
}

CGridProperty::CGridProperty(const CString& name, bool value, const CString& description, DWORD_PTR data)
    : m_kind(Kind::Boolean), m_name(name), m_description(description), m_data(data), m_bool(value)
{
}

CGridProperty::CGridProperty(const CString& name, int value, const CString& description, DWORD_PTR data)
    : m_kind(Kind::Integer), m_name(name), m_description(description), m_data(data), m_int(value)
{
}

// Takes ownership of the property; null is ignored. A group may be filled before it joins a grid:
// without an owner there is nothing to lay out, and AddProperty later hands the owner down to the
// children.
void CGridProperty::AddSubItem(CGridProperty* property)
{
    if (!property)
        return;
    property->m_parent = this;
    property->SetOwner(m_owner);
    m_children.emplace_back(property);
    if (m_owner)
        m_owner->AdjustLayout();
}

CGridProperty* CGridProperty::GetSubItem(int index) const
{
    if (index < 0 || index >= GetSubItemsCount())
        return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

// The first option turns a text property into one with a list of choices. Other kinds keep their
// kind, though the option is still stored.
void CGridProperty::AddOption(const CString& option)
{
    m_options.push_back(option);
    if (m_kind == Kind::Text)
        m_kind = Kind::Options;
}

// Drops only the flag; the stored text, bool or int stays. The value then shows as blank, and
// entering even the same value again counts as a change in CommitText and OnListChosen.
void CGridProperty::ClearValue()
{
    m_hasValue = false;
    Redraw();
}

// Like the other setters, marks the value as present and redraws without calling
// OnPropertyChanged, so a handler of that call can write values without being called again.
void CGridProperty::SetText(const CString& text)
{
    m_text = text;
    m_hasValue = true;
    Redraw();
}

void CGridProperty::SetBool(bool value)
{
    m_bool = value;
    m_hasValue = true;
    Redraw();
}

void CGridProperty::SetInt(int value)
{
    m_int = value;
    m_hasValue = true;
    Redraw();
}

// The text painted in the value column, and also what EditItem compares with the choices to find
// the current one. Booleans therefore use the grid's labels; "True" and "False" serve only a
// property without a grid.
CString CGridProperty::GetValueText() const
{
    if (!m_hasValue || m_kind == Kind::Group)
        return CString();
    switch (m_kind) {
    case Kind::Boolean:
        if (m_owner)
            return m_bool ? m_owner->GetOnLabel() : m_owner->GetOffLabel();
        return m_bool ? "True" : "False";
    case Kind::Integer: {
        CString text;
        text.Format("%d", m_int);
        return text;
    }
    default:
        return m_text;
    }
}

// Goes down the whole subtree, so descendants added before their group joined the grid can redraw
// and find the labels too.
void CGridProperty::SetOwner(CPropertyGrid* owner)
{
    m_owner = owner;
    for (auto& child : m_children)
        child->SetOwner(owner);
}

void CGridProperty::Redraw()
{
    if (m_owner)
        m_owner->RedrawProperty(this);
}

// ---- The in-place text editor ----

class CPropertyGrid::InPlaceEdit : public CWnd {
public:
    explicit InPlaceEdit(CPropertyGrid& grid) : m_grid(grid) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_GETDLGCODE:
            // In a dialog, Enter would otherwise press the default button and Esc would cancel the
            // dialog; asking for all keys brings both to WM_KEYDOWN below.
            return CWnd::WindowProc(message, wParam, lParam) | DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
                m_grid.EndEditItem(wParam == VK_RETURN);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == '\r' || wParam == 27)
                return 0;   // ended above; the edit would only beep
            break;
        case WM_KILLFOCUS: {
            // The edit control finishes its own focus handling before EndEditItem hides it. When
            // Enter or Esc ended the edit, this message comes from the focus change inside
            // EndEditItem; m_edited is already null then and the nested call returns at once, so
            // Esc does not turn into a commit.
            LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            m_grid.EndEditItem(true);
            return result;
        }
        default:
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CPropertyGrid& m_grid;
};

// ---- CPropertyGrid ----

CPropertyGrid::CPropertyGrid() : m_edit(std::make_unique<InPlaceEdit>(*this))
{
}

CPropertyGrid::~CPropertyGrid()
{
    // Only the bold font was created here; m_font is a stock object and is not ours to delete.
    if (m_boldFont)
        DeleteObject(m_boldFont);
}

BOOL CPropertyGrid::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CreateEx(0, RegisterPlainWindowClass(), nullptr, style | WS_CHILD | WS_VSCROLL | WS_TABSTOP | WS_CLIPCHILDREN,
                  rect, parent, id))
        return FALSE;
    m_font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTA bold = {};
    GetObjectA(m_font, sizeof(bold), &bold);
    bold.lfWeight = FW_BOLD;
    m_boldFont = CreateFontIndirectA(&bold);
    // Five pixels of padding around the text. DescriptionArea subtracts the same 5 to get back to
    // the text height, so the two must change together.
    m_rowHeight = TextHeight(m_hWnd, m_font) + 5;
    // Both editors are created once, hidden and without size, and reused for each edit;
    // PlaceEditor gives them their cell.
    m_edit->CreateEx(0, "EDIT", nullptr, WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this, kInPlaceEditId);
    m_edit->SetFont(m_font, FALSE);
    m_list = CreateWindowExA(0, "COMBOBOX", nullptr, WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 0, 0, m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kInPlaceListId)), ResourceInstance(), nullptr);
    ::SendMessageA(m_list, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    AdjustLayout();
    return TRUE;
}

// Repaints the values only. The combo box gets its labels when EditItem fills it, so new ones
// appear there at the next edit.
void CPropertyGrid::SetBooleanLabels(const CString& on, const CString& off)
{
    m_onLabel = on;
    m_offLabel = off;
    if (m_hWnd)
        Invalidate();
}

void CPropertyGrid::EnableDescriptionArea(bool enable)
{
    m_descriptionArea = enable;
    AdjustLayout();
}

// Takes ownership and returns the index among the top-level properties, or -1 for null. With
// redraw false the property has no row until the next AdjustLayout, which lets a caller add many
// and lay out once.
int CPropertyGrid::AddProperty(CGridProperty* property, bool redraw)
{
    if (!property)
        return -1;
    property->SetOwner(this);
    m_properties.emplace_back(property);
    if (redraw)
        AdjustLayout();
    return GetPropertyCount() - 1;
}

void CPropertyGrid::RemoveAll()
{
    // m_edited, m_selected and m_rows hold plain pointers into m_properties, so they are dropped
    // before the properties are destroyed. The edit ends first, discarding its text, because
    // giving up the focus can still redraw the selected row. OnSelectionChange is not called.
    EndEditItem(false, false);
    m_selected = nullptr;
    m_rows.clear();
    m_properties.clear();
    AdjustLayout();
}

CGridProperty* CPropertyGrid::GetProperty(int index) const
{
    if (index < 0 || index >= GetPropertyCount())
        return nullptr;
    return m_properties[static_cast<size_t>(index)].get();
}

// Searches the tree depth first with its own stack. Properties are pushed in reverse so that they
// pop in display order, and the first of several with the same data wins. A group never matches,
// but its children are searched, folded or not.
CGridProperty* CPropertyGrid::FindItemByData(DWORD_PTR data) const
{
    std::vector<const CGridProperty*> pending;
    for (auto it = m_properties.rbegin(); it != m_properties.rend(); ++it)
        pending.push_back(it->get());
    while (!pending.empty()) {
        const CGridProperty* property = pending.back();
        pending.pop_back();
        if (!property->IsGroup() && property->GetData() == data)
            return const_cast<CGridProperty*>(property);
        for (auto it = property->m_children.rbegin(); it != property->m_children.rend(); ++it)
            pending.push_back(it->get());
    }
    return nullptr;
}

void CPropertyGrid::SetCurSel(CGridProperty* property)
{
    Select(property, true);
}

// Makes a property, or nothing when null, the selected one. OnSelectionChange comes last, when the
// new state is complete, so the handler may select something else; callers that go on with the
// property must check m_selected again.
void CPropertyGrid::Select(CGridProperty* property, bool notify)
{
    if (property == m_selected)
        return;
    // Committing may call OnPropertyChanged, which may itself move the selection, so the old
    // selection is read only afterwards.
    EndEditItem(true);
    CGridProperty* old = m_selected;
    m_selected = property;
    RedrawProperty(old);
    RedrawProperty(property);
    EnsureVisible(property);
    if (m_hWnd && m_descriptionArea) {
        CRect area = DescriptionArea();
        InvalidateRect(m_hWnd, &area, TRUE);
    }
    if (notify)
        OnSelectionChange(property, old);
}

// Selects the property if needed and opens its editor. Returns TRUE without restarting if it is
// already being edited, so text being typed is kept; groups and a disabled grid are refused.
BOOL CPropertyGrid::StartEditing(CGridProperty* property)
{
    if (!property || property->IsGroup() || !m_hWnd || !IsWindowEnabled())
        return FALSE;
    if (property != m_selected)
        Select(property, true);
    if (m_selected != property)
        return FALSE;   // the selection handler chose otherwise
    if (m_edited == property)
        return TRUE;
    EndEditItem(true);
    return EditItem(property);
}

BOOL CPropertyGrid::EditItem(CGridProperty* property)
{
    if (!property || property->IsGroup() || !m_hWnd)
        return FALSE;
    // Scrolls before m_edited is set: the cell must be on screen for PlaceEditor to find its
    // rectangle, and while m_edited is null the scroll moves no editor.
    EnsureVisible(property);
    m_edited = property;
    if (property->UsesList()) {
        ::SendMessageA(m_list, CB_RESETCONTENT, 0, 0);
        std::vector<CString> choices;
        // The order matters: OnListChosen reads index 0 as true, so the "on" label must come
        // first.
        if (property->GetKind() == CGridProperty::Kind::Boolean)
            choices = {m_onLabel, m_offLabel};
        else
            choices = property->GetOptions();
        CString shown = property->GetValueText();
        // Stays -1 when the property has no value or its text is none of the choices; CB_SETCURSEL
        // with -1 then leaves the combo box without a selection.
        int current = -1;
        for (size_t i = 0; i < choices.size(); ++i) {
            ::SendMessageA(m_list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choices[i].GetString()));
            if (property->HasValue() && choices[i] == shown)
                current = static_cast<int>(i);
        }
        ::SendMessageA(m_list, CB_SETCURSEL, static_cast<WPARAM>(current), 0);
        PlaceEditor();
        ::ShowWindow(m_list, SW_SHOW);
        ::SetFocus(m_list);
        return TRUE;
    }
    m_edit->SetWindowText(property->GetValueText());
    PlaceEditor();
    m_edit->ShowWindow(SW_SHOW);
    m_edit->SetFocus();
    // Selects the whole text, so that typing replaces it.
    m_edit->SendMessage(EM_SETSEL, 0, -1);
    return TRUE;
}

// Null unless an edit box is in use; for a property edited through the list, GetInPlaceList
// returns the window instead.
HWND CPropertyGrid::GetInPlaceEdit() const
{
    return m_edited && !m_edited->UsesList() ? m_edit->m_hWnd : nullptr;
}

HWND CPropertyGrid::GetInPlaceList() const
{
    return m_edited && m_edited->UsesList() ? m_list : nullptr;
}

// Closes the editor, storing typed text if commit is set. With notify false the text is still
// stored, but OnPropertyChanged is not called. Without an edit in progress it does nothing, so
// callers need not check first.
void CPropertyGrid::EndEditItem(bool commit, bool notify)
{
    CGridProperty* property = m_edited;
    if (!property)
        return;
    m_edited = nullptr;   // first: the focus moves below, and a lost focus ends editing too
    bool usesList = property->UsesList();
    HWND editor = usesList ? m_list : m_edit->m_hWnd;
    CString typed;
    if (!usesList)
        typed = m_edit->GetWindowText();
    HWND focus = GetFocus();
    // Takes the focus back only if the editor, or a child window of it, still has it. If the user
    // has moved on to another control, the focus stays there.
    if (focus == editor || IsChild(editor, focus))
        SetFocus();
    ::ShowWindow(editor, SW_HIDE);
    if (!commit || usesList)
        return;   // a list's choice was taken when it was made
    // The editor is hidden and m_edited is null by now, so the handler sees a grid that is no
    // longer editing.
    if (CommitText(property, typed) && notify)
        OnPropertyChanged(property);
}

// Stores the text and returns true only if that changes the value. For an integer holding 5, " 5"
// parses to the same number and "5x" does not parse, so both return false and leave 5; "6" is
// stored.
bool CPropertyGrid::CommitText(CGridProperty* property, const CString& text)
{
    if (property->GetKind() == CGridProperty::Kind::Integer) {
        int value = 0;
        if (!ParseInteger(text, value) || (property->HasValue() && value == property->GetInt()))
            return false;
        property->SetInt(value);
        return true;
    }
    if (property->HasValue() && text == property->GetText())
        return false;
    property->SetText(text);
    return true;
}

// Stores the combo box's current choice but leaves the edit open. OnPropertyChanged therefore runs
// with m_edited still set, unlike after typed text. Choosing the value already held reports
// nothing.
void CPropertyGrid::OnListChosen()
{
    CGridProperty* property = m_edited;
    if (!property)
        return;
    int index = static_cast<int>(::SendMessageA(m_list, CB_GETCURSEL, 0, 0));
    if (index < 0)
        return;
    bool changed = false;
    if (property->GetKind() == CGridProperty::Kind::Boolean) {
        bool value = index == 0;
        changed = !property->HasValue() || value != property->GetBool();
        if (changed)
            property->SetBool(value);
    } else {
        const CString& option = property->GetOptions()[static_cast<size_t>(index)];
        changed = !property->HasValue() || option != property->GetText();
        if (changed)
            property->SetText(option);
    }
    if (changed)
        OnPropertyChanged(property);
}

// Does nothing here. It is called after a value entered by the user has been stored.
void CPropertyGrid::OnPropertyChanged(CGridProperty*)
{
}

// Does nothing here. The first argument is the new selection, the second the old one; either may
// be null.
void CPropertyGrid::OnSelectionChange(CGridProperty*, CGridProperty*)
{
}

// ---- Layout ----

void CPropertyGrid::RebuildRows()
{
    // The rows are plain pointers, valid only as long as the properties they point to. Only direct
    // children of an unfolded top-level group get rows; FindItemByData reaches deeper ones as
    // well.
    m_rows.clear();
    for (auto& top : m_properties) {
        m_rows.push_back(top.get());
        if (!top->IsGroup() || !top->IsExpanded())
            continue;
        for (auto& child : top->m_children)
            m_rows.push_back(child.get());
    }
}

// Without the strip this is an empty rectangle at the bottom edge, so RowsArea can use its top in
// both cases. With text 13 high a row is 18, and the strip takes (18 - 5) * 3 + 10 = 49 pixels, or
// the whole client area if that is lower.
CRect CPropertyGrid::DescriptionArea() const
{
    CRect client;
    GetClientRect(&client);
    if (!m_descriptionArea)
        return CRect(client.left, client.bottom, client.right, client.bottom);
    int height = (m_rowHeight - 5) * kDescriptionLines + 10;
    return CRect(client.left, (std::max)(client.top, client.bottom - height), client.right, client.bottom);
}

CRect CPropertyGrid::RowsArea() const
{
    CRect client;
    GetClientRect(&client);
    client.bottom = DescriptionArea().top;
    return client;
}

// Counts whole rows: an area 100 high with rows of 18 gives 5. It is at least 1 even in a tiny
// window, so paging always moves and the scroll bar's page is never 0.
int CPropertyGrid::VisibleRowCount() const
{
    return (std::max)(1, static_cast<int>(RowsArea().Height() / m_rowHeight));
}

// Must follow each change to the tree, the folding or the window size. Without a window it only
// rebuilds the rows; Create calls it again for the rest.
void CPropertyGrid::AdjustLayout()
{
    RebuildRows();
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    m_nameWidth = (std::max)(kGutter + 40, static_cast<int>(client.Width() / 2));
    // Keeps the last page full: 12 rows with 5 visible allow a top row up to 7. After a fold
    // shortens the list, a larger m_topRow is pulled back.
    int maxTop = (std::max)(0, static_cast<int>(m_rows.size()) - VisibleRowCount());
    m_topRow = (std::min)(m_topRow, maxTop);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The scroll bar's own last position is nMax - nPage + 1, here 11 - 5 + 1 = 7 for 12 rows and
    // 5 visible, the same limit as maxTop.
    info.nMax = static_cast<int>(m_rows.size()) - 1;
    info.nPage = static_cast<UINT>(VisibleRowCount());
    info.nPos = m_topRow;
    SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    // Comes after m_nameWidth and m_topRow are settled, since the cell rectangle is computed from
    // both.
    PlaceEditor();
    Invalidate();
}

// Returns an empty rectangle for a property in a folded group, scrolled out of view or null;
// callers test for that instead of asking about visibility.
CRect CPropertyGrid::GetPropertyRect(const CGridProperty* property) const
{
    auto at = std::find(m_rows.begin(), m_rows.end(), property);
    if (!property || at == m_rows.end())
        return CRect();
    int index = static_cast<int>(at - m_rows.begin()) - m_topRow;
    CRect area = RowsArea();
    if (index < 0 || index >= VisibleRowCount())
        return CRect();
    CRect row(area.left, area.top + index * m_rowHeight, area.right, area.top + (index + 1) * m_rowHeight);
    // Happens only when the area is lower than one row, where VisibleRowCount still says 1.
    if (row.bottom > area.bottom)
        return CRect();
    return row;
}

CRect CPropertyGrid::GetValueRect(const CGridProperty* property) const
{
    CRect row = GetPropertyRect(property);
    if (row.IsRectEmpty())
        return row;
    row.left += m_nameWidth;
    return row;
}

// Null below the last row and in the description strip. With m_topRow 3 and rows of 18, y = 40
// gives 3 + 40 / 18 = row 5. inValue may be null and is written only when a row is hit.
CGridProperty* CPropertyGrid::HitTest(POINT point, bool* inValue) const
{
    CRect area = RowsArea();
    if (!PtInRect(&area, point))
        return nullptr;
    int index = m_topRow + static_cast<int>((point.y - area.top) / m_rowHeight);
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return nullptr;
    if (inValue)
        *inValue = point.x >= m_nameWidth;
    return m_rows[static_cast<size_t>(index)];
}

// Moves the open editor to its cell after a layout change or a scroll. If the row is out of view
// the control is hidden, but the edit itself goes on: m_edited stays set.
void CPropertyGrid::PlaceEditor()
{
    if (!m_edited || !m_hWnd)
        return;
    CRect cell = GetValueRect(m_edited);
    // A combo box's height includes its dropped list, so it gets eight row heights although only
    // the closed part covers the cell.
    if (m_edited->UsesList()) {
        if (cell.IsRectEmpty()) {
            ::ShowWindow(m_list, SW_HIDE);
            return;
        }
        ::MoveWindow(m_list, cell.left, cell.top, cell.Width(), m_rowHeight * 8, TRUE);
        return;
    }
    if (cell.IsRectEmpty()) {
        m_edit->ShowWindow(SW_HIDE);
        return;
    }
    // The inset leaves the column divider at the left and the grid line at the bottom of the row
    // uncovered.
    m_edit->MoveWindow(CRect(cell.left + 3, cell.top + 2, cell.right, cell.bottom - 1));
}

// Accepts any row number and clamps it, so callers can pass sums that run past either end.
void CPropertyGrid::ScrollTo(int topRow)
{
    int maxTop = (std::max)(0, static_cast<int>(m_rows.size()) - VisibleRowCount());
    topRow = (std::max)(0, (std::min)(topRow, maxTop));
    if (topRow == m_topRow)
        return;
    m_topRow = topRow;
    SetScrollPos(m_hWnd, SB_VERT, m_topRow, TRUE);
    PlaceEditor();
    Invalidate();
}

// Scrolls as little as needed: a row above the view becomes the top one, a row below it the last.
// With 5 visible rows, row 7 gives 7 - 5 + 1 = 3, showing rows 3 to 7. A property without a row is
// ignored.
void CPropertyGrid::EnsureVisible(const CGridProperty* property)
{
    auto at = std::find(m_rows.begin(), m_rows.end(), property);
    if (!property || at == m_rows.end() || !m_hWnd)
        return;
    int index = static_cast<int>(at - m_rows.begin());
    if (index < m_topRow)
        ScrollTo(index);
    else if (index >= m_topRow + VisibleRowCount())
        ScrollTo(index - VisibleRowCount() + 1);
}

void CPropertyGrid::OnVScroll(UINT code)
{
    int top = m_topRow;
    switch (code) {
    case SB_LINEUP:
        --top;
        break;
    case SB_LINEDOWN:
        ++top;
        break;
    case SB_PAGEUP:
        top -= VisibleRowCount();
        break;
    case SB_PAGEDOWN:
        top += VisibleRowCount();
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The thumb position packed into the scroll message has only 16 bits, so the full one is
        // asked of the scroll bar.
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(m_hWnd, SB_VERT, &info);
        top = info.nTrackPos;
        break;
    }
    case SB_TOP:
        top = 0;
        break;
    case SB_BOTTOM:
        // One past the last row; ScrollTo brings it back to the last full page.
        top = static_cast<int>(m_rows.size());
        break;
    default:
        return;
    }
    ScrollTo(top);
}

void CPropertyGrid::ExpandGroup(CGridProperty* group, bool expand)
{
    if (!group || !group->IsGroup() || group->m_expanded == expand)
        return;
    // The editor's row is about to disappear, so the typed text is committed while the row is
    // still there.
    if (!expand && m_edited && m_edited->GetParentGroup() == group)
        EndEditItem(true);
    group->m_expanded = expand;
    // The selection moves up to the group, as the keyboard and the highlight need a selected
    // property that has a row.
    if (!expand && m_selected && m_selected->GetParentGroup() == group)
        Select(group, true);
    AdjustLayout();
}

// Null and rows out of view are accepted and ignored, so Select can pass the old and the new
// selection unchecked.
void CPropertyGrid::RedrawProperty(const CGridProperty* property)
{
    if (!m_hWnd || !property)
        return;
    CRect row = GetPropertyRect(property);
    if (!row.IsRectEmpty())
        InvalidateRect(m_hWnd, &row, TRUE);
}

// ---- Painting ----

void CPropertyGrid::Paint(HDC dc)
{
    CRect client;
    GetClientRect(&client);
    // WM_ERASEBKGND clears nothing, so the whole client area must be filled here.
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    HGDIOBJ oldFont = SelectObject(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    CRect area = RowsArea();
    int shown = VisibleRowCount();
    for (int i = 0; i < shown && m_topRow + i < static_cast<int>(m_rows.size()); ++i) {
        CRect row(area.left, area.top + i * m_rowHeight, area.right, area.top + (i + 1) * m_rowHeight);
        if (row.top >= area.bottom)
            break;
        DrawRow(dc, m_rows[static_cast<size_t>(m_topRow + i)], row);
    }
    if (m_descriptionArea)
        DrawDescription(dc, DescriptionArea());
    SelectObject(dc, oldFont);
}

void CPropertyGrid::DrawRow(HDC dc, const CGridProperty* property, const CRect& row)
{
    bool selected = property == m_selected;
    bool enabled = IsWindowEnabled() != FALSE;
    // The strip at the left of each row; for a group the band below paints over it.
    CRect gutter(row.left, row.top, row.left + kGutter, row.bottom);
    FillRect(dc, &gutter, GetSysColorBrush(COLOR_3DFACE));
    HPEN linePen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DFACE));
    HGDIOBJ oldPen = SelectObject(dc, linePen);
    if (property->IsGroup()) {
        CRect band(row.left, row.top, row.right, row.bottom);
        FillRect(dc, &band, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_3DFACE));
        // The fold box.
        int mid = (row.top + row.bottom) / 2;
        // A box of 9 by 9 pixels centred on mid and on row.left + 7. The horizontal stroke alone
        // makes a minus for an open group; a folded one gets the vertical stroke too, making a
        // plus.
        RECT box = {row.left + 3, mid - 4, row.left + 12, mid + 5};
        FrameRect(dc, &box, GetSysColorBrush(COLOR_3DSHADOW));
        MoveToEx(dc, box.left + 2, mid, nullptr);
        LineTo(dc, box.right - 2, mid);
        if (!property->IsExpanded()) {
            MoveToEx(dc, row.left + 7, box.top + 2, nullptr);
            LineTo(dc, row.left + 7, box.bottom - 2);
        }
        HGDIOBJ oldFont = SelectObject(dc, m_boldFont);
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        CRect text(row.left + kGutter + 3, row.top, row.right, row.bottom);
        DrawTextA(dc, property->GetName(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        SelectObject(dc, oldFont);
    } else {
        CRect name(row.left + kGutter, row.top, row.left + m_nameWidth, row.bottom);
        // The highlight colour shows only while the grid itself has the focus; otherwise the
        // selected name is grey. That is why WM_SETFOCUS and WM_KILLFOCUS redraw the selected row.
        if (selected)
            FillRect(dc, &name, GetSysColorBrush(enabled && GetFocus() == m_hWnd ? COLOR_HIGHLIGHT : COLOR_3DFACE));
        SetTextColor(dc, GetSysColor(selected && enabled && GetFocus() == m_hWnd ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        CRect nameText = name;
        nameText.left += 3;
        DrawTextA(dc, property->GetName(), -1, &nameText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        // The value being edited is left out, since the editor lies over that cell.
        if (property != m_edited || !IsWindowVisible()) {
            SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            CRect value(row.left + m_nameWidth + 4, row.top, row.right - 2, row.bottom);
            DrawTextA(dc, property->GetValueText(), -1, &value, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        }
        MoveToEx(dc, row.left + m_nameWidth, row.top, nullptr);
        LineTo(dc, row.left + m_nameWidth, row.bottom);
    }
    MoveToEx(dc, row.left + kGutter, row.bottom - 1, nullptr);
    LineTo(dc, row.right, row.bottom - 1);
    // The pen has to leave the DC before it can be deleted.
    SelectObject(dc, oldPen);
    DeleteObject(linePen);
}

void CPropertyGrid::DrawDescription(HDC dc, const CRect& area)
{
    FillRect(dc, &area, GetSysColorBrush(COLOR_3DFACE));
    RECT line = {area.left, area.top, area.right, area.top + 1};
    FillRect(dc, &line, GetSysColorBrush(COLOR_3DSHADOW));
    if (!m_selected)
        return;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    CRect text(area.left + 4, area.top + 4, area.right - 4, area.bottom - 2);
    HGDIOBJ oldFont = SelectObject(dc, m_boldFont);
    DrawTextA(dc, m_selected->GetName(), -1, &text, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    // Moves below the name line: rows of 18 give 15, the text height of 13 plus 2.
    text.top += m_rowHeight - 3;
    DrawTextA(dc, m_selected->GetDescription(), -1, &text, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// ---- Input ----

void CPropertyGrid::OnLButtonDown(POINT point)
{
    if (GetFocus() != m_hWnd)
        SetFocus();   // ends an edit in progress, which may write and reload the values
    bool inValue = false;
    CGridProperty* property = HitTest(point, &inValue);
    if (!property)
        return;
    // A click anywhere on a group's row folds or unfolds it, not just one on the box.
    if (property->IsGroup()) {
        Select(property, true);
        ExpandGroup(property, !property->IsExpanded());
        return;
    }
    Select(property, true);
    // A single click on a value both selects and edits it, unless the selection handler has moved
    // the selection elsewhere.
    if (inValue && m_selected == property)
        StartEditing(property);
}

void CPropertyGrid::OnKeyDown(UINT key)
{
    // With nothing selected, or a selection without a row, index is -1. Down then picks row 0
    // through index + 1, while Up needs a branch of its own to do the same.
    auto at = std::find(m_rows.begin(), m_rows.end(), m_selected);
    int index = at == m_rows.end() ? -1 : static_cast<int>(at - m_rows.begin());
    int count = static_cast<int>(m_rows.size());
    switch (key) {
    case VK_UP:
        if (index > 0)
            Select(m_rows[static_cast<size_t>(index - 1)], true);
        else if (index < 0 && count > 0)
            Select(m_rows.front(), true);
        break;
    case VK_DOWN:
        if (index + 1 < count)
            Select(m_rows[static_cast<size_t>(index + 1)], true);
        break;
    case VK_HOME:
        if (count > 0)
            Select(m_rows.front(), true);
        break;
    case VK_END:
        if (count > 0)
            Select(m_rows.back(), true);
        break;
    case VK_RETURN:
    case VK_F2:
        if (m_selected && m_selected->IsGroup())
            ExpandGroup(m_selected, !m_selected->IsExpanded());
        else
            StartEditing(m_selected);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (m_selected && m_selected->IsGroup())
            ExpandGroup(m_selected, key == VK_RIGHT);
        break;
    default:
        break;
    }
}

LRESULT CPropertyGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(m_hWnd, &ps);
        Paint(dc);
        EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Claims the background is erased, which avoids a flicker before Paint fills it.
        return 1;
    case WM_SIZE:
        AdjustLayout();
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // One notch is a delta of 120 and moves three rows; turning away from the user is positive
        // and scrolls up. A delta of -240 moves six rows down.
        ScrollTo(m_topRow - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * 3);
        OnVScroll(SB_ENDSCROLL);
        return 0;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click; treating it as a plain press
    // lets fast clicks on a group toggle it each time.
    case WM_LBUTTONDBLCLK:
        OnLButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_GETDLGCODE:
        // Keeps arrow keys and characters for the grid instead of the dialog's navigation. Tab is
        // not asked for, so it still moves on to the next control.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        RedrawProperty(m_selected);
        break;
    case WM_ENABLE:
        // A disabled grid keeps no open editor: the typed text is committed, and StartEditing
        // refuses a new edit until it is enabled again.
        if (!wParam)
            EndEditItem(true);
        Invalidate();
        break;
    case WM_COMMAND:
        // Menu and accelerator commands carry a null lParam, which would equal m_list before the
        // list exists; hence the second test.
        if (reinterpret_cast<HWND>(lParam) == m_list && m_list) {
            switch (HIWORD(wParam)) {
            case CBN_SELENDOK:
                // The choice must be taken first: EndEditItem stores nothing for a list and clears
                // m_edited, without which OnListChosen does nothing.
                OnListChosen();
                EndEditItem(true);
                return 0;
            case CBN_SELCHANGE:
                // While the list is dropped, moving through it is not yet a choice and
                // CBN_SELENDOK decides. With the list closed, the new selection is taken at once
                // and the edit stays open.
                if (!::SendMessageA(m_list, CB_GETDROPPEDSTATE, 0, 0))
                    OnListChosen();
                return 0;
            case CBN_KILLFOCUS:
                EndEditItem(true);
                return 0;
            default:
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
