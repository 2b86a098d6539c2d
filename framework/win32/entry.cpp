// The process entry of a Windows GUI program: record what it was started
// with, then run the program's entry.
#include <cstdlib>

#include "framework/constants.h"
#include "framework/startup.h"
#include "framework/win32/win32_api.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
  (void)previousInstance;
  (void)commandLine;  // the whole command line is taken below, program name included
  (void)showCommand;  // the saver window is shown as the system's default
  fw::RecordStartup(fw::win32::FromHinstance(instance), fw::Sw::ShowDefault, fw::StripProgramName(GetCommandLineA()));
  return fw::RunSaverMain(__argc, __argv);
}
