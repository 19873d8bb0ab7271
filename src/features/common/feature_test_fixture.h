// SPDX-License-Identifier: GPL-3.0-or-later
// Test support for the features: the view's fixture with every feature wired to its view, as the
// main frame wires them.
#pragma once

#include "features/view_features.h"
#include "view/view_test_fixture.h"

namespace view_testing {

class FeatureTest : public ViewTest {
 protected:
  ViewFeatures features_{*view_, context_};
  features::RouteReading& reading_ = features_.reading;
  features::Pace& pace_ = features_.pace;
  features::Exports& exports_ = features_.exports;
  features::RouteCheckView& check_ = features_.check;
};

}  // namespace view_testing
