// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tarvik_doc.h"

#include "platform/os/files.h"
#include "res/resource_ids.h"

CTarvikDoc::CTarvikDoc() {
  static const Entry<CTarvikDoc> kCommands[] = {
      {res::kCmdFileSave, &CTarvikDoc::OnFileSave},
  };
  AddCommands<CTarvikDoc>(this, kCommands);
}

bool CTarvikDoc::OnNewDocument() {
  m_strPathName.clear();
  m_bModified = false;
  return true;
}

bool CTarvikDoc::OnOpenDocument(const QString& path) {
  if (!platform::CanReadFile(path)) return false;
  m_strPathName = path;
  m_bModified = false;
  return true;
}

// Saving a document that holds nothing would write an empty file over the document's file,
// which may be one of the experiment's data files: Ctrl+S does nothing.
void CTarvikDoc::OnFileSave() {}
