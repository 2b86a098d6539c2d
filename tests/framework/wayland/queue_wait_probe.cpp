// The Wayland display's queue on a real compositor: the saver's window
// shown, then an empty peek told a tick before which nothing is due
// sleeps until the tick clock reaches it, and input or a termination
// signal that comes while the tick is still far ahead is returned at
// once. One line on standard output for each step, which the script
// waits for and answers:
//   shown                               the window is up and active
//   slept PEEKS reached|short           the peeks an empty sleep of 120 ms
//                                       took, and whether the tick came
//   waiting motion|key|signal           asleep on a tick 50 s ahead
//   message 0xID ahead|late             what the peek returned, and whether
//                                       the tick was still ahead
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "framework/application.h"
#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/backend_choice.h"
#include "framework/gdi.h"
#include "framework/linux/signals.h"
#include "framework/startup.h"
#include "framework/system.h"
#include "saver/scrnsav_window.h"

namespace {

bool Reached(std::uint32_t tick) { return static_cast<std::int32_t>(fw::TickCount() - tick) >= 0; }

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

// Peeks as the loop would, naming the same tick again after every early
// return (a buffer given back, say), until the tick comes.
void SleepUntil(std::uint32_t tick) {
  int peeks = 0;
  fw::TQueuedMessage msg;
  while (!Reached(tick) && peeks < 1000) {
    fw::NothingDueBefore(tick);
    if (fw::backend::PeekAndRemove(msg)) fw::backend::Dispatch(msg);
    ++peeks;
  }
  std::printf("slept %d %s\n", peeks, Reached(tick) ? "reached" : "short");
  std::fflush(stdout);
}

// Peeks until the message wanted comes, or the tick. Paints are handled;
// other input (a key's release) is dropped, since the saver's window
// would close at it.
void AwaitArrival(const char* what, std::uint32_t wanted) {
  const std::uint32_t far = fw::TickCount() + 50000;
  std::printf("waiting %s\n", what);
  std::fflush(stdout);
  fw::TQueuedMessage msg;
  while (!Reached(far)) {
    fw::NothingDueBefore(far);
    if (!fw::backend::PeekAndRemove(msg)) continue;
    if (msg.Message == fw::Wm::Paint) fw::backend::Dispatch(msg);
    if (msg.Message != wanted) continue;
    std::printf("message 0x%04x %s\n", static_cast<unsigned>(msg.Message), Reached(far) ? "late" : "ahead");
    std::fflush(stdout);
    return;
  }
  Say("message none late");
}

// Paints the window until the compositor shows it: the keyboard's enter
// activates it.
bool AwaitActivation(fw::WindowHandle window) {
  for (int turn = 0; turn < 100; ++turn) {
    fw::InvalidateWindowRect(window, nullptr, false);
    fw::NothingDueBefore(fw::TickCount() + 20);
    fw::TQueuedMessage msg;
    while (fw::backend::PeekAndRemove(msg)) {
      fw::backend::Dispatch(msg);
      if (msg.Message == fw::Wm::ActivateApp) return true;
    }
  }
  return false;
}

// The saver's window, painted: a surface shows only what was drawn.
class TProbeWindow : public TScrnSavWindow {
 public:
  explicit TProbeWindow(fw::TModule* module) : TScrnSavWindow(nullptr, nullptr, module) {}
  void Paint(fw::TDC& dc, bool, const fw::TRect& paintRect) override { dc.Rectangle(paintRect); }
};

class TProbeApp : public fw::TApplication {
 public:
  TProbeApp() : fw::TApplication("QueueWaitProbe") {}
  int Run() { return RunStandardSequence(); }

 protected:
  void SetUpMainWindow() override { SetMainWindow(new TProbeWindow(this)); }
  bool IdleStep(long) override {
    if (!AwaitActivation(GetMainWindow()->GetHandle())) {
      Say("never shown");
      fw::backend::PostQuit(1);
      return true;
    }
    Say("shown");
    SleepUntil(fw::TickCount() + 120);
    AwaitArrival("motion", fw::Wm::MouseMove);
    AwaitArrival("key", fw::Wm::KeyDown);
    AwaitArrival("signal", fw::Wm::Close);
    fw::backend::PostQuit(0);
    return true;
  }
};

}  // namespace

int main() {
  fw::linux_saver::InstallTerminationSignals();
  const fw::backend::BackendChoice wayland = fw::backend::ChooseBackend(fw::backend::LinkedBackends(), "wayland", {});
  if (!wayland.Warning.empty()) return 1;
  fw::backend::UseBackend(*wayland.Chosen);
  fw::RecordStartup(nullptr, fw::Sw::ShowDefault, "/s");
  TProbeApp app;
  return app.Run();
}
