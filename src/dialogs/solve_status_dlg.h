// Dialog template 131.
#pragma once

#include "platform/dialog.h"

class CSolveStatusDlg : public platform::Dialog {
 public:
  CSolveStatusDlg();
};
