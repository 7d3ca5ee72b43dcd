#pragma once
// Dialog data exchange: CDataExchange carries the direction (into the controls, or back into
// the members with validation) and the DDX_ functions move one member each.
//
// A value that does not validate (a number field with text in it, a value out of its range)
// shows a message, puts the focus on the control and throws CUserException, which
// CDialog::UpdateData catches: the dialog then stays open.

#include "fw/CString.h"
#include "fw/CTime.h"

#include <windows.h>

class CWnd;

struct CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    HWND PrepareCtrl(int id);   // the control's handle; remembered for Fail
    [[noreturn]] void Fail();
    HWND LastControl() const { return m_lastControl; }

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;

private:
    HWND m_lastControl = nullptr;
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Check(CDataExchange* dx, int id, int& value);            // 0, 1, 2 (indeterminate)
void DDX_Radio(CDataExchange* dx, int id, int& value);            // index in the group from id, -1 none
void DDX_CBIndex(CDataExchange* dx, int id, int& index);          // combo box selection, -1 none
void DDX_CBString(CDataExchange* dx, int id, CString& value);     // combo box text
// Combo box text, shown by selecting only the entry that equals it; any other text is put into an
// editable combo box's edit as it stands (DDX_CBString would select the first entry it begins).
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);          // list box selection, -1 none
void DDX_Control(CDataExchange* dx, int id, CWnd& control);       // binds the control once
// A date or time picker's full local value: a time picker keeps the date it was set with, and a
// date picker the time of day. A picker without a valid value leaves the member as it is.
void DDX_DateTimeCtrl(CDataExchange* dx, int id, CTime& value);

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
