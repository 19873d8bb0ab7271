// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/file_filter.h"

namespace platform {

QStringList QtNameFilters(const QString& frameworkFilter) {
  const QStringList parts = frameworkFilter.split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString label = parts[i];
    const qsizetype open = label.indexOf('(');
    if (open >= 0) label = label.left(open).trimmed();
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns)
      if (p == "*.*") p = "*";
    filters << QString("%1 (%2)").arg(label, patterns.join(' '));
  }
  if (filters.isEmpty()) filters << "All Files (*)";
  return filters;
}

}  // namespace platform
