// The Win32 backend's table: USER, GDI and KERNEL themselves. Its process
// records the module and the command line as Windows gives them, enters
// preview mode when the line names a host's window, and runs the program.
#include "framework/startup.h"
#include "framework/win32/preview.h"
#include "framework/win32/win32_api.h"
#include "framework/win32/window_binding.h"

namespace fw::win32 {
namespace {

int RunProcess(int argc, char** argv, backend::ProgramEntry entry) {
  // The whole command line, program name included, is the system's.
  RecordStartup(FromHinstance(GetModuleHandleA(nullptr)), Sw::ShowDefault, StripProgramName(GetCommandLineA()));
  // The program still takes "/p N" for "run the saver"; where N is a live
  // window the saver's window goes into it.
  ChoosePreviewMode(Startup().CommandLineText);
  return RunProgramEntry(entry, argc, argv);
}

}  // namespace

// Named by the list of linked backends.
extern const backend::BackendTable Table = {
    "win32",  backend::AlwaysAvailable, RunProcess, WindowOps, QueueOps,  PaintOps, GdiOps,
    nullptr,  CursorOps,                DialogOps,  ClockOps,  ProfileOps,
};

}  // namespace fw::win32
