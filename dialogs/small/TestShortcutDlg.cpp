/*
 * Ties the dialog to its resource; the behaviour is CDialog's own.
 */
#include "dialogs/small/TestShortcutDlg.h"

#include "res/resource.h"

CTestShortcutDlg::CTestShortcutDlg(CWnd* parent) : CDialog(IDD_TEST_SHORTCUT, parent) {}
