// SPDX-License-Identifier: GPL-3.0-or-later
// The document. It holds no data: the experiment lives in the data files and the view's
// tables. It only keeps the name of the file that Ctrl+O or the command line gave it.
#pragma once

#include <QString>

#include "platform/framework/command_target.h"

class CTarvikDoc : public platform::CommandTarget {
 public:
  CTarvikDoc();

  bool OnNewDocument();
  // Makes the file the document's own. Nothing is read from it, but it must be readable:
  // false when it cannot be opened.
  bool OnOpenDocument(const QString& path);
  const QString& GetPathName() const { return m_strPathName; }
  bool IsModified() const { return m_bModified; }
  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

  void OnFileSave();

 private:
  QString m_strPathName;
  bool m_bModified = false;
};
