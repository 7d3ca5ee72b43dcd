// The item list's commands and its context menu.

#include "ui/OrbKeysView.h"

#include "engine/MacroPlayer.h"
#include "engine/MouseGesture.h"
#include "fw/CProfile.h"
#include "fw/FwPrompt.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "model/MouseActiveItem.h"
#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/ItemListDialogs.h"
#include "ui/ItemListFrame.h"
#include "ui/ItemListRows.h"
#include "ui/MainFrame.h"
#include "ui/OrbKeysApp.h"


#include <algorithm>

namespace {

// Carries out the item list's commands on the selected item or rows, enables them, and builds the
// context menu. OnCmdMsg looks an id up in kCommands and then in the transfer commands. The
// handlers follow a common pattern: they check the lock, selection or program state as needed,
// open a dialog or change the item, then mark the document modified and rebuild the rows. The
// application state is raised around dialogs and playback and must return to StateActive, since
// Run starts only from there.
constexpr int kMinListHeight = 50;
constexpr int kMinPaneHeight = 10;

// Without a main frame the program counts as activated.
bool ProgramActivated()
{
    CMainFrame* frame = theApp.GetMainFrame();
    return !frame || frame->m_activated;
}

// A paused macro counts as running, because the player still holds its item; OnDelete depends on
// this.
bool PlaybackRunning()
{
    int state = CurrentAppState();
    return state == StatePlaying || state == StatePaused;
}

void ShowLockedMessage(HWND owner)
{
    g_prompts.messageBox(owner, LoadResourceString(IDP_PROGRAM_LOCKED), kProgramCaption, MB_OK | MB_ICONWARNING);
}

const CommandEntry<COrbKeysView> kCommands[] = {
    {.first = ID_EDIT_PROPERTIES, .onCommand = &COrbKeysView::OnProperties, .onUpdate = &COrbKeysView::OnUpdateNeedsItem},
    {.first = ID_EDIT_CLEAR, .onCommand = &COrbKeysView::OnDelete, .onUpdate = &COrbKeysView::OnUpdateNeedsItem},
    {.first = ID_RUN_MACRO, .onCommand = &COrbKeysView::OnRun, .onUpdate = &COrbKeysView::OnUpdateRun},
    {.first = ID_ADD_TO_TRAY_MENU, .onCommand = &COrbKeysView::OnAddToTrayMenu},
    {.first = ID_SCHEDULE_TASK, .onCommand = &COrbKeysView::OnScheduleTask},
    {.first = ID_LIST_MOUSE_ACTIVATIONS, .onCommand = &COrbKeysView::OnMouseActivations},
    {.first = ID_LIST_PREVIEW_EDIT_PANE, .onCommand = &COrbKeysView::OnPreviewEditPane},
    {.first = ID_VIEW_DETAILS, .onCommand = &COrbKeysView::OnViewDetails},
    {.first = ID_VIEW_LARGEICON, .onCommand = &COrbKeysView::OnViewLargeIcon},
    {.first = ID_VIEW_CHOOSE_COLUMNS, .onCommand = &COrbKeysView::OnChooseColumns,
     .onUpdate = &COrbKeysView::OnUpdateChooseColumns},
};

} // namespace

BOOL COrbKeysView::OnCmdMsg(UINT id, CCmdUI* ui)
{
    return DispatchCommand(this, kCommands, id, ui) || OnTransferCmdMsg(id, ui);
}

void COrbKeysView::OnUpdateNeedsItem(CCmdUI* ui)
{
    ui->Enable(GetSelectedItem() != nullptr);
}

void COrbKeysView::OnUpdateChooseColumns(CCmdUI* ui)
{
    // The lowest style bit is set in LVS_REPORT (1) and LVS_LIST (3), but not in LVS_ICON (0) or
    // LVS_SMALLICON (2).
    ui->Enable((GetStyle() & 1) != 0);   // report or list style
}

// Opens the property sheet, which edits the item in place, and then brings the document's lookups
// in line with it. What changed is found by comparing with values saved beforehand, not from the
// sheet's result.
void COrbKeysView::OnProperties()
{
    if (theApp.IsLocked()) {
        ShowLockedMessage(m_hWnd);
        return;
    }
    COrbKeysDoc* document = GetOrbDocument();
    CItem* item = GetSelectedItem();
    if (!item || !document)
        return;
    ChangeAppState(StateDialog);
    // Saved before the sheet opens: the old key is needed later to find the entry in the key map,
    // and the item no longer holds it by then.
    CString oldText = item->GetTextShortcut();
    DWORD oldKey = item->m_keyShortcut;
    CString oldPassword = item->m_password;
    int oldPasswordEnabled = item->m_passwordEnabled;
    INT_PTR result = g_itemListDialogs.itemProperties(item, g_mainFrame.window);
    // The sheet may have written the item and still ended with Cancel: the index and the key map
    // follow what the item holds now, whatever the ending.
    bool textChanged = item->GetTextShortcut() != oldText;
    bool keyChanged = item->m_keyShortcut != oldKey;
    if (textChanged) {
        document->m_itemIndex->RemoveItem(item);
        document->m_itemIndex->AddItem(item->GetTextShortcut(), item);
    }
    if (keyChanged) {
        auto old = document->m_keyShortcutMap.find(oldKey);
        // The old entry is erased only if it points to this item, since another item may have
        // taken the same key. A key of 0 means none, so changing a key to 0 removes the entry and
        // adds no new one.
        if (oldKey != 0 && old != document->m_keyShortcutMap.end() && old->second == item)
            document->m_keyShortcutMap.erase(old);
        if (item->m_keyShortcut != 0)
            document->m_keyShortcutMap[item->m_keyShortcut] = item;
        GlobalItemList.RefileKeyShortcut(item);
    }
    // The Password button writes into the item at once, whatever the sheet's end: the document
    // must not drop that change silently at close.
    bool passwordChanged = item->m_password != oldPassword || item->m_passwordEnabled != oldPasswordEnabled;
    if (result == IDOK || textChanged || keyChanged || passwordChanged) {
        RefreshList(-1, item);
        document->SetModifiedFlag(TRUE);
    }
    ChangeAppState(StateActive);
}

// Deletes the selected rows after a confirmation. The checks for lock and playback come before the
// question, so the user is not asked about a deletion that cannot happen.
void COrbKeysView::OnDelete()
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!m_shownFolder || !document)
        return;
    if (theApp.IsLocked()) {
        ShowLockedMessage(m_hWnd);
        return;
    }
    // The player holds the item it plays: nothing is freed under it.
    if (PlaybackRunning())
        return;
    // The row numbers are gathered before anything is removed, as the selection cannot be relied
    // on once items go.
    std::vector<int> rows;
    for (int row = static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)); row >= 0;
         row = static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)))
        rows.push_back(row);
    if (rows.empty())
        return;
    int rowCount = static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
    if (g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_DELETE_ITEM), kProgramCaption,
                             MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return;
    // Looked up while the row numbers still match the list, so that RefreshList gets an item that
    // outlives the deletion.
    CItem* following = ItemOfRow(RowAfterDeletion(rows, rowCount));
    ItemListFrame* frame = GetItemListFrame();
    if (frame)
        frame->SetPaneItem(nullptr);   // the pane lets go of the items before they go
    std::vector<CItem*>& items = m_shownFolder->m_items;
    // Goes from the last row to the first, because erasing shifts only the entries behind it: with
    // rows 1 and 3 selected, removing 3 first leaves 1 in place.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        CItem* item = ItemOfRow(*row);
        if (!item)
            continue;
        // The folder, the document and the found list all give up the item before it is freed, so
        // none of them keeps a dangling pointer.
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
        document->LeaveItem(item);
        FoundItemList.Remove(item);
        delete item;
        document->SetModifiedFlag(TRUE);
    }
    RefreshList(-1, following);
}

void COrbKeysView::OnUpdateRun(CCmdUI* ui)
{
    CItem* item = GetSelectedItem();
    ui->Enable(item && CurrentAppState() == StateActive && ProgramActivated() && !item->m_macro.IsEmpty());
}

// Run is checked as its update handler checks it: a Run reaching the view while a macro plays
// (the toolbar stays usable, the player pumps messages) starts nothing.
void COrbKeysView::OnRun()
{
    CItem* item = GetSelectedItem();
    if (!item || CurrentAppState() != StateActive || !ProgramActivated() || item->m_macro.IsEmpty())
        return;
    // While this state is set, a second Run is refused and OnDelete frees nothing, so the item
    // outlives its playback.
    ChangeAppState(StatePlaying);
    PlayMacro(item, 0, nullptr);
    ChangeAppState(StateActive);
}

void COrbKeysView::OnAddToTrayMenu()
{
    CItem* item = GetSelectedItem();
    if (!item)
        return;
    item->m_showInTray = !item->m_showInTray;
    if (COrbKeysDoc* document = GetOrbDocument())
        document->SetModifiedFlag(TRUE);
}

// Without a selected item the general task dialog opens instead. Otherwise a risen task count
// shows that a task was added: this marks the document modified whatever the wizard's result,
// while the rows are rebuilt only after Finish.
void COrbKeysView::OnScheduleTask()
{
    CItem* item = GetSelectedItem();
    if (!item) {
        g_itemListDialogs.taskProperties();
        return;
    }
    int tasksBefore = item->m_taskCount;
    INT_PTR result = g_itemListDialogs.scheduleTask(item);
    if (item->m_taskCount > tasksBefore) {
        if (COrbKeysDoc* document = GetOrbDocument())
            document->SetModifiedFlag(TRUE);
    }
    if (result == ID_WIZFINISH && item->m_taskCount > tasksBefore)
        RefreshList(-1, nullptr);
}

void COrbKeysView::OnMouseActivations()
{
    COrbKeysDoc* document = GetOrbDocument();
    CItem* item = GetSelectedItem();
    if (!item) {
        g_itemListDialogs.mouseActivations(document ? document->GetTitle() : CString());
        return;
    }
    // Remembered because the wizard can attach an activation and still be cancelled. Such a new
    // one is deleted below, while one that existed before stays with the item.
    bool hadActivation = item->m_mouseActivation != nullptr;
    INT_PTR result = g_itemListDialogs.mouseActivationWizard(item, document);
    if (result == ID_WIZFINISH && item->m_mouseActivation) {
        if (document)
            document->SetModifiedFlag(TRUE);
    } else if (!hadActivation && item->m_mouseActivation) {
        delete item->m_mouseActivation;
        item->m_mouseActivation = nullptr;
    }
    // The hook library's gesture switches follow the activations now held, at once.
    RefreshMouseActivationHook();
}

// Gives the pane's height to the list: rows of 300 and 150 become 450 and 0. The pane's minimum
// height is set to 0 too, or it could not vanish.
void COrbKeysView::HidePaneRow()
{
    ItemListFrame* frame = GetItemListFrame();
    if (!frame)
        return;
    int list = 0;
    int pane = 0;
    frame->GetPaneRows(list, pane);
    frame->SetPaneRow(0, list + pane, kMinListHeight);
    frame->SetPaneRow(1, 0, 0);
    frame->RecalcPaneLayout();
}

// Switches the pane between hidden and shown. Without a frame it returns early, and neither the
// flag nor the profile changes.
void COrbKeysView::OnPreviewEditPane()
{
    ItemListFrame* frame = GetItemListFrame();
    if (frame && !m_paneHidden) {
        HidePaneRow();
        m_paneHidden = 1;
    } else if (frame) {
        m_paneHidden = 0;
        int list = 0;
        int pane = 0;
        frame->GetPaneRows(list, pane);
        // While the pane is hidden the list row has the whole height, so a third stays with the
        // list and two thirds go to the pane: 450 becomes 150 and 300.
        int third = list / 3;
        frame->SetPaneRow(0, third, kMinListHeight);
        frame->RecalcPaneLayout();
        frame->SetPaneRow(1, third * 2, kMinPaneHeight);
        frame->RecalcPaneLayout();
    } else {
        return;
    }
    // The value stored is m_paneHidden itself, so 1 under this name means that the pane is hidden.
    // Code that reads the entry must use the same sense.
    AppProfile().WriteProfileInt("Settings_General", "ShowPreviewPane", m_paneHidden);
}

void COrbKeysView::OnViewDetails()
{
    SetViewType(LVS_REPORT);
}

void COrbKeysView::OnViewLargeIcon()
{
    SetViewType(LVS_ICON);
}

// Builds the context menu anew for each click, with its grey and checked entries set from the
// current state. The entries follow the selected item, not the row found under the pointer, which
// only sets the selection mark.
void COrbKeysView::OnRightClick(POINT screen)
{
    LVHITTESTINFO hit = {};
    hit.pt = screen;
    ScreenToClient(m_hWnd, &hit.pt);
    // The hit test takes client coordinates, hence the conversion above, and gives -1 when no row
    // is under the pointer.
    int row = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    SendMessage(LVM_SETSELECTIONMARK, 0, row);
    CItem* item = GetSelectedItem();

    bool locked = theApp.IsLocked() != FALSE;
    HMENU menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(locked ? IDR_LIST_LOCKED_MENU : IDR_LIST_MENU));
    if (!menu)
        return;
    HMENU popup = GetSubMenu(menu, 0);
    // Entries are addressed by command id, so an id that the loaded menu does not contain is
    // simply passed over. The same calls thus serve both the locked and the normal menu.
    auto grey = [popup](UINT id) { EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED); };
    auto check = [popup](UINT id) { CheckMenuItem(popup, id, MF_BYCOMMAND | MF_CHECKED); };

    if (!ProgramActivated() || (item && item->m_deactivated))
        grey(ID_RUN_MACRO);
    if (!m_paneHidden)
        check(ID_LIST_PREVIEW_EDIT_PANE);
    check(GetViewType() == LVS_REPORT ? ID_VIEW_DETAILS : ID_VIEW_LARGEICON);
    if (!m_shownFolder) {
        for (UINT id : {ID_INSERT_MACRO, ID_INSERT_FROM_TEMPLATE, ID_LIST_MOUSE_ACTIVATIONS, ID_QUICKLIST_FROM_FOLDER})
            grey(id);
    }
    if (!item) {
        for (UINT id : {ID_EDIT_PROPERTIES, ID_EDIT_COPY, ID_EDIT_CLEAR, ID_ADD_TO_TRAY_MENU, ID_RUN_MACRO,
                        ID_CREATE_DESKTOP_SHORTCUT})
            grey(id);
    } else if (item->m_macro.IsEmpty()) {
        grey(ID_RUN_MACRO);
    }
    // A format id of 0 stands for a format not registered, so each id is tested before the
    // clipboard is asked about it.
    bool clipboardHasOurs = (theApp.m_cfFolder && IsClipboardFormatAvailable(theApp.m_cfFolder)) ||
                            (theApp.m_cfItem && IsClipboardFormatAvailable(theApp.m_cfItem));
    if (!clipboardHasOurs)
        grey(ID_EDIT_PASTE);
    if (item && item->m_showInTray)
        check(ID_ADD_TO_TRAY_MENU);

    TrackContextMenu(popup, screen);
    // Destroying the loaded menu also destroys its submenus, so popup needs no call of its own and
    // must not be used afterwards.
    DestroyMenu(menu);
}
