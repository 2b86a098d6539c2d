// An application whose main window and idle hook the test gives, for the
// suites that run the framework on a real window system. Beyond its
// script the idle hook ends the loop with ScriptEndedCode.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/backend.h"

namespace fwtest {

class TScriptedApp : public fw::TApplication {
 public:
  static constexpr int ScriptEndedCode = -98;
  using Step = std::function<bool(long idleCount)>;

  TScriptedApp() : fw::TApplication("ScriptedTest") {}

  std::vector<Step> Script;
  // Makes the main window at the set-up hook; none when empty.
  std::function<fw::TFrameWindow*()> MakeMainWindow;
  // When set, each idle call is noted there as "idle N".
  std::vector<std::string>* Log = nullptr;

  int RunLoop() { return MessageLoop(); }
  int RunSequence() { return RunStandardSequence(); }

 protected:
  bool IdleStep(long idleCount) override {
    if (Log) Log->push_back("idle " + std::to_string(idleCount));
    if (NextStep >= Script.size()) {
      fw::backend::PostQuit(ScriptEndedCode);
      return true;
    }
    return Script[NextStep++](idleCount);
  }
  void SetUpMainWindow() override {
    if (MakeMainWindow) SetMainWindow(MakeMainWindow());
  }

 private:
  std::size_t NextStep = 0;
};

}  // namespace fwtest
