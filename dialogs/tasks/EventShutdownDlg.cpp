/*
 * Ties the shutdown panel's dialog number to its resource at compile time.
 */
#include "dialogs/tasks/EventShutdownDlg.h"

#include "res/resource.h"

IMPLEMENT_DYNAMIC(CEventShutdownDlg, CDialog)

static_assert(CEventShutdownDlg::IDD == IDD_TASK_SHUTDOWN);
