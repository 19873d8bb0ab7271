// SPDX-License-Identifier: GPL-3.0-or-later
// How a feature adds entries to the view's context menu: one table of rows over the feature,
// turned into the view's actions by BuildActions from the feature's ViewHooks::Actions. A row
// with a key also answers that key while the view has the focus. The view puts a separator
// between two features' entries; nothing here is in menu 128.
#pragma once

#include <QKeySequence>
#include <functional>
#include <span>
#include <vector>

#include "platform/framework/translation.h"
#include "platform/framework/view_action.h"

namespace features {

template <class F>
struct ActionRow {
  const char* text = nullptr;  // nullptr: a separator
  const char* key = nullptr;   // as QKeySequence reads it, or nullptr
  std::function<void(F&)> run{};
  std::function<bool(F&)> enabled{};       // empty: always
  std::function<bool(F&)> checked{};       // empty: not checkable
  std::function<const char*(F&)> label{};  // empty: the text
  int group = 0;                           // rows of one non-zero group are one choice among them
};

template <class F>
std::vector<platform::ViewAction> BuildActions(F& feature, std::span<const ActionRow<F>> rows) {
  std::vector<platform::ViewAction> actions;
  for (const ActionRow<F>& row : rows) {
    if (!row.text) {
      actions.push_back({});
      continue;
    }
    platform::ViewAction a;
    a.text = platform::Tr(row.label ? row.label(feature) : row.text);
    if (row.key) a.key = QKeySequence(QString::fromLatin1(row.key));
    a.run = [&feature, run = row.run] { run(feature); };
    a.enabled = !row.enabled || row.enabled(feature);
    a.checkable = static_cast<bool>(row.checked);
    a.checked = a.checkable && row.checked(feature);
    a.group = row.group;
    actions.push_back(std::move(a));
  }
  return actions;
}

}  // namespace features
