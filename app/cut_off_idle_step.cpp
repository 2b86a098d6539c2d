#include "app/cpu_cutoff.h"
#include "app/frame_pacing.h"
#include "app/my_scrnsav_app.h"

// Replaces the base hook: the cut-off is tested only when a frame is due,
// against the end of the previous frame.
bool TMyScrnSavApp::IdleStep(long idleCount) {
  (void)idleCount;
  if (ConfigMode) return false;
  if (IsFrameDueNow()) {
    // Halted: LastFrameTick stays, so every later call lands here and the
    // loop blocks between messages.
    if (IsCutOffReached(LastFrameTick, StartTick, ZeroCpuAfterSeconds)) return false;
    AdvanceOneFrame();
  }
  AwaitNextFrame();
  return true;
}
