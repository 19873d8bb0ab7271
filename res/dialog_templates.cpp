// SPDX-License-Identifier: GPL-3.0-or-later
// Looks dialog templates up by id. Each template is a table in a file of its own.
#include "res/dialog_templates.h"

namespace res {
namespace {

const DialogTemplate* const kTemplates[] = {
    &kDialog100, &kDialog131, &kDialog132, &kDialog133, &kDialog134,
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate* t : kTemplates)
    if (t && t->id == id) return t;
  return nullptr;
}

}  // namespace res
