/*
 * Edits one item through a property page that works on copies of the item's fields. OnInitDialog
 * copies the item into the members and the controls, OnCommand notes edits as they happen, and
 * SaveToItem reads the controls back, checks the name and only then writes the item. Leaving the
 * page, Apply and a Yes to the question on Cancel all go through SaveToItem. The macro text is the
 * exception while the page is open: the syntax and remove commands work on the edit control
 * itself, and m_macro catches up at the next exchange. The password skips the copies and goes to
 * the item at once.
 */
#include "dialogs/items/ItemPropertiesMacro.h"

#include "dialogs/items/ItemPagePickers.h"
#include "dialogs/items/ItemPropertiesRules.h"
#include "dialogs/syntax/EditSyntax.h"
#include "dialogs/syntax/InsertSyntaxDlg.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/Settings.h"
#include "res/resource.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CItemPropertiesMacro, CMyBCGPropertyPage)

namespace {


// Combo 259: the entry's index is the item's PlaybackSpeed.
constexpr const char* kSpeedTexts[] = {"Recorded Speed", "Two (2) times", "Five (5) times", "Ten (10) times",
                                       "As fast as possible"};

constexpr int kEditsMarkingDirty[] = {IDC_ITEM_NAME, IDC_ITEM_TEXT_SHORTCUT, IDC_ITEM_KEY_SHORTCUT,
                                      IDC_ITEM_DESCRIPTION, IDC_ITEM_MACRO};
constexpr int kChecksMarkingDirty[] = {IDC_ITEM_AUTO_EXPAND, IDC_ITEM_PART_OF_WORD, IDC_ITEM_DEACTIVATE,
                                       IDC_ITEM_CLIPBOARD};

// The array's size is deduced from the argument, so an id added to a list is covered without a
// separate count.
template <size_t N>
bool IsOneOf(const int (&ids)[N], UINT id)
{
    for (int candidate : ids)
        if (static_cast<UINT>(candidate) == id)
            return true;
    return false;
}

// The control's own font with the look of `folderFont`; the way glyphs are rendered stays the
// control's.
HFONT FontFromFolder(HWND control, const LOGFONTA& folderFont)
{
    LOGFONTA font = {};
    auto current = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
    // WM_GETFONT gives null for a control that uses the system font; the stock GUI font then
    // supplies the fields not taken from the folder.
    if (!current || !GetObjectA(current, sizeof(font), &font))
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    font.lfHeight = folderFont.lfHeight;
    font.lfWidth = folderFont.lfWidth;
    font.lfEscapement = folderFont.lfEscapement;
    font.lfOrientation = folderFont.lfOrientation;
    font.lfWeight = folderFont.lfWeight;
    font.lfItalic = folderFont.lfItalic;
    font.lfUnderline = folderFont.lfUnderline;
    font.lfStrikeOut = folderFont.lfStrikeOut;
    font.lfCharSet = folderFont.lfCharSet;
    lstrcpynA(font.lfFaceName, folderFont.lfFaceName, LF_FACESIZE);
    // The caller owns the result and must keep it alive as long as the control uses it, since
    // WM_SETFONT does not copy the font. On failure the control keeps its old font and null is
    // returned.
    HFONT made = CreateFontIndirectA(&font);
    if (made)
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
    return made;
}

// The two remove commands have entries of their own besides the Remove button's, so they work when
// sent as plain commands as well as through OnRemoveMenu.
const CommandEntry<CItemPropertiesMacro> kCommands[] = {
    {.first = IDC_ITEM_PICK, .onCommand = &CItemPropertiesMacro::OnPickItem},
    {.first = IDC_ITEM_PASSWORD, .onCommand = &CItemPropertiesMacro::OnPassword},
    {.first = IDC_ITEM_REMOVE, .onCommand = &CItemPropertiesMacro::OnRemoveMenu},
    {.first = IDC_ITEM_INSERT_SYNTAX, .onCommand = &CItemPropertiesMacro::OnInsertSyntax},
    {.first = IDC_ITEM_EDIT_SYNTAX, .onCommand = &CItemPropertiesMacro::OnEditSyntax},
    {.first = ID_REMOVE_MOUSE, .onCommand = &CItemPropertiesMacro::OnRemoveMouse},
    {.first = ID_REMOVE_TIMING, .onCommand = &CItemPropertiesMacro::OnRemoveTiming},
};

} // namespace

// The syntax dialog's object is made here, but its window only in OnInsertSyntax. The state change
// belongs to the object's lifetime and is undone in the destructor, not when the window closes.
CItemPropertiesMacro::CItemPropertiesMacro(CItem* item, BOOL loadMacro)
    : CMyBCGPropertyPage(IDD_ITEM_MACRO), m_loadMacro(loadMacro), m_item(item),
      m_insertSyntax(std::make_unique<CInsertSyntaxDlg>(this))
{
    ChangeAppState(StateDialog);
}

CItemPropertiesMacro::~CItemPropertiesMacro()
{
    ChangeAppState(StateActive);
    // The syntax dialog holds this page as parent and host, so it is destroyed while the page is
    // still whole.
    m_insertSyntax.reset();
    // The page's window goes first, so no control is left holding a font deleted here.
    if (m_hWnd)
        DestroyWindow();
    for (HFONT font : {m_descriptionFont, m_macroFont, m_textShortcutFont})
        if (font)
            DeleteObject(font);
    // The Remove button's popup is a submenu of this menu and is destroyed with it, so it needs no
    // call of its own.
    if (m_menu)
        DestroyMenu(m_menu);
}

void CItemPropertiesMacro::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_ITEM_REMOVE, m_removeButton);
    DDX_Control(dx, IDC_ITEM_KEY_SHORTCUT, m_keyEdit);
    DDX_Control(dx, IDC_ITEM_MACRO, m_macroEdit);
    DDX_Text(dx, IDC_ITEM_TEXT_SHORTCUT, m_textShortcut);
    DDX_Text(dx, IDC_ITEM_DESCRIPTION, m_description);
    DDX_Check(dx, IDC_ITEM_AUTO_EXPAND, m_autoExpand);
    DDX_Check(dx, IDC_ITEM_PART_OF_WORD, m_canBePartOfWord);
    DDX_Check(dx, IDC_ITEM_DEACTIVATE, m_deactivated);
    DDX_Text(dx, IDC_ITEM_MACRO, m_macro);
    DDX_Check(dx, IDC_ITEM_CLIPBOARD, m_passTextThroughClipboard);
    DDX_CBIndex(dx, IDC_ITEM_SPEED, m_playbackSpeed);
    // The repeat count is shown by ShowRepeatCount (an entry, or the count as text); what comes
    // back is the combo's text, whether chosen or typed.
    if (dx->m_bSaveAndValidate)
        DDX_Text(dx, IDC_ITEM_REPEAT, m_repeatText);
    DDX_Check(dx, IDC_ITEM_RUN_AT_START, m_runAtStartup);
    DDX_Check(dx, IDC_ITEM_SEPARATE_PROCESS, m_runInSeparateProcess);
    DDX_Check(dx, IDC_ITEM_TEMPLATE, m_isTemplate);
    DDX_Text(dx, IDC_ITEM_NAME, m_name);
}

// The order matters: members are loaded first, the combos get their entries before an index can be
// selected in them, and the base call comes before the steps that need the controls to be attached
// and filled.
BOOL CItemPropertiesMacro::OnInitDialog()
{
    m_textShortcut = m_item->m_textShortcut;
    m_name = m_item->m_name;
    m_description = m_item->m_description;
    // Otherwise m_macro keeps what SetMacroCopy put there, so that call has to come before the
    // page's window is made.
    if (m_loadMacro)
        m_macro = m_item->m_macro;
    m_passTextThroughClipboard = m_item->m_passTextThroughClipboard;
    m_autoExpand = m_item->m_autoExpand;
    m_canBePartOfWord = m_item->m_canBePartOfWord;
    m_deactivated = m_item->m_deactivated;
    m_runInSeparateProcess = m_item->m_runInSeparateProcess;
    m_isTemplate = m_item->m_isTemplate;
    m_runAtStartup = m_item->m_runAtStartup;
    m_playbackSpeed = m_item->m_playbackSpeed;

    FillCombos();
    ApplyFolderFonts();
    CMyBCGPropertyPage::OnInitDialog();
    ShowRepeatCount(m_item->m_repeatCount);
    SetKeyShortcut(m_item->m_keyShortcut);

    m_menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_REMOVE_MENU));
    // If the menu could not be loaded, the button simply gets no menu.
    m_removeButton.m_hMenu = m_menu ? GetSubMenu(m_menu, 0) : nullptr;

    CheckClipboardMode();
    m_macroEdit.UpdateEditSyntaxButton();
    // Putting text into the edits raises EN_CHANGE, which OnCommand takes for a user's edit;
    // clearing the mark last makes the page start unmodified.
    m_dirty = 0;
    SetModified(FALSE);
    return TRUE;
}

// The speed texts are added in array order because the selected index itself is what gets stored.
// In the repeat combo the empty entry comes first, so number 1 is added at position 1, number 2 at
// position 2 and so on.
void CItemPropertiesMacro::FillCombos()
{
    HWND speed = GetDlgItemHandle(IDC_ITEM_SPEED);
    for (const char* text : kSpeedTexts)
        ::SendMessageA(speed, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    HWND repeat = GetDlgItemHandle(IDC_ITEM_REPEAT);
    ::SendMessageA(repeat, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    // Room for seven characters and the terminator, which bounds how far kMaxListedRepeat can be
    // raised.
    char number[8];
    for (int i = 1; i <= kMaxListedRepeat; ++i) {
        wsprintfA(number, "%d", i);
        ::SendMessageA(repeat, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(number));
    }
}

void CItemPropertiesMacro::ShowRepeatCount(int count)
{
    HWND repeat = GetDlgItemHandle(IDC_ITEM_REPEAT);
    int entry = RepeatEntryForCount(count);
    ::SendMessageA(repeat, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    // The text has to follow CB_SETCURSEL: selecting -1 clears the combo's edit field and would
    // wipe a count written before it.
    if (entry < 0) {
        CString text;
        text.Format("%d", count);
        ::SetWindowTextA(repeat, text);
    }
}

// Keeps each created font in its member for the destructor to delete. It is meant to run once per
// page, since a second run would overwrite the handles without deleting the first fonts.
void CItemPropertiesMacro::ApplyFolderFonts()
{
    // The default macro and templates belong to no folder and keep the dialog's font.
    CFolder* folder = m_item->m_folder;
    if (!folder)
        return;
    if (ShowsFolderFont(folder->m_textShortcutFont))
        m_textShortcutFont = FontFromFolder(GetDlgItemHandle(IDC_ITEM_TEXT_SHORTCUT), folder->m_textShortcutFont);
    if (ShowsFolderFont(folder->m_descriptionFont))
        m_descriptionFont = FontFromFolder(GetDlgItemHandle(IDC_ITEM_DESCRIPTION), folder->m_descriptionFont);
    if (ShowsFolderFont(folder->m_macroFont))
        m_macroFont = FontFromFolder(GetDlgItemHandle(IDC_ITEM_MACRO), folder->m_macroFont);
}

void CItemPropertiesMacro::SetKeyShortcut(DWORD code)
{
    m_keyEdit.SetHotKey(code);
}

DWORD CItemPropertiesMacro::GetKeyShortcut() const
{
    // 0 while no whole key press was captured.
    WORD key = 0;
    WORD modifiers = 0;
    m_keyEdit.GetHotKeyParts(key, modifiers);
    // Modifiers go into the high word and the key into the low one: modifiers 2 with key 65 give 2
    // * 65536 + 65 = 131137.
    return static_cast<DWORD>(modifiers) << 16 | key;
}

// Reads the edit control, not m_macro, because the member is only brought up to date by an
// exchange. It runs when the page opens and after each change of the macro text. Once the last
// command is gone the box can be used again, but it stays unchecked until the user checks it.
void CItemPropertiesMacro::CheckClipboardMode()
{
    HWND check = GetDlgItemHandle(IDC_ITEM_CLIPBOARD);
    if (MacroHasCommandTag(GetDlgItemText(IDC_ITEM_MACRO))) {
        // Commands must be played, not pasted.
        CheckDlgButton(IDC_ITEM_CLIPBOARD, BST_UNCHECKED);
        m_passTextThroughClipboard = 0;
        ::EnableWindow(check, FALSE);
    } else {
        ::EnableWindow(check, TRUE);
    }
}

// Sets two separate marks: m_dirty decides whether Cancel asks about saving, while SetModified
// tells the sheet. SaveToItem clears both after writing.
void CItemPropertiesMacro::MarkDirty()
{
    m_dirty = 1;
    SetModified(TRUE);
}

BOOL CItemPropertiesMacro::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    // Only control notifications carry a window handle in lParam. Without this test a menu command
    // could pass for a click, as its high word is 0 and so is BN_CLICKED.
    if (lParam) {
        if (code == EN_CHANGE && IsOneOf(kEditsMarkingDirty, id)) {
            MarkDirty();
            if (id == IDC_ITEM_MACRO)
                CheckClipboardMode();
            return TRUE;
        }
        // Clicks of controls outside the list, such as the push buttons, fall through to the base
        // class.
        if (code == BN_CLICKED && IsOneOf(kChecksMarkingDirty, id)) {
            MarkDirty();
            return TRUE;
        }
        // CBN_SELCHANGE covers a choice from the list and CBN_EDITCHANGE a repeat count typed by
        // hand.
        if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && (id == IDC_ITEM_SPEED || id == IDC_ITEM_REPEAT)) {
            MarkDirty();
            return TRUE;
        }
    }
    return CMyBCGPropertyPage::OnCommand(wParam, lParam);
}

// The page's own table goes first; what it does not handle is left to the base class.
BOOL CItemPropertiesMacro::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return CMyBCGPropertyPage::OnCmdMsg(id, ui);
}

// Everything that can refuse the save comes before the first write, so a failed save leaves the
// item untouched and the page still marked as modified.
BOOL CItemPropertiesMacro::SaveToItem()
{
    if (!UpdateData(TRUE))
        return FALSE;
    // The default macro is the network administrator's while shared settings are in force.
    if (m_item == DefaultItem && g_sharedOptions)
        return TRUE;
    int repeatCount = RepeatCountFromText(m_repeatText, m_item->m_repeatCount);
    DWORD keyShortcut = GetKeyShortcut();

    // The trimmed copy is both checked and stored: "  Greeting " is saved as "Greeting", and a
    // name of blanks only is checked as an empty one.
    CString name = m_name;
    name.Trim();
    if (!IsNameAccepted(name, GetAllowBlankName() != 0, m_isTemplate != 0)) {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_ENTER_MACRO_NAME), kProgramCaption,
                             MB_OK | MB_ICONINFORMATION);
        ::SetFocus(GetDlgItemHandle(IDC_ITEM_NAME));
        return FALSE;
    }

    m_item->SetTextShortcut(m_textShortcut);
    m_item->m_name = name;
    m_item->m_description = m_description;
    m_item->m_macro = m_macro;
    SetItemKeyShortcut(m_item, keyShortcut);
    m_item->m_passTextThroughClipboard = m_passTextThroughClipboard;
    m_item->m_autoExpand = m_autoExpand;
    m_item->m_canBePartOfWord = m_canBePartOfWord;
    m_item->m_deactivated = m_deactivated;
    m_item->m_runInSeparateProcess = m_runInSeparateProcess;
    m_item->SetTemplate(m_isTemplate);
    m_item->m_runAtStartup = m_runAtStartup;
    // The index is -1 when the combo has no selection; the item then keeps its old speed.
    if (m_playbackSpeed >= 0)
        m_item->m_playbackSpeed = m_playbackSpeed;
    m_item->m_repeatCount = repeatCount;

    // One reading of the clock serves both fields, so an item saved for the first time gets equal
    // created and modified times.
    CTime now = CTime::GetCurrentTime();
    if (IsPlaceholderCreatedTime(m_item->m_created))
        m_item->m_created = now;
    m_item->m_modified = now;

    SetModified(FALSE);
    m_dirty = 0;
    return TRUE;
}

// FALSE after a refused name keeps the user on the page, where the message has already put the
// focus into the name field.
BOOL CItemPropertiesMacro::OnKillActive()
{
    return SaveToItem();
}

BOOL CItemPropertiesMacro::OnApply()
{
    SaveToItem();
    return TRUE;
}

// Nothing is left to do here, as the writing happens in OnKillActive and OnApply.
void CItemPropertiesMacro::OnOK()
{
}

// TRUE lets the sheet close and drops the edits; FALSE keeps it open. No gives TRUE; Cancel gives
// FALSE, and so does a Yes whose save was refused, so the user can correct the name.
BOOL CItemPropertiesMacro::OnQueryCancel()
{
    if (!m_dirty)
        return TRUE;
    int answer = g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_SAVE_ITEM_BEFORE_EXIT), kProgramCaption,
                                      MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO)
        return TRUE;
    if (answer == IDYES && SaveToItem()) {
        // Saved: the sheet ends as with OK, so its opener files the item as it does after OK.
        if (CPropertySheet* sheet = GetParentSheet())
            sheet->EndDialog(IDOK);
    }
    return FALSE;
}

// The edit control answers EM_REPLACESEL with EN_CHANGE, so OnCommand marks the page dirty and
// checks the clipboard box again without a call here.
void CItemPropertiesMacro::InsertText(LPCSTR text)
{
    ::SendMessageA(GetDlgItemHandle(IDC_ITEM_MACRO), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

void CItemPropertiesMacro::OnInsertSyntax()
{
    m_insertSyntax->SetHost(this);
    // The dialog is modeless and exists once per page; a second click brings the open window to
    // the front, where the user left it.
    if (m_insertSyntax->m_hWnd) {
        ::SetForegroundWindow(m_insertSyntax->m_hWnd);
        return;
    }
    if (!m_insertSyntax->Create(IDD_INSERT_SYNTAX, this))
        return;
    // The sheet moves right of the screen's middle and the dialog stands left of it, both keeping
    // their top and size, and neither leaving the work area.
    RECT sheetRect{}, syntaxRect, workArea;
    // Without a sheet its rectangle stays all zero and only the dialog is moved.
    CPropertySheet* sheet = GetParentSheet();
    if (sheet)
        ::GetWindowRect(sheet->m_hWnd, &sheetRect);
    ::GetWindowRect(m_insertSyntax->m_hWnd, &syntaxRect);
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    const SheetBesideSyntax place =
        PlaceBesideInsertSyntax(sheetRect, syntaxRect, workArea, GetSystemMetrics(SM_CXSCREEN));
    // The sheet moves without being activated. The dialog is moved while still hidden and shown
    // last, so it appears in its final place and does not jump.
    if (sheet)
        ::SetWindowPos(sheet->m_hWnd, nullptr, place.sheet.left, place.sheet.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(m_insertSyntax->m_hWnd, nullptr, place.syntax.left, place.syntax.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
    ::ShowWindow(m_insertSyntax->m_hWnd, SW_SHOW);
}

// The edited command goes in through InsertText, which replaces the current selection, so the
// command found by SelectCommand has to stay selected while its dialog is open. With no command
// there, or any outcome but Replace, the text is left alone.
void CItemPropertiesMacro::OnEditSyntax()
{
    CString command = m_macroEdit.SelectCommand();
    if (command.IsEmpty())
        return;
    CString edited;
    if (EditCommand(this, command, edited) == EditSyntaxOutcome::Replace)
        InsertText(edited);
}

void CItemPropertiesMacro::OnPickItem()
{
    CItem* chosen = g_itemPagePickers.selectItem(this);
    if (!chosen)
        return;
    // Only the control changes here; the item gets the shortcut when the page is saved.
    SetKeyShortcut(chosen->m_keyShortcut);
    ::SetFocus(GetDlgItemHandle(IDC_ITEM_TEXT_SHORTCUT));
}

void CItemPropertiesMacro::OnPassword()
{
    PasswordRequest request = PasswordRequestFor(*m_item);
    PasswordRequest answer = request;
    bool ok = g_itemPagePickers.setPassword(this, answer);
    // Asked after a cancel as well, because the outcome is written in both cases;
    // PasswordAfterDialog therefore decides what a cancelled dialog leaves in the item.
    PasswordOutcome outcome = PasswordAfterDialog(*m_item, ok, answer);
    // Written at once: the password does not wait for the page to be saved.
    m_item->m_password = outcome.password;
    m_item->m_passwordEnabled = outcome.enabled;
    // m_dirty is left as it is: the password is already in the item, so a change of it alone
    // brings no question on Cancel.
    if (outcome.marksModified)
        SetModified(TRUE);
}

void CItemPropertiesMacro::OnRemoveMenu()
{
    // A result that matches neither entry removes nothing and leaves the page unmarked.
    switch (m_removeButton.m_nMenuResult) {
    case ID_REMOVE_MOUSE:
        OnRemoveMouse();
        break;
    case ID_REMOVE_TIMING:
        OnRemoveTiming();
        break;
    default:
        break;
    }
}

// The range is half open: begin 3 and end 7 replace the four characters at 3 to 6. An empty text
// deletes them, and canUndo says whether the control can take the replacement back.
void CItemPropertiesMacro::ReplaceInEdit(int begin, int end, LPCSTR text, BOOL canUndo)
{
    HWND edit = GetDlgItemHandle(IDC_ITEM_MACRO);
    ::SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(begin), end);
    ::SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    ::SendMessageA(edit, EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}

void CItemPropertiesMacro::RemoveCommandsInEdit(const char* tag)
{
    CommandSpan span{};
    // The text is read again on each round, because a removal shifts all later positions and an
    // old span would cut the wrong characters. The loop ends with the first result other than
    // Found.
    while (FindCommandSpan(GetDlgItemText(IDC_ITEM_MACRO), tag, span) == FindResult::Found)
        ReplaceInEdit(span.begin, span.end, "", FALSE);
}

void CItemPropertiesMacro::OnRemoveTiming()
{
    for (const char* tag : kTimingTags)
        RemoveCommandsInEdit(tag);
    // Marks the page even when no timing command was found.
    MarkDirty();
}

void CItemPropertiesMacro::OnRemoveMouse()
{
    for (const char* tag : kMouseTags) {
        const int length = static_cast<int>(std::strlen(tag));
        // These tags are removed by their own length: a tag of 6 characters at position 10 takes
        // out 10 to 15, and the search starts again on the shortened text. A negative position
        // ends the loop.
        for (int at = FindTagOutsideArguments(GetDlgItemText(IDC_ITEM_MACRO), tag); at >= 0;
             at = FindTagOutsideArguments(GetDlgItemText(IDC_ITEM_MACRO), tag))
            ReplaceInEdit(at, at + length, "", FALSE);
    }
    // The move command has arguments, so it is removed as a whole span and not by the length of
    // its tag.
    RemoveCommandsInEdit(kMouseMoveTag);
    MarkDirty();
}
