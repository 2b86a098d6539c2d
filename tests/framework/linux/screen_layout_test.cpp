// The saver's window over the primary monitor, black covers over the rest
// of the screen: every pixel of the screen under exactly one of them.
#include "framework/linux/screen_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using fw::TRect;
using fw::monitors::LayOutScreen;
using fw::PartsOutside;
using fw::monitors::ScreenLayout;

// Lays out screens with LayOutScreen and checks each result twice: against the rectangles written
// in the table, and through ExpectTiles, which shows the tiling from the geometry alone. A row
// whose expected rectangles do not tile the screen therefore fails even if the layout matches it.
// A last test drives PartsOutside directly.
std::int64_t Area(const TRect& r) { return r.IsEmpty() ? 0 : r.Width() * r.Height(); }

// Covers and window lie within the screen, apart, and fill it.
void ExpectTiles(const TRect& screen, const ScreenLayout& layout, const char* name) {
  std::vector<TRect> parts = layout.Covers;
  parts.push_back(layout.Saver);
  std::int64_t total = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_FALSE(parts[i].IsEmpty()) << name << ": part " << i << " is empty";
    EXPECT_EQ(fw::Intersection(parts[i], screen), parts[i]) << name << ": part " << i << " leaves the screen";
    total += Area(parts[i]);
    // Starting at i + 1 compares each pair once and no part with itself.
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_TRUE(fw::Intersection(parts[i], parts[j]).IsEmpty()) << name << ": parts " << i << " and " << j << " overlap";
    }
  }
  // Parts that lie inside the screen, do not overlap and sum to its area leave no pixel bare. For
  // the wide screen with the saver on the left, 1024 x 768 = 786432 plus the cover's 800 x 768 =
  // 614400 gives 1824 x 768 = 1400832.
  EXPECT_EQ(total, Area(screen)) << name << ": the parts do not fill the screen";
}

struct Case {
  const char* Name;
  TRect Screen;
  std::vector<TRect> Monitors;
  std::optional<std::size_t> Named;
  TRect Saver;
  std::vector<TRect> Covers;
};

TEST(ScreenLayout, SaverOverThePrimaryAndCoversOverTheRest) {
  // right is 168 pixels shorter than the wide screen, so the strip below it, y 600 to 768, belongs
  // to no monitor and still needs a cover.
  const TRect wide{0, 0, 1824, 768}, left{0, 0, 1024, 768}, right{1024, 0, 1824, 600};
  const Case cases[] = {
      {"no monitor known: the whole screen", wide, {}, std::nullopt, wide, {}},
      {"one monitor over the screen", {0, 0, 1024, 768}, {left}, std::nullopt, left, {}},
      {"the one at the origin; black right of it", wide, {left, right}, std::nullopt, left, {{1024, 0, 1824, 768}}},
      {"the origin one listed second", wide, {right, left}, std::nullopt, left, {{1024, 0, 1824, 768}}},
      {"the named one on the right; black below and left of it",
       wide, {left, right}, 1, right, {{0, 600, 1824, 768}, {0, 0, 1024, 600}}},
      {"a smaller monitor alone: black beside and below it",
       wide, {right}, std::nullopt, right, {{0, 600, 1824, 768}, {0, 0, 1024, 600}}},
      {"the screen shrank under the monitors: each cut to it",
       {0, 0, 1600, 700}, {left, right}, 1, {1024, 0, 1600, 600}, {{0, 600, 1600, 700}, {0, 0, 1024, 600}}},
      {"a named monitor wholly off the screen counts as none",
       {0, 0, 1024, 768}, {right, left}, 0, left, {}},
      {"no monitor on the screen: the whole screen", {0, 0, 800, 600}, {{900, 0, 1200, 300}}, std::nullopt,
       {0, 0, 800, 600}, {}},
      {"a gap between two monitors is covered", wide, {{0, 0, 800, 768}, {1024, 0, 1824, 768}}, std::nullopt,
       {0, 0, 800, 768}, {{800, 0, 1824, 768}}},
      {"none at the origin: the first; black all round it",
       wide, {{100, 100, 900, 700}, {1000, 0, 1824, 768}}, std::nullopt, {100, 100, 900, 700},
       {{0, 0, 1824, 100}, {0, 700, 1824, 768}, {0, 100, 100, 700}, {900, 100, 1824, 700}}},
      // The name is an index among all the monitors, those off the screen too.
      {"the named one listed after a monitor off the screen",
       wide, {{3000, 0, 3500, 400}, left, right}, 2, right, {{0, 600, 1824, 768}, {0, 0, 1024, 600}}},
      {"a mirror of the primary needs no cover", {0, 0, 1024, 768}, {left, left}, 1, left, {}},
  };
  for (const Case& c : cases) {
    const ScreenLayout layout = LayOutScreen(c.Screen, c.Monitors, c.Named);
    EXPECT_EQ(layout.Saver, c.Saver) << c.Name;
    // Vectors compare element by element, so the order counts too: the full-width bands above and
    // below the saver first, then the pieces left and right of it.
    EXPECT_EQ(layout.Covers, c.Covers) << c.Name;
    ExpectTiles(c.Screen, layout, c.Name);
  }
}

TEST(ScreenLayout, PartsOutsideAnotherRectangle) {
  const TRect outer{0, 0, 100, 80};
  struct Parts {
    const char* Name;
    TRect Inner;
    std::vector<TRect> Outside;
  };
  // The bands above and below take the full width of outer, those beside only inner's height. For
  // the inner in the middle the areas are 2000 + 3000 + 300 + 1200 = 6500, which is outer's 8000
  // less inner's 1500.
  const Parts cases[] = {
      {"inner covers it all", {-5, -5, 200, 200}, {}},
      {"inner apart from it", {200, 0, 300, 80}, {outer}},
      {"inner in the middle: four bands",
       {10, 20, 60, 50}, {{0, 0, 100, 20}, {0, 50, 100, 80}, {0, 20, 10, 50}, {60, 20, 100, 50}}},
      {"inner over the left edge", {-10, 0, 30, 80}, {{30, 0, 100, 80}}},
  };
  for (const Parts& c : cases) EXPECT_EQ(PartsOutside(outer, c.Inner), c.Outside) << c.Name;
}

}  // namespace
