// TMyScrnSavApp: the Orvalie saver's application, the one the entry builds.
#pragma once

#include "app/scrnsav_app.h"

class TMyScrnSavApp : public TScrnSavApp {
 public:
  explicit TMyScrnSavApp(const char* name) : TScrnSavApp(name) {}

 protected:
  // The pacing of TScrnSavApp with the processor cut-off: after
  // ZeroCpuAfterSeconds of animation no frame follows and the loop is let
  // wait for messages.
  bool IdleStep(long idleCount) override;
  void CreateSaverWindow() override;
  void CreateConfigDialog() override;
};
