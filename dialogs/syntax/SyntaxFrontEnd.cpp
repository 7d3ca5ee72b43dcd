/*
 * Links the command catalogue to a tree control and a menu. FillSyntaxTree stores category and
 * entry number in the data of a child item, and InsertSelectedEntry turns that data back into the
 * entry; RunFrequentCommand finds its text by menu id instead. Both pass the text to
 * InsertCatalogueText, the one place that decides between inserting it as it stands and running a
 * command dialog first.
 */
#include "dialogs/syntax/SyntaxFrontEnd.h"

#include "dialogs/syntax/CommandCatalogue.h"
#include "dialogs/syntax/CommandDialogs.h"

#include <commctrl.h>

void FillSyntaxTree(HWND tree)
{
    for (int category = 0; category < kCatalogueCategoryCount; ++category) {
        const CatalogueCategory& record = g_commandCatalogue[category];
        TVINSERTSTRUCTA top = {};
        top.hParent = TVI_ROOT;
        top.hInsertAfter = TVI_LAST;
        top.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        // The structure wants a non-const pointer, but the tree copies the text on insertion and
        // does not write to it.
        top.item.pszText = const_cast<char*>(record.name);
        top.item.lParam = kCatalogueCategoryData;
        // The returned handle is what hangs the entries below their category.
        auto parent = reinterpret_cast<HTREEITEM>(
            ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&top)));
        for (int entry = 0; entry < CatalogueEntryCount(record); ++entry) {
            TVINSERTSTRUCTA child = {};
            child.hParent = parent;
            child.hInsertAfter = TVI_LAST;
            child.item.mask = TVIF_TEXT | TVIF_PARAM;
            child.item.pszText = const_cast<char*>(record.entries[entry].display);
            child.item.lParam = CatalogueItemData(category, entry);
            ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&child));
        }
    }
}

void InsertCatalogueText(CWnd* parent, const char* text, const InsertTarget& insert)
{
    CommandRequest request;
    // Text that is no request goes straight to the target, except null or empty text, which
    // inserts nothing.
    if (!ParseCommandRequest(text, request)) {
        if (text && *text)
            insert(text);
        return;
    }
    CString result;
    // With any other outcome, such as a cancelled dialog, the target is not called.
    if (RunCommandRequest(parent, request, result) == RequestOutcome::Insert)
        insert(result);
}

void InsertSelectedEntry(CWnd* parent, HWND tree, const InsertTarget& insert)
{
    auto selected = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!selected)
        return;
    // An item with children is a category, so there is nothing to insert.
    if (::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(selected)))
        return;
    TVITEMA item = {};
    item.mask = TVIF_PARAM;
    item.hItem = selected;
    if (!::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return;
    // A category without entries gets past the child test above, so its data still has to be
    // checked here.
    if (const CatalogueEntry* entry = CatalogueEntryFromData(item.lParam))
        InsertCatalogueText(parent, entry->insert, insert);
}

bool RunFrequentCommand(CWnd* parent, UINT command, const InsertTarget& insert)
{
    // The return value tells whether the id belongs to this menu, not whether text was inserted: a
    // cancelled dialog still gives true.
    const char* text = FrequentCommandText(command);
    if (!text)
        return false;
    InsertCatalogueText(parent, text, insert);
    return true;
}
