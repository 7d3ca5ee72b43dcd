// The macro recorder: the start (with its options dialog and target window), the key and mouse
// events while recording (state 5), the stop and where the recording is stored. The decisions are
// engine/RecorderRules.h; the windows are dialogs/recording/.

#include "ui/MainFrame.h"

#include "dialogs/pickers/SelectMacroDlg.h"
#include "dialogs/recording/AppNotLoadedDlg.h"
#include "dialogs/recording/RecordMacroDlg.h"
#include "dialogs/recording/RecordWarningDlg.h"
#include "dialogs/recording/RecordingDlg.h"
#include "engine/EngineGlobals.h"
#include "engine/HookEventRouting.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"
#include "engine/PlaybackPausedDlg.h"
#include "engine/RecorderRules.h"
#include "engine/WindowMatch.h"
#include "fw/CProfile.h"
#include "fw/FwPrompt.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemList.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "model/Settings.h"
#include "model/ShortcutNumbering.h"
#include "platform/AppState.h"
#include "platform/Seams.h"
#include "ui/FrameMatcherHost.h"
#include "ui/ItemListDialogs.h"
#include "ui/OrbKeysView.h"
#include "ui/RecordingPrompts.h"

#include <commdlg.h>
#include <utility>

namespace {

// The pause marker of the Pause key waits as long as <pause> does.
constexpr DWORD kPauseKeyLimit = 268435455;
// Waits in milliseconds: before each search for the started program's window, after the target is
// brought forward, and before and after the main window returns at the stop.
constexpr int kTargetSearchIntervalMs = 100;
constexpr int kTargetSettleMs = 10;
constexpr int kStopSettleMs = 100;

bool ChooseProgramWithDialog(HWND owner, CString& path)
{
    // The dialog reads this buffer as the initial file name, so it must start as an empty string.
    char file[MAX_PATH] = "";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = "exe files (.exe)\0*.exe\0All files (*.*)\0*.*\0";
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof(file);
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (!GetOpenFileNameA(&dialog))
        return false;
    path = file;
    return true;
}

// The program's path is the application name, never parsed out of a command line: a path with
// blanks cannot start another program.
bool StartProgram(const CString& path)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    CString quoted = "\"" + path + "\"";
    // CreateProcess may write into its command line, so it gets a writable copy with the closing
    // zero. The path "a b.exe" has 7 characters, 9 with quotes, and takes 10 bytes here.
    std::vector<char> commandLine(quoted.GetString(), quoted.GetString() + quoted.GetLength() + 1);
    PROCESS_INFORMATION process = {};
    if (!g_tagSystem.createProcess(path, commandLine.data(), 0, &startup, &process))
        return false;
    // Closing the handles does not end the program. Its window is found later by title, not
    // through the process.
    g_tagSystem.closeHandle(process.hThread);
    g_tagSystem.closeHandle(process.hProcess);
    return true;
}

// The title of a window of any process (GetWindowText reads only our own).
CString WindowTitle(HWND window)
{
    char title[256] = "";
    DWORD_PTR copied = 0;
    // The timeout keeps a hung program from blocking the recorder. Without a window, or without an
    // answer, the title stays empty.
    if (window)
        SendMessageTimeoutA(window, WM_GETTEXT, sizeof(title), reinterpret_cast<LPARAM>(title), SMTO_ABORTIFHUNG,
                            500, &copied);
    return title;
}

void ShowRecorderMessage(HWND owner, UINT id, UINT type = MB_OK | MB_ICONINFORMATION)
{
    g_prompts.messageBox(owner, LoadResourceString(id), kProgramCaption, type);
}

// After the item sheet changed an item of a document: the index and the key map follow it.
void RefileItem(COrbKeysDoc* document, CItem* item, const CString& oldText, DWORD oldKey)
{
    // Must run after the sheet has changed the item, with the values from before it. An unchanged
    // text shortcut leaves the index alone.
    if (item->GetTextShortcut() != oldText && document->m_itemIndex) {
        document->m_itemIndex->RemoveItem(item);
        document->m_itemIndex->AddItem(item->GetTextShortcut(), item);
    }
    if (item->m_keyShortcut == oldKey)
        return;
    auto old = document->m_keyShortcutMap.find(oldKey);
    // The old key may by now belong to another item in the map; its entry is erased only if it
    // still points to this one.
    if (oldKey != 0 && old != document->m_keyShortcutMap.end() && old->second == item)
        document->m_keyShortcutMap.erase(old);
    // Zero means no key shortcut and gets no entry. If another item holds the new key, this item
    // takes its place in the document's map.
    if (item->m_keyShortcut != 0)
        document->m_keyShortcutMap[item->m_keyShortcut] = item;
    GlobalItemList.RefileKeyShortcut(item);
}

// A document can have several views, so the walk covers each item list among them and passes over
// views of other kinds.
void RefreshDocumentLists(COrbKeysDoc* document, CItem* select)
{
    for (POSITION pos = document->GetFirstViewPosition(); pos;) {
        if (auto* list = dynamic_cast<COrbKeysView*>(document->GetNextView(pos)))
            list->RefreshList(-1, select);
    }
}

} // namespace

// The recorder calls the program chooser through this table, so it can be replaced; the reset
// function puts the standard dialog back.
RecordingPrompts g_recordingPrompts = {&ChooseProgramWithDialog};

void ResetRecordingPrompts()
{
    g_recordingPrompts = {&ChooseProgramWithDialog};
}

// ---- The recorder's objects ----

void CMainFrame::CreateRecorderObjects()
{
    m_recordMacroDlg = new CRecordMacroDlg;
    // The dialog's stop action passes 0, meaning no stop key, so StopRecording trims nothing from
    // the recorded text.
    m_recordingDlg = new CRecordingDlg([this] { StopRecording(0); }, &m_recordingDlg);
    g_startAutoAddRecording = [](CMainFrame& frame) { frame.StartAutoAddRecording(); };
}

void CMainFrame::CreateRecordingWindow()
{
    // Does nothing if the window already exists or the recorder objects have not been created.
    if (m_recordingDlg && !m_recordingDlg->m_hWnd)
        m_recordingDlg->Create(this);
}

void CMainFrame::DeleteRecorderObjects()
{
    // Both pointers end as null, so a second call finds nothing to delete.
    delete m_recordMacroDlg;
    m_recordMacroDlg = nullptr;
    if (!m_recordingDlg)
        return;
    if (m_recordingDlg->m_hWnd)
        m_recordingDlg->DestroyWindow();   // the window's end deletes the object
    else
        delete m_recordingDlg;
    m_recordingDlg = nullptr;
}

bool CMainFrame::IsRecordingMouse() const
{
    return m_recordMouse != 0;
}

void CMainFrame::OnUpdateStartRecording(CCmdUI* ui)
{
    // The same state that StartRecording demands, so the command is offered only when a start can
    // get past that test.
    ui->Enable(g_appState == StateActive);
}

// ---- Start ----

void CMainFrame::StartRecordingFromHotkey()
{
    // Refused before the AutoRecord choice is taken, which would otherwise outlive the refusal.
    if (RefuseWhileLocked(ID_TOOLS_RECORD_MACRO))
        return;
    // Set before the command is sent, because StartRecording reads it to decide whether the
    // options dialog is skipped.
    m_autoRecordStart = GetAutoRecord();
    SendMessage(WM_COMMAND, ID_TOOLS_RECORD_MACRO);
}

// Goes from the options to the target window, then to the Recording window, the recording flags
// and at last the hook library. A start given up on the way returns to StateActive with nothing
// recorded.
void CMainFrame::StartRecording()
{
    if (g_appState != StateActive || !m_recordMacroDlg) {
        // A refused start must not leave the automatic choice behind for the next one.
        m_autoRecordStart = 0;
        return;
    }
    CRecordMacroDlg& options = *m_recordMacroDlg;
    if (m_autoRecordStart)
        options.LoadDefaults(FALSE);
    else
        options.LoadGeneral(FALSE);
    COrbKeysView* list = GetActiveItemListView();
    // Saving to an existing item is offered only when the active list has items.
    options.m_allowExisting = list && list->GetItemCount() > 0;
    options.m_allowDefault = 1;
    // The options dialog handles messages while it is open; leaving StateActive keeps a second
    // start from getting in.
    SetAppState(StateBusy);
    // An automatic start skips the dialog and runs with the values LoadDefaults has just read.
    if (!m_autoRecordStart && options.DoModal() != IDOK) {
        SetAppState(StateActive);
        return;
    }

    // Emptied before the target step, which puts its activation text here; the coordinate tag is
    // appended after that.
    m_recordedText.Empty();
    // Without a window to activate, mouse positions are absolute; otherwise they are taken
    // relative to the window.
    options.m_mouseMode = options.m_activation == ActivationNone ? MouseModeAbsolute : MouseModeWindow;
    CString title;
    if (options.m_activation == ActivationDefaultTitle)
        title = options.m_defaultTitle;
    else if (options.m_activation == ActivationSelectTitle)
        title = options.m_selectedTitle;
    // With no activation, or with the capture choice, the title is empty and no target is brought
    // forward.
    if (!title.IsEmpty() && !BringRecordingTarget(title)) {
        m_autoRecordStart = 0;
        SetAppState(StateActive);
        return;
    }

    ShowRecordingWindow();
    m_recordKeyboard = options.m_recordKeyboard;
    // The capture choice reads the window in front at the first key: clicks would move it.
    m_recordMouse = options.m_recordMouse && options.m_activation != ActivationCapture;
    m_recordMouseMoves = options.m_recordMouseMoves;
    m_recordTiming = 1;
    m_autoAddMode = 0;
    // Zero means that nothing has been recorded yet, so the first event gets no delay in front of
    // it.
    m_lastRecordTick = 0;
    if (m_recordMouse)
        m_recordedText += CoordinateModeTag(options.m_mouseMode);
    ReleaseHeldKeys();
    // The recording state is in force before the hook library is switched on; StopRecording
    // likewise leaves the state before switching it off.
    SetAppState(StateRecording);
    SetDllRecording(1);
}

// On success the target has been asked to the front and the recorded text has been replaced by its
// activation text. False means that the user gave up or the program did not start, and the caller
// then ends the start.
bool CMainFrame::BringRecordingTarget(const CString& title)
{
    HWND target = FindWindowByTitle(title, FALSE);
    if (!target) {
        if (g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_TARGET_NOT_RUNNING), kProgramCaption,
                                 MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        CString program;
        if (!g_recordingPrompts.chooseProgram(m_hWnd, program))
            return false;
        if (!StartProgram(program)) {
            ShowRecorderMessage(m_hWnd, IDP_APP_COULD_NOT_RUN, MB_OK | MB_ICONERROR);
            return false;
        }
        // A started program needs time to open its window. Each round waits 100 ms and searches
        // once, then asks the user; every answer but Cancel searches again.
        for (;;) {
            WaitWithPump(kTargetSearchIntervalMs);
            target = FindWindowByTitle(title, FALSE);
            if (target)
                break;
            CAppNotLoadedDlg prompt(this);
            prompt.m_text = CAppNotLoadedDlg::PromptText(title);
            if (prompt.DoModal() == IDCANCEL)
                return false;
        }
    }
    // Shown before the target is brought forward, because a modal dialog would take the focus away
    // from it again.
    if (CRecordWarningDlg::IsDue()) {
        CRecordWarningDlg warning(this);
        warning.DoModal();
    }
    g_pendingTarget = target;
    g_input.setForegroundWindow(target);
    // A minimised window can be made the foreground window and still show nothing to record in, so
    // it is restored.
    if (::IsIconic(target))
        ::ShowWindow(target, SW_RESTORE);
    WaitWithPump(kTargetSettleMs);
    m_recordedText = TargetActivationText(title);
    return true;
}

void CMainFrame::ShowRecordingWindow()
{
    ShowWindow(SW_HIDE);
    // Cleared even when there is no Recording window, so a pause from an earlier recording cannot
    // silence this one.
    g_recordingPaused = 0;
    if (!m_recordingDlg)
        return;
    m_recordingDlg->SetPauseText("Pause");
    // Shown without taking the focus from the window the user records in.
    m_recordingDlg->ShowOnTop();
}

void CMainFrame::StartAutoAddRecording()
{
    ReleaseHeldKeys();
    // Tells the stop decision that no key has been handled yet in this recording; RecordKeyEvent
    // clears it after the first.
    m_autoAddKeyGuard = 1;
    m_autoAddMode = 1;
    // Auto add takes keys only and writes no delays between them.
    m_recordTiming = 0;
    m_recordKeyboard = 1;
    m_recordMouse = 0;
    m_lastRecordTick = 0;
    m_recordedText.Empty();
    SetAppState(StateRecording);
    SetDllRecording(1);
    // The Recording window tells the user that the keys are being taken: it shows once they are.
    // Showing it first would let a key typed at its sight reach a handler still in the old state
    // (the tray icon's update waits on another process and takes the keys sent meanwhile).
    ShowRecordingWindow();
}

// ---- Events ----

int CMainFrame::RecordKeyEvent(UINT vk, LPARAM flags, DWORD code, int charCount, const char* chars, int modifiers)
{
    // Keys pressed during a wait stay out of the macro, such as the Enter that ends the pause
    // marker.
    if (g_waitState != WaitNone)
        return 0;
    // Lets the sender go on at once. What follows can open a dialog and take as long as the user
    // does.
    ReplyMessage(0);
    HWND active = ::GetActiveWindow();
    RecordStopFacts facts;
    facts.vk = vk;
    facts.code = code;
    facts.startStopHotkey = GetKeyStartStopMacro();
    facts.autoAddHotkey = GetKeyAutoAdd();
    facts.autoRecordStart = m_autoRecordStart != 0;
    facts.autoAddMode = m_autoAddMode != 0;
    facts.autoAddKeyGuard = m_autoAddKeyGuard != 0;
    // GetActiveWindow knows only this thread's windows, so equality with the foreground window
    // means that one of ours is in front. A null result counts as no.
    facts.ownWindowInFront = active && g_input.getForegroundWindow() == active;
    RecordStop stop = DecideRecordingStop(facts);
    // Over a window of ours (Escape in it stops the recording) the stop's item sheet and the pause
    // window would wait inside our own reading of this key, where no input reaches them: they
    // follow from the message loop.
    if (stop.stops && InsideOwnInput()) {
        PostMessage(WM_STOP_RECORDING, stop.stopKey);
    } else if (stop.stops) {
        StopRecording(stop.stopKey);
    } else if (!g_recordingPaused && m_recordKeyboard) {
        // The stop decision has already been made above, so a stop key works even while recording
        // is paused or the keyboard is not recorded.
        RecordKeyFacts key;
        key.vk = vk;
        key.flags = flags;
        key.modifiers = modifiers;
        key.charCount = charCount;
        key.chars = chars ? chars : "";
        key.autoAddMode = m_autoAddMode != 0;
        CString text = RecordedKeyText(key);
        if (!text.IsEmpty())
            AppendRecordedKeyText(text);
        // Only the press opens the pause marker; the release of the same key would open a second
        // one.
        if (vk == VK_PAUSE && !(flags & kKeyFlagRelease) && !m_autoAddMode) {
            if (!InsideOwnInput())
                RecordPauseKey();
            else if (!std::exchange(m_pauseKeyOwed, true))
                PostMessage(WM_RECORD_PAUSE_KEY);
        }
    }
    // Both flags describe only the first key handled after a start, so they go whether it stopped
    // the recording, was recorded or was ignored.
    m_autoAddKeyGuard = 0;
    m_autoRecordStart = 0;
    return 0;
}

// Puts in front of the key either the delay since the last event or, for the first key under the
// capture choice, the title of the window in front. With the last event at tick 5000 and this key
// at 5250, the delay covers 250 ms.
void CMainFrame::AppendRecordedKeyText(const CString& text)
{
    DWORD now = g_clock.tickCount();
    if (m_recordTiming && m_lastRecordTick)
        m_recordedText += RecordedDelay(now, m_lastRecordTick);
    else if (!m_autoAddMode && m_recordMacroDlg && m_recordMacroDlg->m_activation == ActivationCapture)
        m_recordedText += WindowCaptureText(WindowTitle(g_input.getForegroundWindow()));
    m_lastRecordTick = now;
    m_recordedText += text;
}

void CMainFrame::RunOwedPauseKey()
{
    if (!m_pauseKeyOwed)
        return;
    // Cleared before the pause runs, so that a later Pause key can be owed anew. The state is
    // tested because the recording may have ended since the message was posted.
    m_pauseKeyOwed = false;
    if (g_appState == StateRecording)
        RecordPauseKey();
}

// The pause marker: the user drags it to where the <pause> window shall show and presses Enter;
// "Cancel Macro" ends the recording without it.
void CMainFrame::RecordPauseKey()
{
    CString delay;
    // Measured before the marker shows, so the time spent dragging it is left out. With the last
    // event at 1000, Pause at 1400 and Enter at 9400, the delay covers 400 ms and the next one
    // counts from 9400.
    if (m_recordTiming && m_lastRecordTick)
        delay = RecordedDelay(g_clock.tickCount(), m_lastRecordTick);
    CPlaybackPausedDlg marker(1);
    marker.Create();
    marker.ShowWindow(SW_SHOWNOACTIVATE);
    // The marker lives on this function's stack, so the global pointer must be null again before
    // the function returns.
    g_pauseDlg = &marker;
    g_cancelFlag = 0;
    m_stopDuringPause = false;
    // While this is set, StopRecording only notes the request and ends the wait, so the recording
    // is not stored underneath this function.
    m_pauseKeyWaiting = true;
    g_waitState = WaitEnter;
    // Must be zero before the wait begins, or a value left from an earlier wait would end it at
    // once.
    g_continueFlag = 0;
    WaitForContinue(g_continueFlag, kPauseKeyLimit);
    m_pauseKeyWaiting = false;
    g_pauseDlg = nullptr;
    CString pause;
    // Built before the window is destroyed, but added only if the recording goes on; a stop or a
    // cancel drops it.
    pause.Format("<pause>(%d, %d)", marker.m_x, marker.m_y);
    marker.DestroyWindow();
    // The waiting flag is already off, so this call really stops, with the key kept from the
    // earlier request. A stop goes before a cancel.
    if (m_stopDuringPause) {
        StopRecording(m_stopKeyDuringPause);
        return;
    }
    if (g_cancelFlag) {
        g_cancelFlag = 0;
        StopRecording(0);
        return;
    }
    // The wait handles messages, so the recording may have ended meanwhile by another way.
    if (g_appState != StateRecording)
        return;
    m_recordedText += delay + pause;
    m_lastRecordTick = g_clock.tickCount();
}

// Returns TRUE on every path, whether or not the event left anything in the text.
BOOL CMainFrame::RecordMouseEvent(UINT mouseMessage)
{
    DWORD now = g_clock.tickCount();
    if (g_recordingPaused) {
        m_lastRecordTick = now;   // a paused span never counts in a delay
        return TRUE;
    }
    HWND front = g_input.getForegroundWindow();
    // Clicks in the Recording window, such as on its buttons, are not part of the macro.
    if (m_recordingDlg && front && front == m_recordingDlg->m_hWnd)
        return TRUE;
    if (m_recordingDlg)
        m_recordingDlg->NoteTargetWindow(front);
    CString button = MouseButtonTag(mouseMessage);
    CString position;
    // A plain move counts only when moves are recorded. Otherwise both tags stay empty and the
    // last tick is untouched, so the next delay still includes this time.
    if (!button.IsEmpty() || m_recordMouseMoves) {
        POINT cursor = {};
        g_input.getCursorPos(&cursor);
        // The position is written for the first event or when the cursor has moved. A press at
        // (100, 50) gets position and button; a release at the same point gets the button alone.
        if (!m_lastRecordTick || cursor.x != m_lastMousePos.x || cursor.y != m_lastMousePos.y) {
            m_lastMousePos = cursor;
            RECT window;
            // Without a front window or its rectangle, the position is worked out from a null
            // window.
            bool haveRect = front && ::GetWindowRect(front, &window);
            int mode = m_recordMacroDlg ? m_recordMacroDlg->m_mouseMode : MouseModeAbsolute;
            position = MousePositionTag(RecordedPosition(cursor, mode, haveRect ? &window : nullptr));
        }
    }
    if (button.IsEmpty() && position.IsEmpty())
        return TRUE;
    // The first event only starts the clock; each later one is preceded by the time since the
    // event before it.
    if (!m_lastRecordTick) {
        m_lastRecordTick = now;
    } else if (m_recordTiming) {
        m_recordedText += RecordedDelay(now, m_lastRecordTick);
        m_lastRecordTick = now;
    }
    // The position goes before the button, so that the macro moves the cursor first and then
    // clicks.
    m_recordedText += position + button;
    return TRUE;
}

// ---- Stop ----

void CMainFrame::StopRecording(DWORD stopKey)
{
    if (m_pauseKeyWaiting) {
        // The pause marker's wait ends first; the recording stops once it has.
        m_stopDuringPause = true;
        m_stopKeyDuringPause = stopKey;
        // Ends WaitForContinue in RecordPauseKey, which then calls this method again with the kept
        // key.
        g_continueFlag = 1;
        return;
    }
    // A second request, for example one handled during the waits below, finds another state and
    // does nothing.
    if (g_appState != StateRecording)
        return;
    // Set before the waits below, which handle messages: new events must no longer find the
    // recording state.
    SetAppState(StateBusy);
    SetDllRecording(0);
    ReleaseHeldKeys();
    if (m_recordingDlg)
        m_recordingDlg->ShowWindow(SW_HIDE);
    WaitWithPump(kStopSettleMs);
    // If Windows refuses the foreground, the window is restored instead of merely shown.
    ShowWindow(g_input.setForegroundWindow(m_hWnd) ? SW_SHOW : SW_RESTORE);
    WaitWithPump(kStopSettleMs);
    // The modifiers sit in the high word. For a stop key such as Ctrl+F8, the press of Ctrl can
    // already be in the text when F8 ends the recording, so it is trimmed; a plain F8 has no
    // modifier to trim.
    if (stopKey && (HIWORD(stopKey) & (ModShift | ModCtrl | ModAlt)))
        m_recordedText = TrimStopKeyToggles(m_recordedText, GetHotkeyText(stopKey));
    StoreRecording();
    m_autoRecordStart = 0;
    SetAppState(StateActive);
}

void CMainFrame::StoreRecording()
{
    int saveAs = m_recordMacroDlg ? m_recordMacroDlg->m_saveAs : SaveAsNewItem;
    // Auto add honours only the default item among the saved choices. An existing item would need
    // the picker, so that choice becomes a new item.
    if (m_autoAddMode && saveAs != SaveAsDefaultItem)
        saveAs = SaveAsNewItem;
    switch (saveAs) {
    case SaveAsDefaultItem:
        StoreInDefaultItem();
        break;
    case SaveAsNewItem:
        StoreInNewItem();
        break;
    case SaveAsExistingItem:
        StoreInExistingItem();
        break;
    default:
        break;
    }
}

void CMainFrame::StoreInDefaultItem()
{
    if (g_sharedOptions) {
        ShowRecorderMessage(m_hWnd, IDP_RECORDING_NOT_STORED_SHARED);
        return;
    }
    if (!DefaultItem)
        return;
    CString oldMacro = DefaultItem->m_macro;
    // The recording goes into the item before the sheet opens, so the sheet shows it; if the sheet
    // is not confirmed, the old macro is put back.
    DefaultItem->m_macro = m_recordedText;
    SetAppState(StateDialog);
    if (g_itemListDialogs.itemProperties(DefaultItem, m_hWnd) == IDOK)
        SaveDefaultItem();
    else
        DefaultItem->m_macro = oldMacro;
}

void CMainFrame::StoreInNewItem()
{
    COrbKeysView* list = GetActiveItemListView();
    COrbKeysDoc* document = list ? list->GetOrbDocument() : nullptr;
    if (!document) {
        ShowRecorderMessage(m_hWnd, IDP_NO_DOCUMENT_FOR_RECORDING);
        return;
    }
    if (!list->GetShownFolder()) {
        ShowRecorderMessage(m_hWnd, IDP_RECORDING_NOT_STORED_NO_FOLDER);
        return;
    }
    // Read once and kept: the numbers taken below must be given back under the same conditions,
    // even if the settings change while the sheet is open.
    bool textSequence = GetUseTextShortcutsSeq() != 0;
    bool keySequence = GetUseKeyShortcutsSeq() != 0;
    CItem* item = new CItem;
    if (textSequence)
        item->SetTextShortcut(NextAutoTextShortcut());
    if (keySequence)
        item->m_keyShortcut = NextAutoKeyShortcut();
    // Auto add items take these three options from the settings; others keep what a new item
    // starts with.
    if (m_autoAddMode) {
        item->m_autoExpand = GetAutoExpand(TRUE);
        item->m_canBePartOfWord = GetCanBePartOfWord(TRUE);
        item->m_passTextThroughClipboard = GetPassTextThroughClipboard(TRUE);
    }
    // Works on a copy, so the member keeps the text as it was recorded.
    CString text = DropTrailingLeftDown(m_recordedText, m_recordMouse && m_recordMouseMoves);
    if (m_recordMacroDlg && m_recordMacroDlg->m_replaceNumpad)
        text = ReplaceNumpadTags(text);
    item->m_macro = text;
    SetAppState(StateDialog);
    // AddItem runs only after OK. Until it succeeds the item belongs to this method, so a cancel
    // or a failed add deletes it here and steps the shortcut numbers back.
    if (g_itemListDialogs.itemProperties(item, m_hWnd) != IDOK || !list->AddItem(item)) {
        delete item;
        if (textSequence)
            PrevTextShortcutSeq();
        if (keySequence)
            PrevKeyShortcutSeq();
        return;
    }
    list->RefreshList(-1, item);
    document->SetModifiedFlag(TRUE);
}

void CMainFrame::StoreInExistingItem()
{
    CItem* item = nullptr;
    COrbKeysDoc* document = nullptr;
    {
        // The inner block ends the picker before the item sheet opens; only the two chosen
        // pointers outlive it.
        CSelectMacroDlg picker(this);
        picker.m_mode = SelectItems;
        if (picker.DoModal() != IDOK)
            return;
        item = picker.m_chosenItem;
        document = picker.m_document;
    }
    if (!item || !document)
        return;
    // Kept from before the sheet: the macro to restore on a cancel, and the shortcuts for
    // RefileItem to compare with.
    CString oldMacro = item->m_macro;
    CString oldText = item->GetTextShortcut();
    DWORD oldKey = item->m_keyShortcut;
    item->m_macro = m_recordedText;
    SetAppState(StateDialog);
    INT_PTR result = g_itemListDialogs.itemProperties(item, m_hWnd);
    // Runs whatever the sheet's result. If the shortcuts are as before, it changes neither the
    // index nor the key map.
    RefileItem(document, item, oldText, oldKey);
    if (result != IDOK) {
        item->m_macro = oldMacro;
        return;
    }
    // Reached only after OK, so a cancelled sheet does not mark the document as modified.
    document->SetModifiedFlag(TRUE);
    RefreshDocumentLists(document, item);
}
