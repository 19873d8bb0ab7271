// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/icons.h"

#include "res/resource_files.h"

namespace platform {

QIcon LoadIcon(int id) {
  QIcon icon;
  for (int size : {32, 16}) icon.addFile(QString(res::kIconFile).arg(id).arg(size));
  return icon;
}

}  // namespace platform
