/*
 * Runs an application from its start-up record to its quit code. Initialisation creates and shows
 * the main window, which this object owns, before the loop starts pulling messages from the
 * backend.
 */
#include "framework/application.h"

#include "framework/backend.h"
#include "framework/startup.h"

namespace fw {

TApplication::TApplication(const char* name)
    : TModule(name ? name : "", Startup().Instance),
      CmdLine(Startup().CommandLineText),
      ShowCommand(Startup().ShowCommand) {
  SetMessageBoxCaption(GetName());
}

TApplication::~TApplication() = default;

void TApplication::SetMainWindow(TFrameWindow* window) { MainWindow.reset(window); }

int TApplication::RunStandardSequence() {
  InitApplication();
  InitInstance();
  const int status = MessageLoop();
  return TermInstance(status);
}

void TApplication::InitInstance() {
  SetUpMainWindow();
  if (!MainWindow) throw TXInvalidMainWindow();
  // Set before Create, so that the flag already holds for messages delivered during creation.
  MainWindow->SetMainWindowFlag(true);
  if (!MainWindow->Create()) throw TXInvalidMainWindow();
  MainWindow->Show(ShowCommand);
}

bool TApplication::IdleStep(long idleCount) {
  (void)idleCount;
  return false;
}

int TApplication::MessageLoop() {
  long idleCount = 0;
  for (;;) {
    if (!IdleStep(idleCount++)) backend::WaitForMessage();
    bool handled = false;
    TQueuedMessage msg;
    while (backend::PeekAndRemove(msg)) {
      // Messages queued behind the quit message are not dispatched.
      if (msg.Message == Wm::Quit) return static_cast<int>(msg.wParam);
      backend::Dispatch(msg);
      handled = true;
    }
    // Idle counting restarts at 0 after each batch of messages.
    if (handled) idleCount = 0;
  }
}

}  // namespace fw
