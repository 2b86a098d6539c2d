// The real saver application once the processor cut-off has stopped it:
// its loop sleeps until something arrives, yet a part of the picture that
// another window covered and uncovered is painted again from the leaf
// window's bitmap, and a pointer movement still ends it with status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/my_scrnsav_app.h"
#include "framework/constants.h"
#include "framework/startup.h"
#include "tests/framework/x11/x11_test_support.h"

#include "framework/x11/xlib.h"

namespace {

using Clock = std::chrono::steady_clock;
using x11test::TWatcher;

using HaltedRepaintTest = x11test::BackendTest;

void WriteSettings(const std::string& text) {
  const std::filesystem::path folder = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "orvalie";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "win.ini") << text;
}

bool HasLeaves(const std::vector<std::uint32_t>& screen) {
  for (const std::uint32_t pixel : screen) {
    if (pixel != 0) return true;
  }
  return false;
}

// What the watching client saw, from its own thread.
struct TSeen {
  bool Halted = false;    // two screenshots 300 ms apart were the same
  bool Covered = false;   // the other window showed over the saver
  bool Restored = false;  // then the saver showed its last picture again
};

TEST_F(HaltedRepaintTest, AnUncoveredPartIsPaintedAgainAfterTheCutOffAndAMoveStillEndsIt) {
  x11test::TScratchSettings settings;
  WriteSettings("[Ecrandeveille_Sorbel]\nNombre=50\nNbSec0CPU=1\n");
  constexpr int X = 412;
  constexpr int Y = 334;
  constexpr int Width = 200;
  constexpr int Height = 100;  // where the leaves are, near the centre
  TWatcher pointer;
  pointer.MovePointer(900, 700);

  TSeen seen;
  std::thread user([&] {
    TWatcher watcher;
    const auto screen = [&] { return watcher.ScreenPixels(0, 0, watcher.ScreenWidth(), watcher.ScreenHeight()); };
    std::vector<std::uint32_t> last;
    for (const auto deadline = Clock::now() + std::chrono::seconds(15); !seen.Halted && Clock::now() < deadline;) {
      last = screen();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      seen.Halted = HasLeaves(last) && screen() == last;
    }
    if (seen.Halted) {
      // The saver raises itself over a window mapped above it: the server
      // is held while the other window shows, so that it does show.
      XGrabServer(watcher.Connection());
      const unsigned long other = watcher.MakeOverrideWindow(X, Y, Width, Height, 0xFFFFFF);
      seen.Covered = watcher.ScreenPixels(X, Y, Width, Height) ==
                     std::vector<std::uint32_t>(static_cast<std::size_t>(Width * Height), 0xFFFFFF);
      XUnmapWindow(watcher.Connection(), other);
      XUngrabServer(watcher.Connection());
      watcher.Sync();
      for (const auto deadline = Clock::now() + std::chrono::seconds(5); !seen.Restored && Clock::now() < deadline;) {
        seen.Restored = screen() == last;
        if (!seen.Restored) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    watcher.MovePointer(901, 700);
  });

  fw::RecordStartup(nullptr, fw::Sw::ShowDefault, "/s");
  int status = -1;
  {
    TMyScrnSavApp app("EncranVeille.Orvalie");
    status = app.RunChosenMode();
  }
  user.join();

  ASSERT_TRUE(seen.Halted) << "the picture never stopped changing";
  EXPECT_TRUE(seen.Covered) << "the other window did not show over the saver";
  EXPECT_TRUE(seen.Restored) << "the uncovered part was not painted again";
  EXPECT_EQ(status, 0);
}

}  // namespace
