// main() of the native Linux saver: the display chosen at start-up
// (posix/display_choice.h) among those the build links, and GTK's display
// with it, then the Linux saver's process entry with that display's
// reading of the arguments.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/display/backend_parts.h"
#include "framework/display/linked_displays.h"
#include "framework/posix/display_choice.h"
#include "framework/posix/signals.h"
#include "framework/program.h"
#include "framework/startup.h"

int main(int argc, char** argv) {
  using namespace fw;
  // First, so that a signal while the display is chosen ends the process.
  posix::InstallTerminationSignals();
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const posix::DisplayChoice choice =
      posix::ChooseDisplay(arguments, std::getenv("ORVALIE_BACKEND"), std::getenv("WAYLAND_DISPLAY"),
                           [] { return wayland::CompositorAnswers(); });
  if (!choice.Warning.empty()) std::fprintf(stderr, "%s: %s\n", ProgramName(), choice.Warning.c_str());
  const char* name = choice.System == posix::DisplaySystem::Wayland ? "wayland" : "x11";
  // A display this build does not link: the one it prefers.
  const display::DisplayBackend* chosen = display::FindDisplay(name);
  if (!chosen) chosen = display::LinkedDisplays().front();
  display::UseDisplay(*chosen);
  // The settings dialog's GTK shows on the same display (its own choice
  // would be Wayland in any Wayland session), unless the user chose GTK's;
  // the displays are named as GDK names them.
  setenv("GDK_BACKEND", chosen->Name, 0);
  return posix::RunSaverProcess(argc, argv, chosen->ReadArguments, SaverMain);
}
