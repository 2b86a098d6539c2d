// A long run: 100,000 frames of fifty leaves on the headless platform and
// its clock. Under the sanitizers of the native build this finds leaks,
// use after free and overflow; the checks here find lost GDI objects and a
// broken depth order.
//
// Under the sanitizers a paint costs about twenty frame steps, so the run
// paints every 25th frame, 4,000 paints in all, on a small desktop
// (320 x 240); a paint that loses an object shows at once in the count.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "config/settings.h"
#include "framework/headless/headless.h"
#include "leaves/anim_window.h"
#include "leaves/random_source.h"

namespace {

constexpr int Frames = 100000;
constexpr int PaintEvery = 25;

class SoakWindow : public animWindow {
 public:
  SoakWindow() : animWindow(nullptr, "EncranVeille.Orvalie", nullptr) {}
  using animWindow::LeafCount;
  using animWindow::LeafDepth;
  using animWindow::Speed;

  // Every depth in use between the near limit and the farthest re-entry,
  // the farthest first.
  ::testing::AssertionResult DepthsInOrder() const {
    for (int i = 0; i < LeafCount; ++i) {
      const bool inRange = LeafDepth[i] >= -100 && LeafDepth[i] <= 4999;
      if (!inRange || (i > 0 && LeafDepth[i - 1] < LeafDepth[i])) {
        return ::testing::AssertionFailure() << "slot " << i << " has depth " << LeafDepth[i];
      }
    }
    return ::testing::AssertionSuccess();
  }
};

// The run's draws come from a fixed seed, so that a failure repeats.
class SeededRun {
 public:
  explicit SeededRun(std::uint32_t seed) : Random(seed) { ReplaceLeafRandom(&Random); }
  ~SeededRun() { ReplaceLeafRandom(nullptr); }
  SeededRun(const SeededRun&) = delete;
  SeededRun& operator=(const SeededRun&) = delete;

 private:
  FixedSeedRandom Random;
};

TEST(LeafSoakTest, HundredThousandFramesOfFiftyLeaves) {
  fw::headless::Reset();
  fw::headless::SetDesktopSize(320, 240);
  const std::string profile = ::testing::TempDir() + "orvalie-leaves-soak.ini";
  std::remove(profile.c_str());
  fw::headless::SetProfilePath(profile);
  StoreSetting(NombreSetting, "50");
  StoreSetting(RotationsSetting, "7 -5");
  const SeededRun run(20240601);
  const int objectsBefore = fw::headless::LiveGdiObjects();
  const int contextsBefore = fw::headless::LiveDeviceContexts();
  {
    SoakWindow w;
    ASSERT_TRUE(w.Create());
    w.Show(fw::Sw::Show);
    ASSERT_EQ(w.LeafCount, 50);
    int objectsWhileRunning = -1;
    for (int frame = 0; frame < Frames; ++frame) {
      fw::headless::AdvanceTicks(51);
      w.AdvanceFrame();
      if (frame % PaintEvery == 0) {
        fw::TMessage paint{w.GetHandle(), fw::Wm::Paint};
        w.ReceiveMessage(paint);
        if (frame == 0) objectsWhileRunning = fw::headless::LiveGdiObjects();
        ASSERT_EQ(fw::headless::LiveGdiObjects(), objectsWhileRunning) << "frame " << frame;
      }
      fw::headless::ClearLogs();
      ASSERT_TRUE(w.DepthsInOrder()) << "frame " << frame;
    }
    EXPECT_EQ(w.Speed, 30);
  }
  EXPECT_EQ(fw::headless::LiveGdiObjects(), objectsBefore);
  EXPECT_EQ(fw::headless::LiveDeviceContexts(), contextsBefore);
  EXPECT_TRUE(fw::headless::GdiErrors().empty());
  std::remove(profile.c_str());
}

}  // namespace
