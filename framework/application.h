// TApplication: the program's application object, its run sequence and
// its message loop with the idle hook.
//
// The hooks carry the names under which the saver program fills them:
// the run method RunChosenMode, the idle hook IdleStep and the main-window
// set-up hook SetUpMainWindow.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/frame_window.h"
#include "framework/module.h"

namespace fw {

// Instance initialisation found no main window.
class TXInvalidMainWindow : public std::runtime_error {
 public:
  TXInvalidMainWindow() : std::runtime_error("Invalid main window") {}
};

class TApplication : public TModule {
 public:
  // The instance handle, show command and command-line text come from the
  // start-up record (framework/startup.h).
  explicit TApplication(const char* name);
  ~TApplication() override;  // destroys a main window still present

  // The run method. By default the standard run sequence.
  virtual int RunChosenMode() { return RunStandardSequence(); }

  const std::string& GetCmdLine() const { return CmdLine; }
  int GetShowCommand() const { return ShowCommand; }

  TFrameWindow* GetMainWindow() const { return MainWindow.get(); }
  // The application owns its main window from here on.
  void SetMainWindow(TFrameWindow* window);

 protected:
  // Application initialisation, instance initialisation, message loop,
  // instance termination; returns the quit code.
  int RunStandardSequence();

  virtual void InitApplication() {}
  // Calls SetUpMainWindow, marks, creates and shows the main window.
  // Throws TXInvalidMainWindow when the set-up left no main window.
  virtual void InitInstance();
  virtual int TermInstance(int status) { return status; }

  // The main-window set-up hook.
  virtual void SetUpMainWindow() {}
  // The idle hook: true asks to be called again as soon as the queue is
  // empty, false lets the loop wait for a message.
  virtual bool IdleStep(long idleCount);

  // Runs until the quit message; returns its code.
  int MessageLoop();

 private:
  std::string CmdLine;
  int ShowCommand;
  std::unique_ptr<TFrameWindow> MainWindow;
};

}  // namespace fw
