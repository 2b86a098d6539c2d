// Test doubles for the application shell: a saver window that counts its
// frames, a dialog that records how it was run, and application classes
// that open the shell's protected hooks and fields to the tests.
#pragma once

#include <cstdint>
#include <memory>

#include "app/my_scrnsav_app.h"
#include "app/scrnsav_app.h"
#include "framework/dialog.h"
#include "framework/headless/headless.h"
#include "saver/scrnsav_window.h"

// What the tests observe of the frames and the dialog; it outlives the
// window and dialog objects, which the application destroys.
struct TShellRecord {
  int Frames = 0;
  int ClosesDelivered = 0;  // WM_CLOSE messages that reached the saver window
  int ClosesQueuedAtFirstDelivery = -1;
  std::uint32_t FrameDuration = 0;  // clock advance per frame, in ms
  bool SaverWindowCreated = false;
  bool ConfigDialogCreated = false;
  int DialogRuns = 0;
  fw::TWindow* DialogParentAtRun = nullptr;
  fw::WindowHandle DialogOwnerAtRun = nullptr;
  bool DialogParentWasAlias = false;
  fw::TModule* DialogParentModule = nullptr;
  int DialogsDestroyed = 0;
};

class TCountingSaverWindow : public TScrnSavWindow {
 public:
  TCountingSaverWindow(fw::TModule* module, TShellRecord& record)
      : TScrnSavWindow(nullptr, nullptr, module), Record(record) {}
  void AdvanceFrame() override {
    ++Record.Frames;
    fw::headless::AdvanceTicks(Record.FrameDuration);
  }

 protected:
  bool LookupMessage(fw::TMessage& msg) override {
    if (msg.Message == fw::Wm::Close && Record.ClosesDelivered++ == 0) {
      Record.ClosesQueuedAtFirstDelivery = 0;
      for (const auto& queued : fw::headless::QueuedMessages())
        if (queued.Message == fw::Wm::Close) ++Record.ClosesQueuedAtFirstDelivery;
    }
    return TScrnSavWindow::LookupMessage(msg);
  }

 private:
  TShellRecord& Record;
};

class TRecordingDialog : public fw::TDialog {
 public:
  explicit TRecordingDialog(TShellRecord& record) : fw::TDialog(nullptr, "TEST", nullptr), Record(record) {}
  ~TRecordingDialog() override { ++Record.DialogsDestroyed; }
  int Execute() override {
    ++Record.DialogRuns;
    Record.DialogParentAtRun = GetParent();
    if (GetParent()) {
      Record.DialogOwnerAtRun = GetParent()->GetHandle();
      Record.DialogParentWasAlias = GetParent()->IsAlias();
      Record.DialogParentModule = GetParent()->GetModule();
    }
    return fw::Id::Ok;
  }

 private:
  TShellRecord& Record;
};

// App is TScrnSavApp or TMyScrnSavApp. Its saver window counts frames;
// its dialog, when WithDialog, records its run.
template <class App>
class TTestShell : public App {
 public:
  explicit TTestShell(bool withDialog = true) : App("Test"), WithDialog(withDialog) {}

  using App::AdvanceOneFrame;
  using App::ConfigMode;
  using App::IdleStep;
  using App::LastFrameTick;
  using App::SaverWindow;
  using App::SetUpMainWindow;
  using App::StartTick;

  TShellRecord Record;

 protected:
  void CreateSaverWindow() override {
    Record.SaverWindowCreated = true;
    this->SaverWindow = new TCountingSaverWindow(this, Record);
  }
  void CreateConfigDialog() override {
    Record.ConfigDialogCreated = true;
    if (WithDialog) this->ConfigDialog = std::make_unique<TRecordingDialog>(Record);
  }

 private:
  bool WithDialog;
};

using TBaseShell = TTestShell<TScrnSavApp>;
using TCutOffShell = TTestShell<TMyScrnSavApp>;
