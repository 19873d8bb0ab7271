#include "dialogs/node_info_dlg.h"

CNodeInfoDlg::CNodeInfoDlg() : platform::Dialog(134) {}
