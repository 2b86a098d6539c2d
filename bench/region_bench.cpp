// Benchmark of a frame's invalid region: fifty leaves' previous and
// current boxes added one InvalidateRect at a time, then taken by
// BeginPaint (bounding box and bands), at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "framework/window_rules/invalid_region.h"

namespace {

// Boxes as a frame's leaves give them: scattered, most small, a few near
// and large; each leaf's box of the previous frame overlaps its current one.
std::vector<fw::TRect> FrameBoxes(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> x(0, 1919), y(0, 1079);
  std::exponential_distribution<double> size(1.0 / 60.0);
  std::vector<fw::TRect> boxes;
  for (int leaf = 0; leaf < 50; ++leaf) {
    const int left = x(random), top = y(random);
    const int width = 4 + static_cast<int>(size(random)), height = 4 + static_cast<int>(size(random));
    boxes.push_back({left, top, left + width, top + height});
    boxes.push_back({left + 3, top + 2, left + width + 6, top + height + 4});
  }
  return boxes;
}

void BM_FrameRegion1920x1080(benchmark::State& state) {
  const fw::TRect client{0, 0, 1920, 1080};
  std::vector<std::vector<fw::TRect>> frames;
  for (unsigned seed = 1; seed <= 16; ++seed) frames.push_back(FrameBoxes(seed));
  fw::window_rules::InvalidRegion region;
  std::size_t frame = 0;
  for (auto _ : state) {
    for (const fw::TRect& box : frames[frame]) region.Add(&box, client, false);
    bool erase = false;
    benchmark::DoNotOptimize(region.TakeForPaint(client, erase));
    frame = (frame + 1) % frames.size();
  }
}
BENCHMARK(BM_FrameRegion1920x1080)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
