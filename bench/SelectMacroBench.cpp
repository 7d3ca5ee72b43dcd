// Opening the item picker on a document of 100,000 items, to its first row shown, beside a bare
// list-view control filled with the same rows (five cells each) in a plain window, in the same run.
// Prints both times and their ratio (the goal: the picker within 1.5 times the bare fill).
// Both lists are filled alike: repaint off, room for the rows made first. Arguments: the number
// of items (100,000 when none is given) and the number of rounds (1).

#include "bench/BuildLine.h"
#include "bench/BenchClock.h"
#include "dialogs/pickers/SelectMacroDlg.h"
#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "fw/DialogTestHook.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using bench::Seconds;

// The same items are shown in two ways, and each is timed from before its window is created until
// its list has been painted. The main function registers one document with the application's
// template, files the items in its index and collects the rows once for the bare list. Every round
// then runs BareFill and OpenPicker one after the other, and the best time of each goes into the
// ratio. Both counts are defaults that the arguments may replace before any item is made.
int kItems = 100000;
int kRounds = 1;

class BenchApp : public CWinApp {
public:
    BenchApp() : CWinApp("SelectMacroBench") {}
} g_app;

// The returned pointers own the items, while the document's index holds only raw pointers to them.
// The caller must take the items out of the index before it frees them.
std::vector<std::unique_ptr<CItem>> MakeItems(COrbKeysDoc& document)
{
    std::vector<std::unique_ptr<CItem>> items;
    for (int i = 0; i < kItems; ++i) {
        auto item = std::make_unique<CItem>();
        item->m_name.Format("Item number %d", i);
        CString text;
        text.Format("s%d", i);
        item->SetTextShortcut(text);
        // The 26 letters repeat, so items 0 and 26 both get Ctrl+Alt+A, while the text shortcuts
        // are all different.
        item->m_keyShortcut = MakeHotkey(HotkeyCtrl | HotkeyAlt, static_cast<WORD>('A' + i % 26));
        item->m_macro = "Dear customer,<enter>thank you for your letter.";
        item->m_description = "A letter";
        document.m_itemIndex->AddItem(text, item.get());
        items.push_back(std::move(item));
    }
    return items;
}

// DoModal blocks until the dialog ends, so the hook does the measuring from inside: it forces the
// list to paint, notes the time and closes the dialog. Closing and clean-up come after that moment
// and are not counted.
double OpenPicker()
{
    double shown = 0;
    CSelectMacroDlg dlg;
    dlg.m_mode = SelectItems;
    SetDialogTestHook([&](CWnd& window, DialogTestEvent) {
        ::UpdateWindow(window.GetDlgItemHandle(IDC_SELECT_MACRO_LIST));
        shown = Seconds();
        static_cast<CDialog&>(window).EndDialog(IDCANCEL);
    });
    double start = Seconds();
    dlg.DoModal();
    // The hook refers to a local variable of this function, so it must be removed before
    // returning.
    SetDialogTestHook(nullptr);
    return shown - start;
}

// Creating the windows is part of the time, as creating the dialog is for the picker.
double BareFill(const std::vector<CItem*>& rows)
{
    double start = Seconds();
    HWND frame = CreateWindowExA(0, "STATIC", "bare", WS_POPUP | WS_VISIBLE, 0, 0, 660, 380, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, 0, 0, 640,
                                360, frame, nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int column = 0; column < kSelectMacroColumns; ++column) {
        LVCOLUMNA entry = {};
        entry.mask = LVCF_TEXT | LVCF_WIDTH;
        // The structure wants a non-const pointer, but inserting a column only reads the text.
        entry.pszText = const_cast<char*>(kSelectMacroColumnTable[column].title);
        entry.cx = kSelectMacroColumnTable[column].width;
        ListView_InsertColumn(list, column, &entry);
    }
    // As the picker fills its list: no repaint for every row, room for every row made first.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    // Without the owner-data style the count only reserves memory; the list stays empty until rows
    // are inserted.
    ListView_SetItemCountEx(list, static_cast<int>(rows.size()), LVSICF_NOINVALIDATEALL);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // The list copies each text it is given, so the cells need to live only for this pass. The
        // first cell goes in with the row itself, the others are set on the row afterwards.
        std::array<CString, kSelectMacroColumns> cells = SelectMacroCells(*rows[row]);
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = row;
        entry.pszText = const_cast<char*>(cells[0].GetString());
        entry.lParam = reinterpret_cast<LPARAM>(rows[row]);
        ListView_InsertItem(list, &entry);
        for (int column = 1; column < kSelectMacroColumns; ++column)
            ListView_SetItemText(list, row, column, const_cast<char*>(cells[column].GetString()));
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    // Paints at once instead of waiting for the message loop, so the drawing falls inside the
    // measured time.
    UpdateWindow(list);
    double elapsed = Seconds() - start;
    // Destroys the list along with its parent, after the time has been taken.
    DestroyWindow(frame);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    bench::PrintBuildLine();
    // Missing, zero or non-numeric arguments leave the defaults in place.
    if (argc > 1 && std::atoi(argv[1]) > 0)
        kItems = std::atoi(argv[1]);
    if (argc > 2 && std::atoi(argv[2]) > 0)
        kRounds = std::atoi(argv[2]);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    ResetMainFrameLink();
    auto* docTemplate = new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr);
    g_app.AddDocTemplate(docTemplate);
    auto* document = new COrbKeysDoc;
    document->SetTitle("Large");
    docTemplate->AddDocument(document);
    std::vector<std::unique_ptr<CItem>> items = MakeItems(*document);
    // Collected outside the timed part, so the bare figure covers making the cells and filling the
    // list, but not choosing the rows.
    std::vector<CItem*> rows = SelectMacroRows(*document->m_itemIndex, SelectItems);

    double bestPicker = 1e9, bestBare = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        double bare = BareFill(rows);
        double picker = OpenPicker();
        std::printf("  round %d: bare %.3f s, picker %.3f s\n", round + 1, bare, picker);
        std::fflush(stdout);
        bestBare = bare < bestBare ? bare : bestBare;
        bestPicker = picker < bestPicker ? picker : bestPicker;
    }
    std::printf("Item picker on %d items, to the first row shown (best of %d)\n", kItems, kRounds);
    std::printf("  bare list-view fill : %8.3f s\n", bestBare);
    std::printf("  CSelectMacroDlg     : %8.3f s\n", bestPicker);
    // For example, 0.60 s for the picker and 0.50 s for the bare list give 1.20, within the goal.
    std::printf("  ratio               : %8.2f (goal <= 1.50)\n", bestPicker / bestBare);

    // The index still points at the items, so they are taken out before being freed; the document
    // likewise leaves the template before it is deleted.
    for (auto& item : items)
        document->m_itemIndex->RemoveItem(item.get());
    items.clear();
    docTemplate->RemoveDocument(document);
    delete document;
    return 0;
}
