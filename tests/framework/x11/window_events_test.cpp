// What the server tells about a window becomes the framework's messages:
// a part of the saver uncovered by another client's window (Expose) is
// painted again, and a size given to a managed window by another client
// (XResizeWindow, carried out by the window manager) arrives as WM_SIZE.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/frame_window.h"
#include "framework/system.h"
#include "framework/x11/display.h"
#include "saver/scrnsav_window.h"
#include "tests/framework/x11/x11_test_support.h"

#include "framework/x11/xlib.h"

namespace {

using x11test::TScriptedApp;
using x11test::TWatcher;

using WindowEventsTest = x11test::BackendTest;

// Appends the rectangle of each Paint call to a vector that belongs to the test, and draws
// nothing. Only a reference is kept, so the vector must outlive the window.
class TPaintLoggingSaver : public TScrnSavWindow {
 public:
  TPaintLoggingSaver(fw::TModule* module, std::vector<fw::TRect>& paints)
      : TScrnSavWindow(nullptr, nullptr, module), Paints(paints) {}

 protected:
  void Paint(fw::TDC& dc, bool erase, const fw::TRect& paintRect) override {
    (void)dc;
    (void)erase;
    Paints.push_back(paintRect);
  }

 private:
  std::vector<fw::TRect>& Paints;
};

bool Contains(const fw::TRect& outer, const fw::TRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

TEST_F(WindowEventsTest, APartUncoveredByAnotherWindowIsPaintedAgain) {
  TWatcher watcher;
  // Puts the pointer well clear of the covered rectangle (200 to 320 across, 150 to 240 down), so
  // that the other window neither appears nor vanishes under it.
  watcher.MovePointer(900, 700);
  const fw::TRect covered{200, 150, 320, 240};
  std::vector<fw::TRect> paints;
  std::vector<fw::TRect> paintsAfter;
  TScriptedApp app;
  app.MakeMainWindow = [&] { return new TPaintLoggingSaver(&app, paints); };
  app.Script = {
      [](long) { return true; },  // the first paint, of the whole window
      [&](long) {
        // Drops the first paint, so that what is logged from here on comes from the uncovering.
        paints.clear();
        const unsigned long other = watcher.MakeOverrideWindow(covered.left, covered.top,
                                                               static_cast<int>(covered.Width()),
                                                               static_cast<int>(covered.Height()), 0xFFFFFF);
        // MakeOverrideWindow returned only once its window was viewable, so the saver really was
        // covered before this uncovers it.
        XUnmapWindow(watcher.Connection(), other);
        watcher.Sync();
        // The order matters: the watcher's sync makes the server carry out the unmap, and this
        // round trip on the framework's own connection then brings the resulting Expose into its
        // event queue.
        XSync(fw::x11::Connection(), False);
        return true;
      },
      [&](long) {
        // Runs at a later idle call than the uncovering. The copy keeps paints made while the
        // application ends out of the count.
        paintsAfter = paints;
        return true;
      },
  };
  EXPECT_EQ(app.RunSequence(), TScriptedApp::ScriptEndedCode);

  // Has to stop the test on failure, because paintsAfter[0] is read next. The painted area may be
  // larger than the covered one, but not smaller.
  ASSERT_EQ(paintsAfter.size(), 1u) << "one paint for the uncovered part";
  EXPECT_TRUE(Contains(paintsAfter[0], covered))
      << "painted " << paintsAfter[0].left << "," << paintsAfter[0].top << " - " << paintsAfter[0].right << ","
      << paintsAfter[0].bottom;
}

class TSizeLoggingFrame : public fw::TFrameWindow {
 public:
  explicit TSizeLoggingFrame(std::vector<fw::LParam>& sizes) : fw::TFrameWindow(nullptr, "x11 backend test: a frame"), Sizes(sizes) {
    Attr.X = 50;
    Attr.Y = 50;
    Attr.W = 240;
    Attr.H = 160;
  }

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    // Logs the message before handing it on; the base class must still get it, since the test also
    // checks the Attr.W that its size handling sets.
    if (msg.Message == fw::Wm::Size) Sizes.push_back(msg.lParam);
    return fw::TFrameWindow::LookupMessage(msg);
  }

 private:
  std::vector<fw::LParam>& Sizes;
};

TEST_F(WindowEventsTest, ASizeGivenByAnotherClientArrivesAsWmSize) {
  TWatcher watcher;
  std::vector<fw::LParam> sizes;
  fw::TRect rect;
  TSizeLoggingFrame* frame = nullptr;
  TScriptedApp app;
  app.MakeMainWindow = [&] { return frame = new TSizeLoggingFrame(sizes); };
  const fw::LParam wanted = fw::MakeLParam(300, 200);
  app.Script = {
      [&](long) {
        sizes.clear();
        XResizeWindow(watcher.Connection(), x11test::XidOf(frame->GetHandle()), 300, 200);
        // This only ensures that the server has taken the request. The frame may still have its
        // old 240 by 160 size, hence the wait below for the wanted value.
        watcher.Sync();
        // The window manager carries the request out when it gets to it.
        x11test::PumpUntil([&] { return !sizes.empty() && sizes.back() == wanted; }, std::chrono::seconds(10));
        fw::GetWindowRectangle(frame->GetHandle(), rect);
        return true;
      },
  };
  EXPECT_EQ(app.RunSequence(), TScriptedApp::ScriptEndedCode);

  // Guards the call of back(), which is undefined on an empty vector.
  ASSERT_FALSE(sizes.empty()) << "no WM_SIZE after the resize";
  EXPECT_EQ(sizes.back(), wanted);
  EXPECT_EQ(rect.Width(), 300);
  EXPECT_EQ(rect.Height(), 200);
  EXPECT_EQ(frame->Attr.W, 300) << "the frame window's size handling ran";
}

}  // namespace
