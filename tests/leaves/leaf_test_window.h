// The leaf window with its state open to the tests, and fixtures that
// give every test a fresh platform (headless, or the real Windows API), a
// profile of its own and scripted random draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/cpu_cutoff.h"
#include "config/settings.h"
#include "leaves/anim_window.h"
#include "tests/config/profile_fixture.h"
#include "tests/leaves/scripted_random.h"
#include "tests/support/test_platform.h"

class TestLeafWindow : public animWindow {
 public:
  TestLeafWindow() : animWindow(nullptr, "EncranVeille.Orvalie", nullptr) {}

  using animWindow::BackBitmap;
  using animWindow::BackHeight;
  using animWindow::BackWidth;
  using animWindow::LastRampTick;
  using animWindow::LeafColors;
  using animWindow::LeafCount;
  using animWindow::LeafDepth;
  using animWindow::LeafPoints;
  using animWindow::LeafSpinA;
  using animWindow::LeafSpinB;
  using animWindow::LeafX;
  using animWindow::LeafY;
  using animWindow::MemDC;
  using animWindow::Outline;
  using animWindow::OutlineCount;
  using animWindow::RotationA;
  using animWindow::RotationB;
  using animWindow::Speed;
  using animWindow::SpinStepA;
  using animWindow::SpinStepB;
  using animWindow::TargetSpeed;

  using animWindow::Paint;
  using animWindow::SortLeavesByDepth;
  using animWindow::ToPolar;

  void SetLeafColor(int slot, fw::ColorRef value) { LeafColors[slot] = std::make_unique<fw::TColor>(value); }
};

class LeafTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    ZeroCpuAfterSeconds = 0;
  }
  void TearDown() override {
    Window.reset();
    ZeroCpuAfterSeconds = 0;
    ProfileTest::TearDown();
  }

  // Stores the settings texts the window will read; null keeps a key absent.
  static void Settings(const char* rotations, const char* speed, const char* count, const char* seconds = nullptr) {
    if (rotations) StoreSetting(RotationsSetting, rotations);
    if (speed) StoreSetting(VitesseSetting, speed);
    if (count) StoreSetting(NombreSetting, count);
    if (seconds) StoreSetting(NbSec0CpuSetting, seconds);
  }

  // Builds the window object only.
  TestLeafWindow& Build() {
    Window = std::make_unique<TestLeafWindow>();
    return *Window;
  }
  // Builds it and creates it width x height at the screen's origin: set-up
  // lays it over the desktop (headless, of that size; on Windows it is
  // placed afterwards) and the size message sizes its bitmap.
  TestLeafWindow& BuildOnScreen(int width = 1024, int height = 768) {
    testbed::PrepareDesktop(width, height);
    Build();
    EXPECT_TRUE(Window->Create());
    testbed::PlaceWindow(Window->GetHandle(), width, height);
    return *Window;
  }

  ScriptedRandom Random;
  std::unique_ptr<TestLeafWindow> Window;
};

// The leaf window as the user sees it: shown, painted, read back from the
// screen.
class LeafDrawingTest : public LeafTest {
 protected:
  // The window on the screen, shown, with its first picture painted.
  TestLeafWindow& ShowPainted(int width = 1024, int height = 768) {
    TestLeafWindow& w = BuildOnScreen(width, height);
    w.Show(fw::Sw::Show);
    w.AdvanceFrame();
    DeliverPaint(w);
    return w;
  }
  static void DeliverPaint(TestLeafWindow& w) {
    fw::TMessage paint{w.GetHandle(), fw::Wm::Paint};
    w.ReceiveMessage(paint);
  }
  static void DeliverSize(TestLeafWindow& w, int width, int height) {
    fw::TMessage size{w.GetHandle(), fw::Wm::Size, fw::SizeType::Restored, fw::MakeLParam(width, height)};
    w.ReceiveMessage(size);
  }
  fw::ColorRef Pixel(int x, int y) const { return testbed::WindowPixel(Window->GetHandle(), x, y); }
};
