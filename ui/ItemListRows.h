#pragma once
// The rows of the item list: which items get one, their image, the text of each cell, the order
// of a sort, and which row a delete leaves selected. Plain functions over items, so the rules
// are tested without a window.

#include "fw/CString.h"
#include "fw/CTime.h"

#include <vector>

class CItem;

// What a column shows, chosen by the first letter of its header title (case as stored): "C"
// created, "D" description, "K" key shortcut, "Ma" macro, other "M" modified, "N" name, "T" text
// shortcut; anything else shows nothing.
enum class CellKind {
    Empty,
    Created,
    Description,
    KeyShortcut,
    Macro,
    Modified,
    Name,
    TextShortcut,
};
CellKind CellKindFromTitle(const char* title);

// The cell's text. A protected item shows "Encrypted" in its description, text shortcut, key
// shortcut and macro cells, wherever those columns stand; its name and times stay readable.
CString CellText(const CItem& item, CellKind kind);

// The same texts for many rows in a row (a list being filled): the time zone is read once for
// all their dates, and the item's own texts are handed out without a copy.
class CellTexts {
public:
    // Valid until the next call and while the item is unchanged; "" for an empty cell.
    const char* Get(const CItem& item, CellKind kind);

private:
    const char* Date(CTime time);

    CLocalZone m_zone;
    CString m_text;
};

// The cell texts of the listed rows, taken as the list is filled and kept until the next fill.
// The list control keeps no text of its own: it asks for a cell's text when it paints the cell or
// when a program reads it, and gets these (so a row shows its item as it was at the fill, as if
// the texts were stored in the control, and an item deleted meanwhile is never read).
class ListedRows {
public:
    void Clear();
    void Reserve(size_t rows);
    // Appends a row with the item's texts for the given kinds of column, in column order.
    void Add(const CItem& item, const std::vector<CellKind>& kinds, CellTexts& texts);
    // The text of a row's cell; nullptr for a row or column outside the fill or a row that was
    // filled for another item.
    const char* Text(int row, int column, const CItem* item) const;
    size_t RowCount() const { return m_items.size(); }

private:
    size_t m_columns = 0;
    std::vector<const CItem*> m_items;
    std::vector<size_t> m_starts;   // where each cell's text starts in m_text, row by row
    std::vector<char> m_text;       // the texts, each ended by a zero
};

// Copies a cell's text into the buffer the list control gave, cut to its size and always ended.
void CopyCellText(const char* text, char* buffer, int size);
void CopyCellText(const char* text, wchar_t* buffer, int size);

// Image 1 for a deactivated item or while the program is deactivated, else 0.
int RowImage(const CItem& item, bool programActivated);

// Templates have no row (they keep their place in the folder).
bool HasRow(const CItem& item);

// Sorts a folder's own items in place by a column id (another id changes nothing). Texts compare
// without regard to letter case, times as numbers; equal keys keep their order.
void SortItemsByColumn(std::vector<CItem*>& items, int columnId, bool ascending);

// After deleting the selected rows (ascending), the row whose item the list selects afterwards:
// the row after the last deleted one when one follows inside the list, else -1 (row 0 is then
// selected as after any refresh).
int RowAfterDeletion(const std::vector<int>& selectedRows, int rowCount);
