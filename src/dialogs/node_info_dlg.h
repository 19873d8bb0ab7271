// Dialog template 134.
#pragma once

#include "platform/dialog.h"

class CNodeInfoDlg : public platform::Dialog {
 public:
  CNodeInfoDlg();
};
