// Dialog template 133.
#pragma once

#include "platform/dialog.h"

class CTargetSearchDlg : public platform::Dialog {
 public:
  CTargetSearchDlg();
};
