// The primary monitor: the window system's choice, else the one at the
// origin, else the first.
#include "framework/linux/primary_monitor.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using fw::TRect;

// Runs PrimaryMonitor over a table of monitor lists, each with an optional named index, and
// compares the index it returns. Some rows list the monitors out of screen order, so that a place
// in the list is not mistaken for a place on the screen.
struct Case {
  const char* Name;
  std::vector<TRect> Places;
  std::optional<std::size_t> Named;
  std::size_t Primary;
};

TEST(PrimaryMonitor, ChoosesAsTheTableSays) {
  // away starts at x = -800 and ends at 0, so it touches the origin's column without starting
  // there.
  const TRect left{0, 0, 1024, 768}, right{1024, 0, 1824, 600}, away{-800, 100, 0, 700};
  const Case cases[] = {
      {"one monitor", {left}, std::nullopt, 0},
      {"the origin one, listed second", {right, left}, std::nullopt, 1},
      {"none at the origin: the first", {right, away}, std::nullopt, 0},
      {"the window system's choice wins", {left, right}, 1, 1},
      {"a choice out of range is ignored", {right, left}, 5, 1},
      {"a monitor left of the origin one", {away, left}, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fw::monitors::PrimaryMonitor(c.Places, c.Named), c.Primary) << c.Name;
  }
}

}  // namespace
