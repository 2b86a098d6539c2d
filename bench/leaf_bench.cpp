// Benchmarks of the leaf animation on the headless platform: one frame
// step with fifty leaves, and one full-screen paint at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "config/settings.h"
#include "framework/constants.h"
#include "framework/headless/headless.h"
#include "framework/message.h"
#include "framework/system.h"
#include "leaves/anim_window.h"
#include "leaves/random_source.h"

namespace {

constexpr std::uint32_t FramePeriod = 51;

// Fifty leaves on a shown full-screen window of the given size, past the
// speed ramp, with a seeded generator.
class LeafRun {
 public:
  LeafRun(int width, int height) : Random(7) {
    fw::headless::Reset();
    fw::headless::SetDesktopSize(width, height);
    ProfileFile = "/tmp/orvalie-bench-" + std::to_string(width) + "x" + std::to_string(height) + ".ini";
    std::remove(ProfileFile.c_str());
    fw::headless::SetProfilePath(ProfileFile);
    StoreSetting(NombreSetting, "50");
    ReplaceLeafRandom(&Random);
    Window = std::make_unique<animWindow>(nullptr, "EncranVeille.Orvalie", nullptr);
    Window->Create();
    Window->Show(fw::Sw::Show);
    for (int frame = 0; frame < 100; ++frame) Step();
    Paint();
  }
  ~LeafRun() {
    Window.reset();
    ReplaceLeafRandom(nullptr);
    std::remove(ProfileFile.c_str());
  }

  void Step() {
    fw::headless::AdvanceTicks(FramePeriod);
    Window->AdvanceFrame();
  }
  void Paint() {
    fw::TMessage paint{Window->GetHandle(), fw::Wm::Paint};
    Window->ReceiveMessage(paint);
  }
  void InvalidateAll() { fw::InvalidateWindowRect(Window->GetHandle(), nullptr, false); }

 private:
  FixedSeedRandom Random;
  std::string ProfileFile;
  std::unique_ptr<animWindow> Window;
};

void BM_AdvanceFrame50Leaves(benchmark::State& state) {
  LeafRun run(1024, 768);
  int sinceClear = 0;
  for (auto _ : state) {
    run.Step();
    if (++sinceClear == 10000) {  // the headless platform logs every invalidation
      state.PauseTiming();
      fw::headless::ClearLogs();
      sinceClear = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AdvanceFrame50Leaves);

void BM_FullScreenPaint1920x1080(benchmark::State& state) {
  LeafRun run(1920, 1080);
  for (auto _ : state) {
    run.InvalidateAll();
    run.Paint();
  }
  fw::headless::ClearLogs();
}
BENCHMARK(BM_FullScreenPaint1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
