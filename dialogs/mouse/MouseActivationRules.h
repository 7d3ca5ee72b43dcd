#pragma once
// What the mouse-activation manager and its wizard show and decide, without a window: the texts
// of a gesture, the rows of both lists, the radio buttons of a direction and a button, the
// controls that "Disabled" greys, the column sort, and what the controls write into an activation.

#include "fw/CString.h"

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

class CItem;
class CMouseActiveItem;
class ItemIndex;

constexpr const char* kMouseWizardTitle = "Mouse activation wizard";

// The manager fills its list saying " and Left Click" for the left button; a row refreshed after
// Apply and the wizard's summary say " and Left Button".
enum class LeftButtonWording { Click, Button };

// The direction word followed by the button: "Up and Right Button", "Horizontal and Left Click".
CString MovementText(BYTE direction, BYTE button, LeftButtonWording wording);
// The modifier keys as a key shortcut's text; "None" for 0.
CString KeysText(int keys);

// ---- Radio buttons ----
struct RadioChoice {
    int id;       // the radio button
    BYTE value;   // GestureDirection or GestureButton
};
extern const std::array<RadioChoice, 6> kMovementRadios;
extern const std::array<RadioChoice, 3> kButtonRadios;

// The radio of a value; the first radio when the value is none of the table's (a damaged file).
template <size_t N>
int RadioOf(const std::array<RadioChoice, N>& radios, BYTE value)
{
    for (const RadioChoice& radio : radios) {
        if (radio.value == value)
            return radio.id;
    }
    return radios[0].id;
}

// The value of the first checked radio; none when no radio of the table is checked.
template <size_t N, class IsChecked>
std::optional<BYTE> CheckedValue(const std::array<RadioChoice, N>& radios, IsChecked isChecked)
{
    for (const RadioChoice& radio : radios) {
        if (isChecked(radio.id))
            return radio.value;
    }
    return std::nullopt;
}

// The movement, button and key controls with their group boxes: "Disabled" greys them.
extern const std::array<int, 13> kGestureControls;

// ---- The manager's list ----
constexpr int kActivationColumns = 4;   // Macro Name, Mouse Move, Modifiers, Description
struct ListColumn {
    const char* title;
    int width;
};
extern const std::array<ListColumn, kActivationColumns> kActivationColumnTable;

// Every item of the index that has a mouse activation (templates and items without a text
// shortcut too), in the index's order.
std::vector<CItem*> ActivationItems(const ItemIndex& index);
// Name, movement text, keys text, description; the item must have an activation.
std::array<CString, kActivationColumns> ActivationCells(const CItem& item, LeftButtonWording wording);

// ---- The wizard's item list ----
constexpr int kCandidateColumns = 5;   // Name, Text Shortcut, Key Shortcut, Macro, Description
extern const std::array<ListColumn, kCandidateColumns> kCandidateColumnTable;

// Every item of the index without a mouse activation that is not a template.
std::vector<CItem*> CandidateItems(const ItemIndex& index);
// The name, then the text shortcut, key text, macro and description, each followed by a blank.
std::array<CString, kCandidateColumns> CandidateCells(const CItem& item);

// The last page's text: "Item: ...\r\nMovement: ...\r\nKeys: ...\r\n"; the item must have an
// activation.
CString WizardSummary(const CItem& item);

// ---- Placing the windows ----
// Both windows are opened without a parent: they are centred over their owner while it shows,
// otherwise on the screen (the main window is minimised after a gesture played, say).
void CenterOverShownOwner(HWND window);

// ---- Writing an activation ----
// The controls' values; a missing radio choice leaves its field as it was.
struct GestureChoice {
    int disabled = 0;
    int keys = 0;
    std::optional<BYTE> direction;
    std::optional<BYTE> button;
};
void WriteGesture(CMouseActiveItem& activation, const GestureChoice& choice);

// ---- Sorting by a column header ----
// Per column: -1 not sorted, 0 descending, 1 ascending.
enum SortDirection { SortNone = -1, SortDescending = 0, SortAscending = 1 };

class ColumnSortState {
public:
    static constexpr int kColumns = 7;

    // A click on a column: the others are forgotten; it turns ascending unless it already was.
    // Returns its new direction.
    int Click(int column);
    int Direction(int column) const { return m_directions[column]; }
    // The header's image for a sorted column: 0 ascending, 1 descending.
    static int MarkFor(int direction) { return direction == SortAscending ? 0 : 1; }

private:
    std::array<int, kColumns> m_directions = {SortNone, SortNone, SortNone, SortNone,
                                              SortNone, SortNone, SortNone};
};

// ---- The wizard's writes ----
// What the wizard changed in items, so that any end but Finish, and Finish for every item but the
// one finished, can take it back: an activation it made is deleted, one it edited gets its old
// values again.
class WizardUndo {
public:
    WizardUndo() = default;
    ~WizardUndo();
    WizardUndo(const WizardUndo&) = delete;
    WizardUndo& operator=(const WizardUndo&) = delete;

    // Before the wizard writes into the item's activation (made now when `created`).
    void BeforeWrite(CItem& item, bool created);
    // Takes back every change except those of `keep` (null: every change).
    void UndoAllBut(const CItem* keep);
    bool Touched(const CItem& item) const;

private:
    struct Change {
        CItem* item;
        bool created;
        CMouseActiveItem* previous;   // the values before (owned), when not created
    };
    std::vector<Change> m_changes;
};
