// SPDX-License-Identifier: GPL-3.0-or-later
// Every feature of the network view, wired to it in one place. The main frame makes one for
// its view; script mode and tests reach each feature here by name.
//
// A feature is one class in its own folder under src/features/, a ViewHooks (view/view_hooks.h)
// that hears the view and works on it through its public members and its layer. To add one:
//   - a member below, and its place in the constructor's list of hooks; the hooks' order is the
//     order of the context menu's sections, of the tooltips tried and of the presses offered;
//   - context-menu entries: one table of features::ActionRow in the feature's file, returned by
//     its Actions() through features::BuildActions (features/action_rows.h);
//   - script lines: one table of features::VerbRow over the feature (features/verb_row.h),
//     joined to src/script/script_verbs.cpp by one line;
//   - dump fields: a Dump(QJsonObject&) of the feature, called by one line of
//     src/script/state_dump.cpp.
#pragma once

#include <vector>

#include "features/answers/answer_notes.h"
#include "features/common/node_names.h"
#include "features/experiment/experiments.h"
#include "features/exports/exports.h"
#include "features/figures/figures.h"
#include "features/import/network_import.h"
#include "features/pace/pace.h"
#include "features/reading/route_reading.h"
#include "features/route_check/route_check_view.h"
#include "features/trace/trace_view.h"

class AppContext;
class CTarvikView;

class ViewFeatures {
 public:
  ViewFeatures(CTarvikView& view, AppContext& context);
  ~ViewFeatures();
  ViewFeatures(const ViewFeatures&) = delete;
  ViewFeatures& operator=(const ViewFeatures&) = delete;

  // The current graph file's node names and places, read by the features that show them.
  features::NodeNames names;
  features::AnswerNotes answers;
  features::Pace pace;
  features::RouteReading reading;
  features::RouteCheckView check;  // after reading, which it asks whether the view is current
  features::Figures figures;
  features::Exports exports;
  features::Experiments experiments;
  features::TraceView trace;
  features::NetworkImport import;

 private:
  CTarvikView& view_;
  std::vector<ViewHooks*> hooks_;
};
