#include "dialogs/search_setup_dlg.h"

CSearchSetupDlg::CSearchSetupDlg() : platform::Dialog(132) {}
