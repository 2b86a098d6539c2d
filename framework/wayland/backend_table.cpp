// The wayland backend's table, and its process: what the native saver on
// Wayland takes from its arguments (linux/start_options.h). A host's
// window is an X window: on Wayland its option is a misused one.
#include <cstdlib>

#include "framework/cairo/gdi_ops.h"
#include "framework/gtk/dialog_loader.h"
#include "framework/linux/clock_ops.h"
#include "framework/linux/display_choice.h"
#include "framework/linux/process_entry.h"
#include "framework/linux/start_options.h"
#include "framework/posix/profile_ops.h"
#include "framework/wayland/message_queue.h"
#include "framework/wayland/session.h"
#include "framework/wayland/windows.h"

namespace fw::wayland {
namespace {

bool Available(const std::vector<std::string>& arguments) {
  return linux_saver::WantsWayland(arguments, std::getenv("WAYLAND_DISPLAY"), CompositorAnswers);
}

linux_saver::StartArguments ReadArguments(const std::vector<std::string>& arguments) {
  const linux_saver::StartOptions options = linux_saver::ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  linux_saver::StartArguments read = options;
  if (read.Error.empty() && options.Host) read.Error = options.Host->Source + ": a host's window is an X window";
  return read;
}

int RunProcess(int argc, char** argv, backend::ProgramEntry entry) {
  return linux_saver::RunSaverProcess(argc, argv, ReadArguments, entry);
}

}  // namespace

// Named by the list of linked backends.
extern const backend::BackendTable Table = {
    "wayland",    Available,       RunProcess,        WindowOps,
    QueueOps,     PaintOps,        cairo_gdi::GdiOps, &CairoImageOps,
    CursorOps,    gtk::DialogOps,  linux_saver::ClockOps, posix::ProfileOps,
};

}  // namespace fw::wayland
