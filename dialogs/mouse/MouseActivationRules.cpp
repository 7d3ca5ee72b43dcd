/*
 * Turns mouse activations into list rows and summary text, and turns control values back into
 * activations. Tables pair radio buttons with gesture bytes and give the columns their titles and
 * widths, so the manager and the wizard share one wording and one order. The wizard's undo record
 * saves an item's state before its first write and later puts back all but one chosen item. Item
 * pointers in the lists and in that record are borrowed; the record owns just its saved copies.
 */
#include "dialogs/mouse/MouseActivationRules.h"

#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/MouseActiveItem.h"
#include "res/resource.h"

#include <algorithm>

namespace {

// The direction byte is the index into this table, so the words must stay in the order of the
// direction values.
constexpr std::array<const char*, 6> kDirectionWords = {"Horizontal", "Vertical", "Left", "Right", "Up", "Down"};

} // namespace

// RadioOf falls back to the first entry, so moving another row to the top changes what an unknown
// direction shows.
const std::array<RadioChoice, 6> kMovementRadios = {{
    {IDC_MA_HORIZONTAL, GestureHorizontalZigZag},
    {IDC_MA_VERTICAL, GestureVerticalZigZag},
    {IDC_MA_LEFT, GestureLeft},
    {IDC_MA_RIGHT, GestureRight},
    {IDC_MA_UP, GestureUp},
    {IDC_MA_DOWN, GestureDown},
}};

const std::array<RadioChoice, 3> kButtonRadios = {{
    {IDC_MA_BUTTON_LEFT, GestureButtonLeft},
    {IDC_MA_BUTTON_RIGHT, GestureButtonRight},
    {IDC_MA_BUTTON_MIDDLE, GestureButtonMiddle},
}};

// The "Disabled" check box itself is not listed, since it must stay usable to switch the others on
// again.
const std::array<int, 13> kGestureControls = {
    IDC_MA_MOVEMENT_GROUP, IDC_MA_HORIZONTAL,  IDC_MA_VERTICAL,    IDC_MA_LEFT,         IDC_MA_RIGHT,
    IDC_MA_UP,             IDC_MA_DOWN,        IDC_MA_BUTTONS_GROUP, IDC_MA_BUTTON_LEFT, IDC_MA_BUTTON_RIGHT,
    IDC_MA_BUTTON_MIDDLE,  IDC_MA_KEYS_GROUP,  IDC_MA_KEYS,
};

// Wide enough for the titles with the header's sort mark, and for the longest movement text.
const std::array<ListColumn, kActivationColumns> kActivationColumnTable = {{
    {"Macro Name", 120}, {"Mouse Move", 180}, {"Modifiers", 95}, {"Description", 150},
}};

const std::array<ListColumn, kCandidateColumns> kCandidateColumnTable = {{
    {"Name", 90}, {"Text Shortcut", 95}, {"Key Shortcut", 95}, {"Macro", 120}, {"Description", 100},
}};

CString MovementText(BYTE direction, BYTE button, LeftButtonWording wording)
{
    // A damaged file may hold any byte: the word is left out rather than read past the table.
    CString text = direction < kDirectionWords.size() ? kDirectionWords[direction] : "";
    if (button == GestureButtonRight)
        return text + " and Right Button";
    if (button == GestureButtonMiddle)
        return text + " and Middle Button";
    // Every button byte other than right and middle ends here, which agrees with RadioOf picking
    // the left button for an unknown value.
    return text + (wording == LeftButtonWording::Click ? " and Left Click" : " and Left Button");
}

CString KeysText(int keys)
{
    return HotkeyToText(static_cast<HotkeyCode>(keys));
}

std::vector<CItem*> ActivationItems(const ItemIndex& index)
{
    std::vector<CItem*> items;
    index.ForEachItem([&](const CString&, DWORD, CItem* item) {
        if (item->m_mouseActivation)
            items.push_back(item);
    });
    return items;
}

std::array<CString, kActivationColumns> ActivationCells(const CItem& item, LeftButtonWording wording)
{
    const CMouseActiveItem& activation = *item.m_mouseActivation;
    // The cells follow the order of kActivationColumnTable; the manager also refreshes columns 1
    // and 2 by number.
    return {item.m_name, MovementText(activation.m_direction, activation.m_button, wording),
            KeysText(activation.m_keys), item.m_description};
}

std::vector<CItem*> CandidateItems(const ItemIndex& index)
{
    std::vector<CItem*> items;
    index.ForEachItem([&](const CString&, DWORD, CItem* item) {
        if (!item->m_mouseActivation && !item->m_isTemplate)
            items.push_back(item);
    });
    return items;
}

std::array<CString, kCandidateColumns> CandidateCells(const CItem& item)
{
    return {item.m_name, item.GetTextShortcut() + " ", GetHotkeyText(item.m_keyShortcut) + " ", item.m_macro + " ",
            item.m_description + " "};
}

CString WizardSummary(const CItem& item)
{
    const CMouseActiveItem& activation = *item.m_mouseActivation;
    CString summary;
    // The format takes plain character pointers. The temporary strings behind them live until the
    // whole call has ended.
    summary.Format("Item: %s\r\nMovement: %s\r\nKeys: %s\r\n", item.m_name.GetString(),
                   MovementText(activation.m_direction, activation.m_button, LeftButtonWording::Button).GetString(),
                   KeysText(activation.m_keys).GetString());
    return summary;
}

void CenterOverShownOwner(HWND window)
{
    HWND owner = ::GetWindow(window, GW_OWNER);
    RECT outer;
    // A minimised owner's rectangle is not the place where the user sees it, so the work area is
    // used instead.
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &outer);
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &outer, 0);
    RECT own;
    ::GetWindowRect(window, &own);
    // An owner from 100 to 900 and a window 300 wide give 100 + (800 - 300) / 2 = 350. A window
    // larger than the owner gets a negative offset, and a position below 0 is raised to 0 when it
    // is set.
    int x = outer.left + ((outer.right - outer.left) - (own.right - own.left)) / 2;
    int y = outer.top + ((outer.bottom - outer.top) - (own.bottom - own.top)) / 2;
    ::SetWindowPos(window, nullptr, x > 0 ? x : 0, y > 0 ? y : 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WriteGesture(CMouseActiveItem& activation, const GestureChoice& choice)
{
    activation.m_disabled = choice.disabled;
    activation.m_keys = choice.keys;
    if (choice.direction)
        activation.m_direction = *choice.direction;
    if (choice.button)
        activation.m_button = *choice.button;
}

int ColumnSortState::Click(int column)
{
    if (column < 0 || column >= kColumns)
        return SortNone;
    // Read before the reset below wipes it. Two clicks on column 2 give ascending, then
    // descending; after a click on another column it starts with ascending again.
    int next = m_directions[column] == SortAscending ? SortDescending : SortAscending;
    m_directions.fill(SortNone);
    m_directions[column] = next;
    return next;
}

WizardUndo::~WizardUndo()
{
    // This frees the saved copies and restores nothing: changes not taken back by UndoAllBut stay
    // in their items.
    for (Change& change : m_changes)
        delete change.previous;
}

bool WizardUndo::Touched(const CItem& item) const
{
    return std::any_of(m_changes.begin(), m_changes.end(), [&](const Change& change) { return change.item == &item; });
}

void WizardUndo::BeforeWrite(CItem& item, bool created)
{
    // Only the state before the wizard's first write counts.
    if (Touched(item) || (!created && !item.m_mouseActivation))
        return;
    Change change{&item, created, nullptr};
    // A created activation has no earlier values; its null copy goes with deletion on undo. For an
    // edited one the values are copied, because the item keeps using the same object.
    if (!created) {
        change.previous = new CMouseActiveItem;
        change.previous->CopyFrom(*item.m_mouseActivation);
    }
    m_changes.push_back(change);
}

void WizardUndo::UndoAllBut(const CItem* keep)
{
    for (Change& change : m_changes) {
        // Recorded items are never null, so a null keep matches none of them and everything is
        // taken back.
        if (change.item == keep)
            continue;
        CItem& item = *change.item;
        if (change.created) {
            delete item.m_mouseActivation;
            item.m_mouseActivation = nullptr;
        } else if (item.m_mouseActivation && change.previous) {
            item.m_mouseActivation->CopyFrom(*change.previous);
        }
    }
    // Undone entries leave the record, so a second call cannot undo them twice. The kept entry
    // remains with its saved copy, and a later call with another keep would still take it back.
    // The predicate runs once per entry, so each copy is freed once.
    std::erase_if(m_changes, [&](Change& change) {
        if (change.item == keep)
            return false;
        delete change.previous;
        return true;
    });
}
