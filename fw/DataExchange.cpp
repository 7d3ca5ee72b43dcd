/*
 * Moves values between a dialog's controls and the caller's variables, one control per call: with
 * m_bSaveAndValidate false the controls are filled, with it true they are read back. Each transfer
 * goes through PrepareCtrl, which remembers the control as the one that a later failure or limit
 * applies to. A DDV_ check must therefore directly follow the DDX_ call for its control. A
 * rejected value ends in an exception that skips the rest of the exchange, while variables already
 * read keep their new values.
 */
#include "fw/DataExchange.h"

#include "fw/CWnd.h"
#include "fw/FwPrompt.h"

#include <commctrl.h>

#include <climits>
#include <cstdlib>

namespace {

// Does not return, because Fail throws, so callers use the parsed value after it without another
// test. The focus moves only once the message box has been closed.
void Complain(CDataExchange* dx, LPCSTR text)
{
    FwMessageBox(dx->m_pDlgWnd->m_hWnd, text, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

// Accepts the text only if the number reaches its end: " 42 " gives 42, while "42x", "-" and blank
// text fail. Digits too large for long long are clamped by strtoll to its limits, which the
// callers' range tests then reject.
bool ParseInt(const CString& text, long long& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    char* end = nullptr;
    value = std::strtoll(trimmed, &end, 10);
    return end && *end == '\0';
}

bool IsRadioButton(HWND h)
{
    LONG_PTR type = GetWindowLongPtrA(h, GWL_STYLE) & BS_TYPEMASK;
    return SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON
           || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

} // namespace

HWND CDataExchange::PrepareCtrl(int id)
{
    m_lastControl = GetDlgItem(m_pDlgWnd->m_hWnd, id);
    return m_lastControl;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_lastControl) {
        SetFocus(m_lastControl);
        // Selects the whole text, so typing replaces the rejected entry.
        SendMessageA(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException{};
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        SetWindowTextA(h, value);
        return;
    }
    int length = GetWindowTextLengthA(h);
    char* buffer = value.GetBufferSetLength(length);
    // The count includes the terminator. The string is then cut to what was actually copied, since
    // the reported length may be larger than the text.
    int got = GetWindowTextA(h, buffer, length + 1);
    value.ReleaseBuffer(got);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    CString text;
    if (!dx->m_bSaveAndValidate) {
        text.Format("%d", value);
        DDX_Text(dx, id, text);
        return;
    }
    DDX_Text(dx, id, text);
    long long parsed = 0;
    // Parsing in the wider type lets 3000000000 be seen as out of range instead of wrapping. The
    // member is unchanged on failure.
    if (!ParseInt(text, parsed) || parsed < INT_MIN || parsed > INT_MAX)
        Complain(dx, "Please enter an integer.");
    value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    CString text;
    if (!dx->m_bSaveAndValidate) {
        text.Format("%u", value);
        DDX_Text(dx, id, text);
        return;
    }
    DDX_Text(dx, id, text);
    long long parsed = 0;
    // Zero passes; -1 is seen as negative here, before the cast could turn it into 4294967295.
    if (!ParseInt(text, parsed) || parsed < 0 || parsed > UINT_MAX)
        Complain(dx, "Please enter a positive integer.");
    value = static_cast<UINT>(parsed);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageA(h, BM_GETCHECK, 0, 0));
    else
        SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND first = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // Follows sibling order and stops at the first window that is not a radio button. With the
    // third button checked, index is 2 when it is found, so value becomes 2; loading -1 clears
    // every button of the group.
    for (HWND h = first; h && IsRadioButton(h); h = GetWindow(h, GW_HWNDNEXT)) {
        // The first button is exempt, as it normally carries WS_GROUP itself.
        if (h != first && (GetWindowLongPtrA(h, GWL_STYLE) & WS_GROUP))
            break;   // the next group begins
        if (dx->m_bSaveAndValidate) {
            if (SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            SendMessageA(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageA(h, CB_GETCURSEL, 0, 0));
    else
        SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        DDX_Text(dx, id, value);
        return;
    }
    if (SendMessageA(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) == CB_ERR)
        SetWindowTextA(h, value);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageA(h, LB_GETCURSEL, 0, 0));
    else
        SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    HWND h = dx->PrepareCtrl(id);
    // Runs in either direction, so the test keeps later exchanges from subclassing again.
    if (!control.m_hWnd && h)
        control.SubclassWindow(h);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars)
{
    if (!dx->m_bSaveAndValidate) {
        // The limit goes to the control that the DDX_ call before this one prepared.
        SendMessageA(dx->LastControl(), EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        return;
    }
    // Checked again on saving because the edit limit restrains typing, not text set by the
    // program.
    if (value.GetLength() <= maxChars)
        return;
    CString text;
    text.Format("Please enter no more than %d characters.", maxChars);
    Complain(dx, text);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue)
{
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    CString text;
    text.Format("Please enter an integer between %d and %d.", minValue, maxValue);
    Complain(dx, text);
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        DDX_Text(dx, id, value);
        return;
    }
    // The exact search ignores letter case; an editable box keeps the text's own case.
    LRESULT index = SendMessageA(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    bool dropDownList = (GetWindowLongA(h, GWL_STYLE) & 3) == CBS_DROPDOWNLIST;
    if (index != CB_ERR) {
        char entry[1024] = {};
        // Strictly less leaves room for the terminator. A longer entry leaves the buffer empty, so
        // an editable box falls through to setting the text.
        if (SendMessageA(h, CB_GETLBTEXTLEN, index, 0) < static_cast<LRESULT>(sizeof(entry)))
            SendMessageA(h, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry));
        // For value "abc" and entry "ABC", a drop-down list selects the entry, while an editable
        // box shows "abc".
        if (dropDownList || value == entry) {
            SendMessageA(h, CB_SETCURSEL, index, 0);
            return;
        }
    }
    // Must precede setting the text, since clearing the selection also empties the edit.
    SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetWindowTextA(h, value);
}

void DDX_DateTimeCtrl(CDataExchange* dx, int id, CTime& value)
{
    HWND h = dx->PrepareCtrl(id);
    SYSTEMTIME local = {};
    if (dx->m_bSaveAndValidate) {
        if (SendMessageA(h, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&local)) == GDT_VALID)
            value = CTime(local);
        return;
    }
    if (value.GetAsSystemTime(local))
        SendMessageA(h, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&local));
}
