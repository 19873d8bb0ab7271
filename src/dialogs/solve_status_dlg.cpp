#include "dialogs/solve_status_dlg.h"

CSolveStatusDlg::CSolveStatusDlg() : platform::Dialog(131) {}
