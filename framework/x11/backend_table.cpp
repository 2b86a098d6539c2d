// The x11 backend's table, and its process: what the native saver on X
// takes from its arguments (linux/start_options.h), a host's window, an X
// window, readied before the program runs, so that a host's window that
// cannot be used is a misused option.
#include <cstdlib>

#include "framework/cairo/gdi_ops.h"
#include "framework/gtk/dialog_loader.h"
#include "framework/linux/clock_ops.h"
#include "framework/linux/process_entry.h"
#include "framework/linux/start_options.h"
#include "framework/posix/profile_ops.h"
#include "framework/x11/host_window.h"
#include "framework/x11/input_grab.h"
#include "framework/x11/message_queue.h"
#include "framework/x11/window_pixels.h"
#include "framework/x11/window_registry.h"

namespace fw::x11 {
namespace {

linux_saver::StartArguments ReadArguments(const std::vector<std::string>& arguments) {
  const linux_saver::StartOptions options = linux_saver::ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  linux_saver::StartArguments read = options;
  const bool answered = read.Help || read.Version;  // opens no display
  if (read.Error.empty() && !answered && options.Host) UseHostWindow(*options.Host, read.Error);
  return read;
}

int RunProcess(int argc, char** argv, backend::ProgramEntry entry) {
  return linux_saver::RunSaverProcess(argc, argv, ReadArguments, entry);
}

}  // namespace

// Named by the list of linked backends. X11 is every Linux choice's
// fallback: it says itself when no X server answers.
extern const backend::BackendTable Table = {
    "x11",        backend::AlwaysAvailable, RunProcess,     WindowOps,
    QueueOps,     PaintOps,                 cairo_gdi::GdiOps, &CairoImageOps,
    CursorOps,    gtk::DialogOps,           linux_saver::ClockOps, posix::ProfileOps,
};

}  // namespace fw::x11
