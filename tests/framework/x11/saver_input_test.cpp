// Which input ends the running saver, injected by another client through
// XTest (as a user's devices do) or by another client taking the focus:
// each case checks that its message reached the saver window, and whether
// the saver closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/x11/display.h"
#include "saver/scrnsav_window.h"
#include "tests/framework/x11/x11_test_support.h"

#include "framework/x11/xlib.h"

namespace {

using x11test::TScriptedApp;
using x11test::TWatcher;

constexpr int StillOpenCode = 9;
constexpr int StartX = 400;
constexpr int StartY = 300;

// The saver window, logging the messages its table sees.
class TLoggingSaverWindow : public TScrnSavWindow {
 public:
  TLoggingSaverWindow(fw::TModule* module, std::vector<std::uint32_t>& log)
      : TScrnSavWindow(nullptr, nullptr, module), Log(log) {}

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    Log.push_back(msg.Message);
    return TScrnSavWindow::LookupMessage(msg);
  }

 private:
  std::vector<std::uint32_t>& Log;
};

// What the other client has made before the saver starts.
struct TStage {
  TWatcher& Watcher;
  unsigned long OtherWindow = 0;
  unsigned long SaverWindow = 0;  // known once the saver runs
};

struct TInputCase {
  const char* Name;
  std::function<void(TStage&)> Before;  // before the saver starts
  std::function<void(TStage&)> Act;     // while it runs
  std::uint32_t Message;                // what the act reaches the window as
  bool Closes;
  friend void PrintTo(const TInputCase& c, std::ostream* os) { *os << c.Name; }
};

void Nothing(TStage&) {}

std::function<void(TStage&)> Click(unsigned button) {
  return [button](TStage& stage) {
    stage.Watcher.PressButton(button);
    stage.Watcher.ReleaseButton(button);
  };
}

std::function<void(TStage&)> PressKey(unsigned long keysym) {
  return [keysym](TStage& stage) { stage.Watcher.PressKey(keysym); };
}

void MakeOtherWindow(TStage& stage) {
  stage.OtherWindow = stage.Watcher.MakeManagedWindow(10, 10, 80, 60, 0x336699);
}

std::function<void(TStage&)> FocusTo(unsigned long (*target)(const TStage&)) {
  return [target](TStage& stage) {
    XSetInputFocus(stage.Watcher.Connection(), target(stage), RevertToParent, CurrentTime);
    stage.Watcher.Sync();
  };
}

const TInputCase InputCases[] = {
    {"MotionOnePixel", Nothing, [](TStage& s) { s.Watcher.MovePointer(StartX + 1, StartY); }, fw::Wm::MouseMove,
     true},
    {"MotionOnePixelDown", Nothing, [](TStage& s) { s.Watcher.MovePointer(StartX, StartY + 1); },
     fw::Wm::MouseMove, true},
    {"LeftButton", Nothing, Click(1), fw::Wm::LButtonDown, true},
    {"MiddleButton", Nothing, Click(2), fw::Wm::MButtonDown, true},
    {"RightButton", Nothing, Click(3), fw::Wm::RButtonDown, true},
    {"WheelUp", Nothing, Click(4), fw::Wm::MouseWheel, false},
    {"WheelDown", Nothing, Click(5), fw::Wm::MouseWheel, false},
    {"WheelLeft", Nothing, Click(6), fw::Wm::MouseWheel, false},
    {"WheelRight", Nothing, Click(7), fw::Wm::MouseWheel, false},
    {"BackButton", Nothing, Click(8), fw::Wm::XButtonDown, false},
    {"LetterKey", Nothing, PressKey(XK_a), fw::Wm::KeyDown, true},
    {"EscapeKey", Nothing, PressKey(XK_Escape), fw::Wm::KeyDown, true},
    {"ShiftKey", Nothing, PressKey(XK_Shift_L), fw::Wm::KeyDown, true},
    {"AltKey", Nothing, PressKey(XK_Alt_L), fw::Wm::SysKeyDown, true},
    {"KeyReleaseAlone", PressKey(XK_a), [](TStage& s) { s.Watcher.ReleaseKey(XK_a); }, fw::Wm::KeyUp, false},
    {"FocusToAnotherClientsWindow", MakeOtherWindow, FocusTo([](const TStage& s) { return s.OtherWindow; }),
     fw::Wm::Activate, true},
    {"FocusToPointerRoot", Nothing, FocusTo([](const TStage&) { return static_cast<unsigned long>(PointerRoot); }),
     fw::Wm::Activate, true},
    {"FocusToNone", Nothing, FocusTo([](const TStage&) { return static_cast<unsigned long>(None); }),
     fw::Wm::Activate, true},
    // The server ends the grabs and moves the focus away.
    {"UnmappedByAnotherClient", Nothing,
     [](TStage& s) {
       XUnmapWindow(s.Watcher.Connection(), s.SaverWindow);
       s.Watcher.Sync();
     },
     fw::Wm::Activate, true},
};

class SaverInputTest : public x11test::BackendTest, public ::testing::WithParamInterface<TInputCase> {};

TEST_P(SaverInputTest, ClosesTheSaverOrLeavesItOpen) {
  const TInputCase& c = GetParam();
  TWatcher watcher;
  TStage stage{watcher};
  watcher.MovePointer(StartX, StartY);
  c.Before(stage);

  std::vector<std::uint32_t> log;
  std::size_t before = 0;
  TScriptedApp app;
  app.MakeMainWindow = [&] { return new TLoggingSaverWindow(&app, log); };
  app.Script = {
      [](long) { return true; },  // what showing the window brings
      [&](long) {
        before = log.size();
        stage.SaverWindow = x11test::XidOf(app.GetMainWindow()->GetHandle());
        c.Act(stage);
        // What the other client did is in the saver's connection before
        // this round trip's reply: the loop reads it next.
        XSync(fw::x11::Connection(), False);
        return true;
      },
      [&](long) {
        fw::backend::PostQuit(StillOpenCode);
        return true;
      },
  };
  const int code = app.RunSequence();

  const std::vector<std::uint32_t> after(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
  EXPECT_NE(std::find(after.begin(), after.end(), c.Message), after.end())
      << "the input reached the window as message 0x" << std::hex << c.Message;
  EXPECT_EQ(code, c.Closes ? 0 : StillOpenCode);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SaverInputTest, ::testing::ValuesIn(InputCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
