/*
 * Measures the controls of hidden dialogs, and the entries of lists and trees, against the space
 * they have, and reports what does not fit as lines of text. A HiddenDialog builds the window from
 * its template, DialogControls takes a snapshot of its children, and ShapeOf decides from class
 * and style how a control lays out its text. That shape selects the margins and line breaking in
 * NeededSize, whose result is compared with the client size. The checks append to a caller's
 * vector of faults and return nothing, so several checks and dialogs can share one vector. The
 * snapshots hold live window handles, so measuring must happen while the HiddenDialog still
 * exists.
 */
#include "DialogFit.h"

#include "kit/ListViewCells.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// What a push button keeps around its text: its frame, the default button's extra frame and the
// focus rectangle (two edge widths on each side, one edge height above and below).
SIZE PushButtonMargin()
{
    return {2 * GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)};
}

// What a check box or radio button puts before its text: the box, then a gap of about half a
// character; the focus rectangle takes a pixel more after the text.
int CheckBoxLead()
{
    return GetSystemMetrics(SM_CXMENUCHECK) + 2 * GetSystemMetrics(SM_CXEDGE);
}
constexpr int kCheckBoxTrail = 1;

// A group box draws its title inset from both of its sides.
constexpr int kGroupBoxInset = 8;

bool HidesMnemonics(const DialogControl& control)
{
    return lstrcmpiA(control.className.c_str(), "Static") == 0 && (control.style & SS_NOPREFIX);
}

// The text as drawn: "&&" shows one ampersand, a lone "&" underlines the next character.
std::string ShownText(const std::string& text, bool hideMnemonics)
{
    // With mnemonics off, an ampersand is an ordinary character and takes up width like any other.
    if (hideMnemonics)
        return text;
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the ampersand and keeps what follows: "&Open" gives "Open" and "A && B" gives "A &
        // B". An ampersand at the very end has nothing to underline and stays in the text.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

bool Wraps(const DialogControl& control, TextShape shape)
{
    // Statics wrap or not by their shape alone, while buttons and check boxes wrap only with
    // BS_MULTILINE. A group box title stays on one line.
    switch (shape) {
    case TextShape::Wrapping:
        return true;
    case TextShape::PushButton:
    case TextShape::CheckBox:
        return (control.style & BS_MULTILINE) != 0;
    default:
        return false;
    }
}

// The size `text` takes in the control's font: on one line, or broken into lines at `wrapWidth`.
SIZE TextExtent(const DialogControl& control, const std::string& text, bool wrap, int wrapWidth)
{
    HDC dc = GetDC(control.window);
    // A new DC carries the system font, so without this the text would be measured in a font other
    // than the control's.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control.window, WM_GETFONT, 0, 0)));
    SIZE size = {};
    if (wrap) {
        // Once margins are taken off a very narrow control the width can be zero or negative; 1
        // keeps the rectangle valid.
        RECT box = {0, 0, std::max(wrapWidth, 1), 0};
        // DT_CALCRECT draws nothing and adjusts the box instead. Its height grows with the lines,
        // and its width grows past wrapWidth when a single word is wider. So a long word shows up
        // as too much width and a long text as too much height.
        UINT flags = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | (HidesMnemonics(control) ? DT_NOPREFIX : 0);
        DrawTextA(dc, text.c_str(), -1, &box, flags);
        size = {box.right - box.left, box.bottom - box.top};
    } else {
        // GetTextExtentPoint32A counts ampersands as characters, unlike DrawTextA, so the mnemonic
        // marks must go first.
        const std::string shown = ShownText(text, HidesMnemonics(control));
        GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        if (shown.empty()) {
            TEXTMETRICA metrics = {};
            GetTextMetricsA(dc, &metrics);
            size.cy = metrics.tmHeight;
        }
    }
    // The font belongs to the control; it is taken out of the DC before the DC is released.
    SelectObject(dc, old);
    ReleaseDC(control.window, dc);
    return size;
}

// The room the control needs for `text`, margins and box included.
SIZE NeededSize(const DialogControl& control, TextShape shape, const std::string& text, SIZE client)
{
    const bool wrap = Wraps(control, shape);
    switch (shape) {
    case TextShape::PushButton: {
        const SIZE margin = PushButtonMargin();
        // Wrapping uses the width left between the margins, which are then added back. With edges
        // of 2 pixels the margin is 4 by 2, so a text of 60 x 13 needs 68 x 17.
        SIZE textSize = TextExtent(control, text, wrap, client.cx - 2 * margin.cx);
        return {textSize.cx + 2 * margin.cx, textSize.cy + 2 * margin.cy};
    }
    case TextShape::CheckBox: {
        // The text wraps in what the box and the trailing pixel leave. The height is the larger of
        // text and box, so a small font cannot make the control seem to need less than its box.
        SIZE textSize = TextExtent(control, text, wrap, client.cx - CheckBoxLead() - kCheckBoxTrail);
        return {CheckBoxLead() + textSize.cx + kCheckBoxTrail, std::max<LONG>(textSize.cy, GetSystemMetrics(SM_CYMENUCHECK))};
    }
    case TextShape::GroupBox: {
        // Only the title is measured: a title 50 pixels wide needs 66, and the height is that of
        // the title line, not of the framed area.
        SIZE textSize = TextExtent(control, text, false, 0);
        return {textSize.cx + 2 * kGroupBoxInset, textSize.cy};
    }
    default:
        // Statics have no margin here. Shape None does not get this far, since
        // CheckRunTimeTextFits returns before calling.
        return TextExtent(control, text, wrap, client.cx);
    }
}

SIZE ClientSize(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    // A client rectangle starts at (0, 0), so right and bottom are its width and height.
    return {client.right, client.bottom};
}

std::string SizeText(SIZE size)
{
    return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

std::string RectText(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")-(" + std::to_string(rect.right) + ", "
           + std::to_string(rect.bottom) + ")";
}

bool Visible(const DialogControl& control)
{
    // Reads the control's own style bit. IsWindowVisible would also ask the parent, and the dialog
    // is hidden, so it would be false for all of them.
    return (control.style & WS_VISIBLE) != 0;
}

// Controls that frame others: a control may lie inside them, but not across their edge.
bool Frames(const DialogControl& control)
{
    return ShapeOf(control) == TextShape::GroupBox || lstrcmpiA(control.className.c_str(), WC_TABCONTROLA) == 0;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    // Shared edges count as inside: in an outer rectangle ending at 200, an inner right edge of
    // 200 passes and 201 does not.
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
           && inner.bottom <= outer.bottom;
}

// The header draws the sort mark (16 pixels of bitmap 552) beside the title with a bitmap margin
// of three edges on each side of it.
int SortMarkWidth()
{
    // With edges of 2 pixels this is 16 + 12 = 28.
    return 16 + 6 * GetSystemMetrics(SM_CXEDGE);
}

std::string ColumnFault(const std::string& where, const std::string& what, int needed, int width)
{
    return where + ": " + what + " needs " + std::to_string(needed) + " pixels, the column has " + std::to_string(width);
}

INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    // TRUE for WM_INITDIALOG lets the dialog manager set the default focus; for other messages,
    // FALSE leaves the default handling to it.
    return message == WM_INITDIALOG;
}

BOOL CALLBACK AddDialogId(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids)
{
    // Templates named by a string have no number and are passed over. `ids` is the vector that
    // DialogTemplateIds handed to the enumeration.
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<int>*>(ids)->push_back(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    // FALSE would end the enumeration at this template.
    return TRUE;
}

} // namespace

ResourceNames::ResourceNames(const std::string& headerPath)
{
    std::ifstream header(headerPath);
    std::string line;
    // If the file did not open, the first read fails and the map stays empty, which leads the
    // lookups to their numeric fallbacks.
    while (std::getline(header, line)) {
        std::istringstream words(line);
        std::string define, name, value;
        // Takes the first three words of a line, so a define without a value, such as an include
        // guard, is skipped.
        if (!(words >> define >> name >> value) || define != "#define")
            continue;
        char* end = nullptr;
        // Base 0 accepts decimal and 0x values: "101" gives 101 and "0x10" gives 16.
        const long number = std::strtol(value.c_str(), &end, 0);
        // The whole word must be a number; "101L" or an expression in parentheses stops early and
        // is left out. Names with equal values are all kept, in header order.
        if (end && *end == '\0')
            m_byValue.emplace(static_cast<int>(number), name);
    }
}

std::string ResourceNames::Dialog(int id) const
{
    // Dialogs, controls and other symbols may share a number, so the prefix picks the right kind;
    // the first IDD_ name in the header wins.
    auto [first, last] = m_byValue.equal_range(id);
    for (auto it = first; it != last; ++it)
        if (it->second.rfind("IDD_", 0) == 0)
            return it->second;
    return "dialog " + std::to_string(id);
}

std::string ResourceNames::Control(int id) const
{
    switch (id) {
    case IDOK: return "IDOK";
    case IDCANCEL: return "IDCANCEL";
    case IDHELP: return "IDHELP";
    case IDYES: return "IDYES";
    case IDNO: return "IDNO";
    // DialogControls delivers -1 for such a control; 0xFFFF is the same id as an unsigned 16-bit
    // value.
    case 0xFFFF:
    case -1: return "-1";
    default: break;
    }
    // The id alone cannot tell which symbol was meant, so all IDC_ names with this value are
    // joined, as in "IDC_FIRST/IDC_SECOND".
    std::string names;
    auto [first, last] = m_byValue.equal_range(id);
    for (auto it = first; it != last; ++it)
        if (it->second.rfind("IDC_", 0) == 0)
            names += (names.empty() ? "" : "/") + it->second;
    return names.empty() ? std::to_string(id) : names;
}

void InitControlClasses()
{
    // The initializer of a local static runs on the first call only, so repeated calls cost
    // nothing.
    static const bool done = [] {
        INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_ANIMATE_CLASS
                                                             | ICC_HOTKEY_CLASS | ICC_TAB_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)done;
}

std::vector<int> DialogTemplateIds()
{
    std::vector<int> ids;
    // The enumeration finishes before it returns, so passing the address of the local vector is
    // sound.
    EnumResourceNamesA(GetModuleHandleA(nullptr), RT_DIALOG, AddDialogId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

HiddenDialog::HiddenDialog(int templateId)
{
    // Must come before the dialog is created: a template with a control of an unregistered class
    // normally fails to create.
    InitControlClasses();
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(templateId), RT_DIALOG);
    // On this and the next early return both handles stay null, so Window() gives null and callers
    // must test it.
    if (!found)
        return;
    const DWORD size = SizeofResource(module, found);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    // 16 bytes are four DWORDs, just enough to reach the style of an extended template at index 3.
    if (!bytes || size < 16)
        return;
    // An extended template begins with its version 1 and the signature 0xFFFF; its style follows
    // the help id and the extended style. A plain template begins with its style.
    std::vector<DWORD> copy((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    // The resource itself is read-only, so the style is changed in a copy. The DWORD vector keeps
    // the template aligned and rounds up its length: 18 bytes take 5 DWORDs.
    memcpy(copy.data(), bytes, size);
    const bool extended = reinterpret_cast<const WORD*>(bytes)[1] == 0xFFFF;
    DWORD& style = copy[extended ? 3 : 0];
    // With the bit left on, the dialog manager would show the window on creation. The children's
    // own visible bits are untouched, and the overlap check relies on them.
    style &= ~WS_VISIBLE;

    // A child template cannot be created without a parent. This window lacks WS_VISIBLE, so
    // whatever is inside it stays off the screen.
    m_owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1200, 900, nullptr, nullptr, module, nullptr);
    m_dialog = CreateDialogIndirectParamA(module, reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()), m_owner,
                                          QuietDialogProc, 0);
}

HiddenDialog::~HiddenDialog()
{
    // The dialog goes first: destroying the owner would destroy it too, and its handle would then
    // be stale.
    if (m_dialog)
        DestroyWindow(m_dialog);
    if (m_owner)
        DestroyWindow(m_owner);
}

std::vector<DialogControl> DialogControls(HWND dialog)
{
    std::vector<DialogControl> controls;
    // Visits direct children only; windows nested inside a control are not listed.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        DialogControl control;
        control.window = child;
        // Cuts the id to 16 bits with a sign, so 65535 and -1 both become -1.
        control.id = static_cast<int>(static_cast<short>(GetDlgCtrlID(child)));
        char buffer[1024] = "";
        GetClassNameA(child, buffer, sizeof(buffer));
        control.className = buffer;
        // The buffer still holds the class name; clearing it keeps that from passing as the text
        // if the next call writes nothing.
        buffer[0] = '\0';
        GetWindowTextA(child, buffer, sizeof(buffer));
        control.text = buffer;
        control.style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
        GetWindowRect(child, &control.rect);
        // The rectangle arrives in screen coordinates. Both corners are mapped so that it can be
        // compared with the dialog's client rectangle and with other controls.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control.rect), 2);
        controls.push_back(control);
    }
    return controls;
}

TextShape ShapeOf(const DialogControl& control)
{
    const char* name = control.className.c_str();
    if (lstrcmpiA(name, "Static") == 0) {
        // A static that cuts its text with an ellipsis on purpose shows run-time paths; not ours.
        if (control.style & SS_ELLIPSISMASK)
            return TextShape::None;
        // The type is a number in the low bits, not a set of flags, so it must be masked out and
        // compared whole.
        switch (control.style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
            // SS_CENTERIMAGE makes a text static draw on a single line, so it must not be credited
            // with wrapping.
            return (control.style & SS_CENTERIMAGE) ? TextShape::SingleLine : TextShape::Wrapping;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return TextShape::SingleLine;
        default:
            return TextShape::None;
        }
    }
    if (lstrcmpiA(name, "Button") == 0) {
        // A button showing a picture has no drawn text to measure.
        if (control.style & (BS_BITMAP | BS_ICON))
            return TextShape::None;
        switch (control.style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
        case BS_PUSHBOX:
            return TextShape::PushButton;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            // A push-like check box or radio button is drawn as a push button, without the box, so
            // it needs the button's margins.
            return (control.style & BS_PUSHLIKE) ? TextShape::PushButton : TextShape::CheckBox;
        case BS_GROUPBOX:
            return TextShape::GroupBox;
        default:
            return TextShape::None;
        }
    }
    return TextShape::None;
}

std::string Describe(const DialogControl& control, const ResourceNames& names)
{
    std::string kind;
    switch (ShapeOf(control)) {
    case TextShape::SingleLine:
    case TextShape::Wrapping: kind = "static"; break;
    case TextShape::PushButton: kind = "button"; break;
    case TextShape::GroupBox: kind = "group box"; break;
    case TextShape::CheckBox: {
        // TextShape::CheckBox covers both kinds, so the style is read again to tell them apart.
        const DWORD type = control.style & BS_TYPEMASK;
        kind = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON ? "radio button" : "check box";
        break;
    }
    case TextShape::None: kind = control.className; break;
    }
    // Keeps the fault readable: a text of 45 characters shows its first 40 and "...".
    std::string text = control.text.size() > 40 ? control.text.substr(0, 40) + "..." : control.text;
    // Line breaks become spaces so that a fault stays on one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return kind + " \"" + text + "\" (" + names.Control(control.id) + ")";
}

void CheckRunTimeTextFits(const DialogControl& control, const std::string& text, const std::string& dialogName,
                          const ResourceNames& names, std::vector<std::string>& faults)
{
    const TextShape shape = ShapeOf(control);
    if (shape == TextShape::None || text.empty())
        return;
    // The client size leaves out any border, which the text cannot use.
    const SIZE client = ClientSize(control.window);
    const SIZE needed = NeededSize(control, shape, text, client);
    // An exact fit passes; one pixel too many in either direction is a fault.
    if (needed.cx <= client.cx && needed.cy <= client.cy)
        return;
    // Describe quotes the control's text, so a copy carries the text that was measured, which may
    // differ from the template's.
    DialogControl shown = control;
    shown.text = text;
    std::string sizes = " needs " + SizeText(needed) + " pixels, has " + SizeText(client);
    // The wrapped size alone hides how much wider the control should be, so both are told. A text
    // of 180 x 13 in a static of 100 x 13 may wrap to 96 x 26: the width fits, the height does
    // not.
    if (shape == TextShape::Wrapping)
        sizes = " needs " + SizeText(TextExtent(control, text, false, 0)) + " pixels on one line (" + SizeText(needed)
                + " in lines as wide as the control), has " + SizeText(client);
    faults.push_back(dialogName + ": " + Describe(shown, names) + sizes);
}

void CheckTextsFit(HWND dialog, const std::string& dialogName, const ResourceNames& names,
                   std::vector<std::string>& faults)
{
    for (const DialogControl& control : DialogControls(dialog))
        CheckRunTimeTextFits(control, control.text, dialogName, names, faults);
}

void CheckInsideClientArea(HWND dialog, const std::string& dialogName, const ResourceNames& names,
                           std::vector<std::string>& faults)
{
    RECT client = {};
    GetClientRect(dialog, &client);
    // Hidden controls are checked as well, since the program may show them later.
    for (const DialogControl& control : DialogControls(dialog)) {
        if (Contains(client, control.rect))
            continue;
        faults.push_back(dialogName + ": " + Describe(control, names) + " at " + RectText(control.rect)
                         + " reaches past the client area " + RectText(client));
    }
}

void CheckTextControlsOverlapNothing(HWND dialog, const std::string& dialogName, const ResourceNames& names,
                                     const std::vector<std::vector<int>>& turns, std::vector<std::string>& faults)
{
    // Gives the index of the first group holding the id, or -1 for an id in no group.
    auto groupOf = [&](int id) {
        for (size_t group = 0; group < turns.size(); ++group)
            if (std::find(turns[group].begin(), turns[group].end(), id) != turns[group].end())
                return static_cast<int>(group);
        return -1;
    };
    auto takeTurns = [&](const DialogControl& a, const DialogControl& b) {
        // Both ids must be in groups, and in different ones. With groups {10, 11} and {20}, the
        // pair 10 and 20 is excused, but 10 and 11, or 10 and an ungrouped 30, are still compared.
        return groupOf(a.id) >= 0 && groupOf(b.id) >= 0 && groupOf(a.id) != groupOf(b.id);
    };
    const std::vector<DialogControl> controls = DialogControls(dialog);
    auto isTextControl = [](const DialogControl& control) {
        const TextShape shape = ShapeOf(control);
        // Group boxes are meant to have controls inside them, so they are met only as the other
        // side of a pair.
        return shape != TextShape::None && shape != TextShape::GroupBox;
    };
    for (size_t a = 0; a < controls.size(); ++a) {
        const DialogControl& text = controls[a];
        if (!isTextControl(text))
            continue;
        // Starts at 0, not at a + 1: a control without text never takes the outer role, so a list
        // at index 0 meets a static at index 2 only here. Two text controls at 1 and 2 are
        // compared at a = 1 and skipped at a = 2.
        for (size_t b = 0; b < controls.size(); ++b) {
            const DialogControl& other = controls[b];
            // Two controls hidden in the template take turns in one place; a pair of text
            // controls is told once.
            if (b == a || (!Visible(text) && !Visible(other)) || (isTextControl(other) && b < a)
                || takeTurns(text, other))
                continue;
            RECT common = {};
            // Controls that merely touch do not intersect: one ending at x = 50 and another
            // starting there are fine.
            if (!IntersectRect(&common, &text.rect, &other.rect))
                continue;
            // Only a text lying wholly inside the frame is excused; one crossing its edge goes on
            // to be reported.
            if (Frames(other) && Contains(other.rect, text.rect))
                continue;
            faults.push_back(dialogName + ": " + Describe(text, names) + " at " + RectText(text.rect) + " overlaps "
                             + Describe(other, names) + " at " + RectText(other.rect));
        }
    }
}

void CheckColumnsFit(HWND list, const std::string& where, const std::vector<ColumnFit>& columns, bool sortMark,
                     std::vector<std::string>& faults)
{
    for (const ColumnFit& column : columns) {
        // The mark sits in the header, so it adds to the title and not to the cells. With edges of
        // 2 pixels, a title needing 70 comes to 98 and no longer fits a column of 90.
        const int title = ListColumnWidthFor(list, column.title.c_str()) + (sortMark ? SortMarkWidth() : 0);
        if (title > column.width)
            faults.push_back(ColumnFault(where, "title \"" + column.title + "\"", title, column.width));
        for (const std::string& cell : column.cells) {
            const int needed = ListColumnWidthFor(list, cell.c_str());
            if (needed > column.width)
                faults.push_back(ColumnFault(where, "cell \"" + cell + "\" under \"" + column.title + "\"", needed,
                                             column.width));
        }
    }
}

void CheckTreeEntriesFit(HWND tree, const std::string& where, std::vector<std::string>& faults)
{
    // Expands the root entries so that their children join the walk below, which passes over
    // entries under a closed parent.
    for (HTREEITEM top = TreeView_GetRoot(tree); top; top = TreeView_GetNextSibling(tree, top))
        TreeView_Expand(tree, top, TVE_EXPAND);
    RECT client = {};
    // Read after expanding, because the longer tree may have gained a vertical scroll bar that
    // narrows the client area.
    GetClientRect(tree, &client);
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextVisible(tree, item)) {
        RECT text = {};
        // TRUE asks for the rectangle of the text alone; that of the whole line would say nothing
        // about the label's width.
        if (!TreeView_GetItemRect(tree, item, &text, TRUE))
            continue;
        // The rectangle holds the text between margins of its own.
        if (text.right <= client.right)
            continue;
        // Serves the message only; the fit was already judged from the rectangle.
        char label[256] = "";
        TVITEMA entry = {};
        entry.mask = TVIF_TEXT;
        entry.hItem = item;
        entry.pszText = label;
        entry.cchTextMax = sizeof(label);
        TreeView_GetItem(tree, &entry);
        faults.push_back(where + ": entry \"" + label + "\" needs " + std::to_string(text.right) +
                         " pixels, the tree shows " + std::to_string(client.right));
    }
}

const ResourceNames& ProgramResourceNames()
{
    // The header is read on the first call and kept, so the returned reference stays valid for
    // later callers.
    static const ResourceNames names(std::string(ORB_TEST_DATA_DIR) + "/../../res/resource.h");
    return names;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string joined;
    // An empty list gives an empty string; otherwise the last line ends with a line break too.
    for (const std::string& line : lines)
        joined += line + "\n";
    return joined;
}
