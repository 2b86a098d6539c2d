// The process entry of a Windows GUI program: the backend's process with
// the program's entry.
#include "framework/backend_table.h"
#include "framework/startup.h"
#include "framework/win32/win32_api.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
  (void)instance;          // the same as the process's module, which the process records
  (void)previousInstance;
  (void)commandLine;  // the whole command line is taken, program name included
  (void)showCommand;  // the saver window is shown as the system's default
  return fw::backend::CurrentBackend().RunProcess(__argc, __argv, SaverMain);
}
