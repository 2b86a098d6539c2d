// The x11 backend's windows: each framework window handle names a record
// that holds, besides what every backend keeps (window_rules/window_table.h),
// its X window.
#pragma once

#include <string>
#include <vector>

#include "framework/backend_table.h"
#include "framework/linux/client_image.h"
#include "framework/window_rules/window_life.h"
#include "framework/window_rules/window_table.h"

namespace fw::x11 {

// Rect is in screen coordinates for a top-level window, the parent's for
// a child.
struct WindowRecord : window_rules::WindowRecord {
  WindowRecord();
  ~WindowRecord() override;

  unsigned long Xid = 0;  // the X window
  // A window of another client that the saver draws into (a host's):
  // never destroyed, moved, grabbed or given a cursor by the saver.
  bool Foreign = false;
  // A host's window that its host unmapped (a preview pane hidden): no
  // paints until it maps it again.
  bool HiddenByHost = false;
  // The saver's input is taken for this window (TakeInput): which of
  // keyboard and pointer it holds, and which it still asks for.
  bool Grabbing = false;
  bool KeyboardHeld = false;
  bool PointerHeld = false;
  // What a paint that draws on the window itself (not by a block
  // transfer) draws into before it is copied to the window.
  cairo_gdi::ClientImage Canvas;
};

// Every window made by this process.
window_rules::WindowTable<WindowRecord>& Windows();
WindowRecord* FindLiveRecord(WindowHandle window);
WindowRecord* FindLiveRecordOf(unsigned long xid);
// The backend's part of the window life cycle.
window_rules::NativeWindows& Native();

// The handle that stands for the root window (GetDesktopWindow).
WindowHandle DesktopHandle();

// Delivers a message to the window's object now (SendMessage); 0 for a
// window that is gone.
LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);

// The host mapped (shown) or unmapped its window: mapped again, it is
// painted whole.
void NoteMappedByHost(WindowRecord& record, bool mapped);

// The server says the window is gone (a host destroyed it).
void NoteDestroyedByServer(WindowRecord& record);

// The windows part of the backend's table (windows.cpp).
extern const backend::WindowOps WindowOps;

}  // namespace fw::x11
