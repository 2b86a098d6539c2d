// The headless platform's table: its own windows, queue, painting,
// cursor, dialogs and clock, the shared cairo GDI over its screen image
// and the shared profile file. Its process records the arguments as the
// command line and runs the program (the offline tools).
#include "framework/cairo/gdi_ops.h"
#include "framework/headless/dialog_state.h"
#include "framework/headless/paint_target.h"
#include "framework/headless/platform_state.h"
#include "framework/posix/profile_ops.h"
#include "framework/startup.h"

namespace fw::headless {
namespace {

int RunProcess(int argc, char** argv, backend::ProgramEntry entry) {
  RecordStartup(nullptr, Sw::ShowDefault, JoinArguments(argc, argv));
  return RunProgramEntry(entry, argc, argv);
}

}  // namespace

// Named by the list of linked backends.
extern const backend::BackendTable Table = {
    "headless",         backend::AlwaysAvailable, RunProcess,         detail::WindowOps,
    detail::QueueOps,   detail::PaintOps,         cairo_gdi::GdiOps,  &detail::CairoImageOps,
    detail::CursorOps,  detail::DialogOps,        detail::ClockOps,   posix::ProfileOps,
};

}  // namespace fw::headless
