// main() of the native Linux saver: the display chosen at start-up among
// those the build links (framework/backend_choice.h), GTK's display with
// it, then that display's process.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/backend_choice.h"
#include "framework/linux/signals.h"
#include "framework/program.h"
#include "framework/startup.h"

int main(int argc, char** argv) {
  using namespace fw;
  // First, so that a signal while the display is chosen ends the process.
  linux_saver::InstallTerminationSignals();
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const backend::BackendChoice choice =
      backend::ChooseBackend(backend::LinkedBackends(), std::getenv("ORVALIE_BACKEND"), arguments);
  if (!choice.Warning.empty()) std::fprintf(stderr, "%s: %s\n", ProgramName(), choice.Warning.c_str());
  backend::UseBackend(*choice.Chosen);
  // The settings dialog's GTK shows on the same display (its own choice
  // would be Wayland in any Wayland session), unless the user chose GTK's;
  // the displays are named as GDK names them.
  setenv("GDK_BACKEND", choice.Chosen->Name, 0);
  return choice.Chosen->RunProcess(argc, argv, SaverMain);
}
