// TScrnSavApp: the application shell of a screen saver. It chooses between
// the configuration dialog and the full-screen saver from the command line,
// sets up the saver window as the main window and paces its frames from the
// message loop's idle hook.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/application.h"
#include "framework/dialog.h"
#include "saver/scrnsav_window.h"

class TScrnSavApp : public fw::TApplication {
 public:
  explicit TScrnSavApp(const char* name);
  ~TScrnSavApp() override;

  // Configuration mode for exactly "/c" or "-c"; the saver otherwise.
  // Returns 0 after configuration, the quit code after the saver.
  int RunChosenMode() override;

 protected:
  // A frame whenever more than 50 ms have passed since the previous one ended.
  bool IdleStep(long idleCount) override;
  // Creates the saver window, makes it the main window and starts the frame clock.
  void SetUpMainWindow() override;

  // Store the saver window in SaverWindow.
  virtual void CreateSaverWindow();
  // Store the configuration dialog, if any, in ConfigDialog.
  virtual void CreateConfigDialog();

  // The idle hooks' common steps: whether a frame is due now, one frame
  // with the time it ended, and telling the loop when the next is due.
  bool IsFrameDueNow() const;
  void AdvanceOneFrame();
  void AwaitNextFrame() const;

  bool ConfigMode = false;
  std::unique_ptr<fw::TDialog> ConfigDialog;
  // Owned by the main-window slot once the set-up has put it there.
  TScrnSavWindow* SaverWindow = nullptr;
  std::uint32_t LastFrameTick = 0;  // when the last frame ended
  std::uint32_t StartTick = 0;      // when the main window was set up

 private:
  int RunConfigurationMode();
  int RunSaverMode();
};
