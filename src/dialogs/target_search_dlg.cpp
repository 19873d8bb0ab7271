#include "dialogs/target_search_dlg.h"

CTargetSearchDlg::CTargetSearchDlg() : platform::Dialog(133) {}
