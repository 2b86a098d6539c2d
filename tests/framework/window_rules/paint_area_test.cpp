// What a paint takes of an invalid region: its bounding box as the paint
// rectangle, and as the clip a few disjoint bands that cover every pixel
// invalidated; the box alone when bands would save little.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/window_rules/invalid_region.h"
#include "framework/window_rules/paint_bands.h"

namespace {

using fw::TRect;
using fw::window_rules::InvalidRegion;
using fw::window_rules::MostPaintBands;
using fw::window_rules::PaintArea;

const TRect Client{0, 0, 1000, 1000};

PaintArea Take(const std::vector<TRect>& invalidated, const TRect& client = Client) {
  InvalidRegion region;
  for (const TRect& rect : invalidated) region.Add(&rect, client, false);
  bool erase = false;
  return region.TakeForPaint(client, erase);
}

bool Inside(const TRect& inner, const TRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::int64_t Area(const TRect& rect) { return rect.Width() * rect.Height(); }

// A fixed sequence of places: next(below) is in [0, below).
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : seed_(seed) {}
  std::int32_t operator()(std::uint32_t below) {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<std::int32_t>((seed_ >> 8) % below);
  }

 private:
  std::uint32_t seed_;
};

// Every pixel invalidated within the client is in exactly one band, the
// bands lie in the box, top to bottom, and are few.
void ExpectSoundClip(const std::vector<TRect>& invalidated, const PaintArea& area, const TRect& client = Client) {
  ASSERT_FALSE(area.Clip.empty());
  EXPECT_LE(area.Clip.size(), MostPaintBands);
  for (std::size_t i = 0; i < area.Clip.size(); ++i) {
    EXPECT_TRUE(Inside(area.Clip[i], area.Box)) << "band " << i;
    if (i > 0) {
      EXPECT_LE(area.Clip[i - 1].bottom, area.Clip[i].top) << "bands " << i - 1 << " and " << i << " overlap";
    }
  }
  for (const TRect& rect : invalidated) {
    const TRect inside = fw::Intersection(rect, client);
    for (std::int32_t y = inside.top; y < inside.bottom; ++y) {
      for (std::int32_t x = inside.left; x < inside.right; x += 7) {
        int holders = 0;
        for (const TRect& band : area.Clip) holders += x >= band.left && x < band.right && y >= band.top && y < band.bottom;
        ASSERT_EQ(holders, 1) << x << ", " << y;
      }
    }
  }
}

struct Case {
  const char* Name;
  std::vector<TRect> Invalidated;
  TRect Box;
  std::size_t Bands;  // 1 with Box: the box alone
};

const Case Cases[] = {
    {"one rectangle is its own clip", {{10, 20, 110, 70}}, {10, 20, 110, 70}, 1},
    {"two far apart: two bands, not their box", {{0, 0, 50, 50}, {900, 900, 1000, 1000}}, {0, 0, 1000, 1000}, 2},
    {"side by side in one band: one band as wide as both", {{0, 0, 50, 50}, {900, 0, 950, 50}}, {0, 0, 950, 50}, 1},
    {"overlapping into most of their box: the box", {{0, 0, 100, 100}, {20, 20, 120, 120}}, {0, 0, 120, 120}, 1},
    {"clipped to the client area", {{-50, -50, 30, 30}, {990, 990, 1200, 1200}}, {0, 0, 1000, 1000}, 2},
};

class PaintAreaCases : public testing::TestWithParam<Case> {};

TEST_P(PaintAreaCases, BoxAndClip) {
  const Case& c = GetParam();
  const PaintArea area = Take(c.Invalidated);
  EXPECT_EQ(area.Box, c.Box);
  EXPECT_EQ(area.Clip.size(), c.Bands);
  if (c.Bands == 1) {
    EXPECT_EQ(area.Clip.front(), c.Box);
  }
  ExpectSoundClip(c.Invalidated, area);
}

INSTANTIATE_TEST_SUITE_P(Regions, PaintAreaCases, testing::ValuesIn(Cases), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.Name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

// Fifty leaves' old and new boxes scattered over the screen, as a frame
// invalidates them: at most the bands allowed, covering all, and much
// less than the box.
TEST(PaintArea, AFrameOfScatteredLeavesIsAFewBandsMuchSmallerThanTheBox) {
  std::vector<TRect> invalidated;
  Scatter next(12345);
  for (int leaf = 0; leaf < 50; ++leaf) {
    const std::int32_t x = next(960), y = next(960), size = 8 + next(30);
    invalidated.push_back({x, y, x + size, y + size});
    invalidated.push_back({x + 2, y + 1, x + size + 2, y + size + 1});
  }
  const PaintArea area = Take(invalidated);
  ExpectSoundClip(invalidated, area);
  std::int64_t sent = 0;
  for (const TRect& band : area.Clip) sent += Area(band);
  EXPECT_LT(sent * 100, Area(area.Box) * 75) << "bands no smaller than the box";
}

TEST(PaintArea, ManyBandsAreJoinedWhereJoiningAddsLeast) {
  // Twenty thin bands, two groups of ten far apart: the joins stay inside
  // each group, never across the gap.
  std::vector<TRect> invalidated;
  for (int i = 0; i < 10; ++i) invalidated.push_back({0, i * 10, 100 + i, i * 10 + 5});
  for (int i = 0; i < 10; ++i) invalidated.push_back({0, 800 + i * 10, 100 + i, 800 + i * 10 + 5});
  const PaintArea area = Take(invalidated);
  ExpectSoundClip(invalidated, area);
  for (const TRect& band : area.Clip) EXPECT_FALSE(band.top < 100 && band.bottom > 800) << "a band across the gap";
}

// A window not painted for a long while (its output off) goes on being
// invalidated frame after frame: many more rectangles than one paint
// takes, all of them still painted when it comes.
TEST(PaintArea, ManyFramesUnpaintedAreAllInTheNextPaint) {
  std::vector<TRect> invalidated;
  Scatter next(777);
  TRect box;
  for (int rect = 0; rect < 3000; ++rect) {
    const std::int32_t x = next(990), y = next(990);
    invalidated.push_back({x, y, x + 1 + next(9), y + 1 + next(9)});
    box = fw::Union(box, invalidated.back());
  }
  InvalidRegion region;
  for (const TRect& rect : invalidated) region.Add(&rect, Client, false);
  EXPECT_EQ(region.Box(), box);
  bool erase = false;
  const PaintArea area = region.TakeForPaint(Client, erase);
  EXPECT_EQ(area.Box, box);
  ExpectSoundClip(invalidated, area);
}

TEST(InvalidRegion, TakingValidatesAndKeepsTheEraseFlagOnce) {
  InvalidRegion region;
  EXPECT_FALSE(region.Invalid());
  const TRect outside{2000, 2000, 2100, 2100};
  EXPECT_FALSE(region.Add(&outside, Client, true)) << "nothing of it in the client area";
  EXPECT_FALSE(region.Invalid());
  const TRect some{5, 5, 10, 10};
  EXPECT_TRUE(region.Add(&some, Client, true));
  EXPECT_TRUE(region.Add(nullptr, {0, 0, 20, 20}, false));
  EXPECT_EQ(region.Box(), (TRect{0, 0, 20, 20}));
  bool erase = false;
  const PaintArea area = region.TakeForPaint({0, 0, 8, 8}, erase);
  EXPECT_TRUE(erase);
  EXPECT_EQ(area.Box, (TRect{0, 0, 8, 8})) << "within the client area as it is now";
  EXPECT_FALSE(region.Invalid());
  EXPECT_FALSE(region.EraseRequested());
  const PaintArea none = region.TakeForPaint(Client, erase);
  EXPECT_FALSE(erase);
  EXPECT_TRUE(none.Box.IsEmpty());
  EXPECT_TRUE(none.Clip.empty());
}

}  // namespace
