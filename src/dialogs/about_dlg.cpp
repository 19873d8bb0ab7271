#include "dialogs/about_dlg.h"

CAboutDlg::CAboutDlg() : platform::Dialog(100) {}
