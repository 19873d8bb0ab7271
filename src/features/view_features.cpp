// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/view_features.h"

#include "view/tarvik_view.h"

ViewFeatures::ViewFeatures(CTarvikView& view, AppContext& context)
    : answers(context),
      pace(view),
      reading(view, context, names),
      check(view, context, reading),
      figures(view, context, reading),
      exports(view, context, reading, figures, names),
      experiments(view, context, reading),
      trace(view, context),
      import(view, context, names),
      view_(view) {
  // The answers' notes come first, so that a pane note another feature writes on the same
  // event (the selection's path after 送信) is the one left standing.
  // Experiments come before reading, so that a press on a node can become a drag of it.
  hooks_ = {&answers, &experiments, &pace, &reading, &check, &figures, &exports, &trace, &import};
  for (ViewHooks* hooks : hooks_) view_.AddHooks(hooks);
}

ViewFeatures::~ViewFeatures() {
  for (ViewHooks* hooks : hooks_) view_.RemoveHooks(hooks);
}
