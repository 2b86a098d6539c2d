#include "app/my_scrnsav_app.h"
#include "config/program_facts.h"
#include "framework/startup.h"
#include "framework/system.h"

int SaverMain(int argc, char** argv) {
  (void)argc;
  (void)argv;
  // The continuous polling of the idle hook only takes time nobody else wants.
  fw::SetProcessIdlePriority();
  fw::SetThreadLowestPriority();
  TMyScrnSavApp application(SaverApplicationName);
  return application.RunChosenMode();
}
