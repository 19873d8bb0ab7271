// Dialog template 132.
#pragma once

#include "platform/dialog.h"

// Window behaviour such as control lookup comes from the base class.
class CSearchSetupDlg : public platform::Dialog {
 public:
  CSearchSetupDlg();
};
