/*
 * Holds keyboard and pointer for a window and keeps the pointer's look in step with one show
 * count. TakeInput tries both grabs in a loop, RetakeInput later asks for what is still missing,
 * and GiveBackInput ends both; the three share the held flags in the window's record. A change of
 * the count is carried to the live windows, to a pointer grab in force and to the covers.
 */
#include "framework/x11/input_grab.h"

#include <time.h>

#include "framework/linux/display_windows.h"
#include "framework/x11/desktop_place.h"
#include "framework/x11/display.h"
#include "framework/x11/saver_placement.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

linux_saver::ShowCursorCount CursorCount;
::Cursor Invisible = 0;

::Cursor InvisibleCursor() {
  if (Invisible) return Invisible;
  Display* display = Connection();
  static const char noBits[1] = {0};
  const Pixmap empty = XCreateBitmapFromData(display, Root(), noBits, 1, 1);
  XColor black{};
  // The one empty bitmap is both shape and mask: a mask bit of 0 draws nothing, so the colour does
  // not matter. The pixmap may be freed once the cursor exists.
  Invisible = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
  XFreePixmap(display, empty);
  return Invisible;
}

::Cursor GrabCursor() { return CursorCount.Hidden() ? InvisibleCursor() : None; }

void SleepMilliseconds(long milliseconds) {
  // The product goes into tv_nsec, which must stay below 1,000,000,000, so the argument must be
  // under 1000; 10 gives 10,000,000.
  const timespec pause{0, milliseconds * 1000000L};
  nanosleep(&pause, nullptr);
}

constexpr unsigned PointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

}  // namespace

// One try for each grab the window does not hold yet.
void TryGrabs(WindowRecord& record) {
  Display* display = Connection();
  if (!record.KeyboardHeld) {
    record.KeyboardHeld =
        XGrabKeyboard(display, record.Xid, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
  }
  if (!record.PointerHeld) {
    record.PointerHeld = XGrabPointer(display, record.Xid, False, PointerEvents, GrabModeAsync, GrabModeAsync, None,
                                      GrabCursor(), CurrentTime) == GrabSuccess;
  }
}

void TakeInput(WindowRecord& record) {
  record.Grabbing = true;
  // At most 100 tries with 99 pauses of 10 ms between them, about 0.99 s besides the round trips;
  // the first try has no delay.
  for (int attempt = 0; attempt < 100 && !(record.KeyboardHeld && record.PointerHeld); ++attempt) {
    if (attempt > 0) SleepMilliseconds(10);
    TryGrabs(record);
  }
  // Without a grab the window still hears what is sent to it.
  WithoutProtocolError([&] { XSetInputFocus(Connection(), record.Xid, RevertToParent, CurrentTime); });
}

void RetakeInput(WindowRecord& record) {
  if (!record.Grabbing || (record.KeyboardHeld && record.PointerHeld)) return;
  const bool hadKeyboard = record.KeyboardHeld;
  TryGrabs(record);
  // Focus is set again only when the keyboard has just been won; winning the pointer alone leaves
  // it as it is.
  if (record.KeyboardHeld && !hadKeyboard) {
    WithoutProtocolError([&] { XSetInputFocus(Connection(), record.Xid, RevertToParent, CurrentTime); });
  }
}

void GiveBackInput(WindowRecord& record) {
  if (!record.Grabbing || !IsConnected()) return;
  // Copied first, because the flags are cleared before the ungrab requests; clearing Grabbing also
  // keeps a later RetakeInput from grabbing again.
  const bool keyboard = record.KeyboardHeld;
  const bool pointer = record.PointerHeld;
  record.Grabbing = record.KeyboardHeld = record.PointerHeld = false;
  Display* display = Connection();
  if (pointer) XUngrabPointer(display, CurrentTime);
  if (keyboard) XUngrabKeyboard(display, CurrentTime);
  XFlush(display);
}

int ChangeCursorCount(bool show) {
  const int count = CursorCount.Change(show);
  if (!IsConnected()) return count;
  for (const auto& record : Windows()) {
    if (record->Destroyed) continue;
    ApplyCursor(*record);
    // A cursor given with a grab is shown whatever the window defines, so without this a pointer
    // hidden at the grab would stay hidden.
    if (record->PointerHeld) XChangeActivePointerGrab(Connection(), PointerEvents, GrabCursor(), CurrentTime);
  }
  for (const unsigned long cover : CoverWindows()) ApplyCoverCursor(cover);
  XFlush(Connection());
  return count;
}

void ApplyCoverCursor(unsigned long window) {
  if (CursorCount.Hidden()) {
    XDefineCursor(Connection(), window, InvisibleCursor());
  } else {
    XUndefineCursor(Connection(), window);
  }
}

void ApplyCursor(const WindowRecord& record) {
  if (record.Foreign || !record.Xid) return;
  ApplyCoverCursor(record.Xid);
}

}  // namespace fw::x11

// The cursor part of the table: ShowCursor's count and the pointer's
// position.
namespace fw::x11::ops {

int ShowMouseCursor(bool show) { return x11::ChangeCursorCount(show); }

bool GetCursorPosition(TPoint& point) {
  Display* display = x11::Connection();
  ::Window root = 0;
  ::Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned mask = 0;
  // False when the pointer is on another screen than this root; point is then left untouched.
  if (!XQueryPointer(display, x11::Root(), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask)) {
    return false;
  }
  point = x11::FromRoot(TPoint{rootX, rootY});
  return true;
}

}  // namespace fw::x11::ops

namespace fw::x11 {

const backend::CursorOps CursorOps = {ops::ShowMouseCursor, ops::GetCursorPosition};

}  // namespace fw::x11
