// The saver's window on a real X server with openbox: it covers the screen
// above a managed window of another client, hides the pointer while it
// runs, holds the pointer, and gives both back when it goes; a pointer
// another client held when it started it takes at a later frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/system.h"
#include "framework/x11/display.h"
#include "leaves/anim_window.h"
#include "saver/scrnsav_window.h"
#include "tests/framework/x11/x11_test_support.h"

#include "framework/x11/xlib.h"

namespace {

using x11test::TScriptedApp;
using x11test::TWatcher;

using SaverSurfaceTest = x11test::BackendTest;

// The cursor's display count, read without changing it.
int CursorCount() {
  const int raised = fw::ShowMouseCursor(true);
  fw::ShowMouseCursor(false);
  return raised - 1;
}

// What a running saver looks like to another client.
struct TSeen {
  XWindowAttributes Attributes{};
  int SaverStackingIndex = -1;
  int OtherStackingIndex = -1;
  std::vector<std::uint32_t> OverOtherWindow;  // the screen where the other window lies
  bool CursorInvisible = false;
  bool OthersCanGrabPointer = true;
  int CursorCount = 0;
};

TEST_F(SaverSurfaceTest, TheLeafWindowCoversTheScreenAboveAManagedWindowAndIsBlackOverIt) {
  x11test::TScratchSettings settings;
  TWatcher watcher;
  constexpr unsigned long White = 0xFFFFFF;
  const unsigned long other = watcher.MakeManagedWindow(40, 60, 200, 150, White);
  const unsigned long otherTop = watcher.TopLevelOf(other);
  // Where the window manager has put the window, once it shows there.
  int otherX = 0;
  int otherY = 0;
  const std::vector<std::uint32_t> white(200 * 150, White);
  bool shown = false;
  for (int attempt = 0; attempt < 100 && !shown; ++attempt) {
    if (attempt > 0) usleep(50000);
    ::Window child = 0;
    XTranslateCoordinates(watcher.Connection(), other, watcher.Root(), 0, 0, &otherX, &otherY, &child);
    shown = watcher.ScreenPixels(otherX, otherY, 200, 150) == white;
  }
  ASSERT_TRUE(shown) << "the other window shows before the saver starts";
  watcher.MovePointer(512, 384);

  TScriptedApp app;
  app.MakeMainWindow = [&] { return new animWindow(nullptr, nullptr, &app); };
  TSeen seen;
  app.Script = {
      [](long) { return true; },  // the first paint
      [&](long) {
        XSync(fw::x11::Connection(), False);
        const unsigned long saver = x11test::XidOf(app.GetMainWindow()->GetHandle());
        XGetWindowAttributes(watcher.Connection(), saver, &seen.Attributes);
        seen.SaverStackingIndex = watcher.StackingIndex(watcher.TopLevelOf(saver));
        seen.OtherStackingIndex = watcher.StackingIndex(otherTop);
        seen.OverOtherWindow = watcher.ScreenPixels(otherX, otherY, 200, 150);
        return true;
      },
  };
  EXPECT_EQ(app.RunSequence(), TScriptedApp::ScriptEndedCode);

  EXPECT_EQ(seen.Attributes.x, 0);
  EXPECT_EQ(seen.Attributes.y, 0);
  EXPECT_EQ(seen.Attributes.width, watcher.ScreenWidth());
  EXPECT_EQ(seen.Attributes.height, watcher.ScreenHeight());
  EXPECT_EQ(seen.Attributes.map_state, IsViewable);
  EXPECT_TRUE(seen.Attributes.override_redirect) << "no window manager frames or restacks the saver";
  ASSERT_GE(seen.OtherStackingIndex, 0);
  EXPECT_GT(seen.SaverStackingIndex, seen.OtherStackingIndex) << "the saver is stacked above the managed window";
  // No leaf has come out of the depth before the first frame: the saver's
  // black covers the white window.
  EXPECT_EQ(seen.OverOtherWindow, std::vector<std::uint32_t>(white.size(), 0x000000));
}

TEST_F(SaverSurfaceTest, ThePointerIsInvisibleAndHeldWhileTheSaverRunsAndGivenBackAfter) {
  TWatcher watcher;
  watcher.MovePointer(300, 200);
  const int countBefore = CursorCount();
  ASSERT_FALSE(watcher.CursorInvisible()) << "the pointer shows before the saver";
  ASSERT_TRUE(watcher.CanGrabPointer());

  TSeen seen;
  {
    TScriptedApp app;
    app.MakeMainWindow = [&] { return new TScrnSavWindow(nullptr, nullptr, &app); };
    app.Script = {[&](long) {
      XSync(fw::x11::Connection(), False);
      seen.CursorInvisible = watcher.CursorInvisible();
      seen.OthersCanGrabPointer = watcher.CanGrabPointer();
      seen.CursorCount = CursorCount();
      return true;
    }};
    EXPECT_EQ(app.RunSequence(), TScriptedApp::ScriptEndedCode);
    // The window still exists until the application goes.
  }
  XSync(fw::x11::Connection(), False);

  EXPECT_TRUE(seen.CursorInvisible);
  EXPECT_FALSE(seen.OthersCanGrabPointer);
  EXPECT_EQ(seen.CursorCount, countBefore - 1);
  EXPECT_EQ(CursorCount(), countBefore) << "one hide and one show over the window's life";
  EXPECT_FALSE(watcher.CursorInvisible()) << "the pointer shows again once the saver is gone";
  EXPECT_TRUE(watcher.CanGrabPointer()) << "the pointer grab is given back";
}

TEST_F(SaverSurfaceTest, APointerAnotherClientHeldAtTheStartIsTakenOnceItIsFree) {
  x11test::TScratchSettings settings;
  TWatcher watcher;
  TWatcher menu;  // the other client
  watcher.MovePointer(300, 200);
  menu.HoldPointer();

  TScriptedApp app;
  app.MakeMainWindow = [&] { return new animWindow(nullptr, nullptr, &app); };
  bool heldByOtherAtFirst = false;
  bool takenAfter = false;
  const auto nextFrame = [&] { fw::InvalidateWindowRect(app.GetMainWindow()->GetHandle(), nullptr, false); };
  app.Script = {
      [&](long) {
        // The saver gave up its first tries: the menu still holds it.
        heldByOtherAtFirst = !watcher.CanGrabPointer();
        menu.LetGoOfPointer();
        nextFrame();
        return true;
      },
      [&](long) {
        XSync(fw::x11::Connection(), False);
        takenAfter = !watcher.CanGrabPointer() && watcher.CursorInvisible();
        return true;
      },
  };
  EXPECT_EQ(app.RunSequence(), TScriptedApp::ScriptEndedCode);
  EXPECT_TRUE(heldByOtherAtFirst);
  EXPECT_TRUE(takenAfter) << "the saver holds the pointer, invisible, once the other client let go";
}

}  // namespace
