#include "app/scrnsav_app.h"

#include <string>

#include "app/frame_pacing.h"
#include "framework/constants.h"
#include "framework/system.h"

namespace {

// The whole text, exactly and case-sensitively: "/C", "/c:1234" or "/c x"
// run the saver.
bool IsConfigurationCommandLine(const std::string& text) { return text == "/c" || text == "-c"; }

// The window the system's display settings show the dialog over, if open.
std::unique_ptr<fw::TWindow> AliasOfDesktopDialog() {
  const fw::WindowHandle desktop = fw::FindWindowByAtom(fw::DialogClassAtom, "Desktop");
  if (!desktop) return nullptr;
  return std::make_unique<fw::TWindow>(desktop, nullptr);
}

}  // namespace

TScrnSavApp::TScrnSavApp(const char* name) : fw::TApplication(name) {}

TScrnSavApp::~TScrnSavApp() = default;

int TScrnSavApp::RunChosenMode() {
  return IsConfigurationCommandLine(GetCmdLine()) ? RunConfigurationMode() : RunSaverMode();
}

int TScrnSavApp::RunConfigurationMode() {
  ConfigMode = true;
  CreateConfigDialog();
  const std::unique_ptr<fw::TWindow> owner = AliasOfDesktopDialog();
  // The dialog is attached to the alias as its child and must be destroyed
  // first, or the alias would destroy it too; this holds when Execute throws.
  struct DestroyDialogFirst {
    std::unique_ptr<fw::TDialog>& Dialog;
    ~DestroyDialogFirst() { Dialog.reset(); }
  } destroyDialogFirst{ConfigDialog};
  if (ConfigDialog) {
    if (owner) ConfigDialog->SetParent(owner.get());
    ConfigDialog->Execute();
  }
  return 0;
}

int TScrnSavApp::RunSaverMode() {
  ConfigMode = false;
  return RunStandardSequence();
}

void TScrnSavApp::SetUpMainWindow() {
  ConfigMode = false;
  CreateSaverWindow();
  if (SaverWindow) SetMainWindow(SaverWindow);
  LastFrameTick = StartTick = fw::TickCount();
}

void TScrnSavApp::CreateSaverWindow() { SaverWindow = new TScrnSavWindow(nullptr, nullptr, this); }

void TScrnSavApp::CreateConfigDialog() {}

bool TScrnSavApp::IsFrameDueNow() const { return IsFrameDue(fw::TickCount(), LastFrameTick); }

void TScrnSavApp::AdvanceOneFrame() {
  SaverWindow->AdvanceFrame();
  // The period counts from the end of the frame.
  LastFrameTick = fw::TickCount();
}

// The pacing itself needs only the true result: the hint lets a Linux
// display sleep until the frame is due rather than poll for it.
void TScrnSavApp::AwaitNextFrame() const { fw::NothingDueBefore(FirstDueTick(LastFrameTick)); }

bool TScrnSavApp::IdleStep(long idleCount) {
  (void)idleCount;
  if (ConfigMode) return false;
  if (IsFrameDueNow()) AdvanceOneFrame();
  AwaitNextFrame();
  return true;
}
