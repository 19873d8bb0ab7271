// SPDX-License-Identifier: GPL-3.0-or-later
// Placing nodes by their coordinates: the projection, the fit into the layout area, the spacing
// kept by moving nodes apart without turning their order, nodes at one place, and nodes without
// coordinates placed in the space left.
#include "features/import/coordinate_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace features {
namespace {

// Runs the placement over a table of layouts, then checks the projection, the planar shortcut and
// the random filling separately. The table goes through one helper, which derives the parameters,
// the area and the projected points from the same functions the placement uses, so it holds
// results to rules and not to fixed pixels. The other tests pin exact or relative positions. A
// default-made Random15 goes into each placement, which keeps the draws repeatable.
struct Case {
  const char* name;
  CoordinatePoints points;
  int mode;
};

// Order is compared on the projected points, for each ordered pair of nodes. Only a strict
// difference there binds the result, and equality on the pixels is allowed, because nodes may
// share a column or a row while the other axis keeps them apart.
void ExpectSpacedInsideAndInOrder(const Case& c, const std::vector<NodePosition>& at) {
  SCOPED_TRACE(c.name);
  const LayoutParams params = LayoutParamsFor(c.mode, static_cast<int>(c.points.points.size()));
  const LayoutArea area = AreaOf(params);
  ASSERT_EQ(at.size(), c.points.points.size());
  EXPECT_TRUE(WellSpaced(at, params.spacing));
  for (const NodePosition& p : at) {
    EXPECT_GE(p.x, area.left);
    EXPECT_LE(p.x, area.right);
    EXPECT_GE(p.y, area.top);
    EXPECT_LE(p.y, area.bottom);
  }
  const auto projected = Project(c.points);
  for (std::size_t i = 0; i < at.size(); ++i)
    for (std::size_t k = 0; k < at.size(); ++k) {
      if (!projected[i] || !projected[k]) continue;
      if (projected[i]->x() < projected[k]->x()) {
        EXPECT_LE(at[i].x, at[k].x) << "east-west order of nodes " << i + 1 << " and " << k + 1;
      }
      if (projected[i]->y() < projected[k]->y()) {
        EXPECT_LE(at[i].y, at[k].y) << "north-south order of nodes " << i + 1 << " and " << k + 1;
      }
    }
}

std::optional<QPointF> Geo(double lon, double lat) { return QPointF(lon, lat); }

TEST(CoordinateLayout, KeepsSpacingAreaAndOrderOnEveryFixture) {
  std::vector<std::optional<QPointF>> sameSpot(6, Geo(4.9, 52.37));
  sameSpot.push_back(Geo(2.35, 48.86));
  sameSpot.push_back(Geo(13.4, 52.52));
  std::vector<std::optional<QPointF>> grid;
  // Integer division comes first, so i = 39 gives longitude 7 and latitude 4 * 0.01 = 0.04. The 8
  // by 5 points span 7 degrees by 0.04, and rows that fall almost together must be pushed apart.
  for (int i = 0; i < 40; ++i) grid.push_back(Geo(i % 8, i / 8 * 0.01));
  const Case cases[] = {
      {"European cities",
       {{Geo(4.90, 52.37), Geo(-0.13, 51.51), Geo(2.35, 48.86), Geo(8.68, 50.11)}, true},
       0},
      {"six nodes at one place and two apart", {sameSpot, true}, 0},
      {"three nodes at one place", {{Geo(1, 1), Geo(1, 1), Geo(1, 1)}, true}, 0},
      {"three at one place, 1024", {{Geo(1, 1), Geo(1, 1), Geo(1, 1)}, true}, 1},
      {"a flat strip of 40", {grid, true}, 1},
      {"one node", {{Geo(10, 10)}, true}, 0},
      {"planar beyond the area",
       {{QPointF(-5000, 0), QPointF(5000, 10), QPointF(0, 5000)}, false},
       0},
  };
  for (const Case& c : cases) {
    Random15 random;
    ExpectSpacedInsideAndInOrder(
        c,
        PlaceByCoordinates(
            c.points, LayoutParamsFor(c.mode, static_cast<int>(c.points.points.size())), random));
  }
}

TEST(CoordinateLayout, ProjectsNorthUpWithTheLongitudeScaledByTheMeanLatitude) {
  const CoordinatePoints points{{Geo(0, 60), Geo(10, 60), Geo(0, 50)}, true};
  const auto projected = Project(points);
  // The mean of 60, 60 and 50 is 170/3 degrees, whose cosine is about 0.55, so ten degrees of
  // longitude become about 5.5 units against ten of latitude.
  const double scale = std::cos(170.0 / 3 * M_PI / 180);
  EXPECT_NEAR(projected[1]->x() - projected[0]->x(), 10 * scale, 1e-9);
  EXPECT_LT(projected[0]->y(), projected[2]->y()) << "the north is up";
  Random15 random;
  const auto at = PlaceByCoordinates(points, LayoutParamsFor(0, 3), random);
  EXPECT_LT(at[0].y, at[2].y);
  EXPECT_LT(at[0].x, at[1].x);
  // The span that decides the fit fills the area: here the ten degrees of latitude.
  const LayoutArea area = AreaOf(LayoutParamsFor(0, 3));
  EXPECT_EQ(at[0].y, area.top);
  EXPECT_EQ(at[2].y, area.bottom);
}

TEST(CoordinateLayout, PlanarPositionsInsideTheAreaStayToThePixel) {
  const CoordinatePoints points{{QPointF(20, 15), QPointF(702, 483), QPointF(400.7, 15.2)}, false};
  Random15 random;
  const auto at = PlaceByCoordinates(points, LayoutParamsFor(0, 3), random);
  // The fraction is cut off, not rounded: 400.7 becomes 400, where the scaled fit would round to
  // 401.
  EXPECT_EQ(at, (std::vector<NodePosition>{{20, 15}, {702, 483}, {400, 15}}));
}

TEST(CoordinateLayout, NodesWithoutCoordinatesTakeTheSpaceLeft) {
  CoordinatePoints points{{Geo(0, 0), std::nullopt, Geo(1, 1), std::nullopt, std::nullopt}, true};
  Random15 random;
  const LayoutParams params = LayoutParamsFor(0, 5);
  const auto at = PlaceByCoordinates(points, params, random);
  EXPECT_TRUE(WellSpaced(at, params.spacing));
  Random15 again;
  // A second generator in the same starting state must give nodes 2, 4 and 5 the same places.
  EXPECT_EQ(PlaceByCoordinates(points, params, again), at) << "the same draws every time";
}

}  // namespace
}  // namespace features
