// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/icons.h"

namespace platform {

// Id 5 loads icon5_32.xpm and icon5_16.xpm into one icon, both from resources.
QIcon LoadIcon(int id) {
  QIcon icon;
  for (int size : {32, 16}) icon.addFile(QString(":/res/icons/icon%1_%2.xpm").arg(id).arg(size));
  return icon;
}

}  // namespace platform
