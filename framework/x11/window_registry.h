// The x11 backend's windows: each framework window handle names a record
// that holds its X window, its bound object, its place and its invalid
// region.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/window.h"
#include "framework/window_rules/invalid_region.h"

namespace fw::x11 {

struct WindowRecord {
  WindowRecord();
  ~WindowRecord();
  WindowRecord(const WindowRecord&) = delete;
  WindowRecord& operator=(const WindowRecord&) = delete;

  WindowHandle Handle = nullptr;
  unsigned long Xid = 0;  // the X window
  // A window of another client that the saver draws into (a host's):
  // never destroyed, moved, grabbed or given a cursor by the saver.
  bool Foreign = false;
  TWindow* Object = nullptr;
  std::string ClassName;
  std::uint32_t Style = 0;
  WindowHandle Owner = nullptr;
  TRect Rect;  // screen coordinates for a top-level window, the parent's for a child
  bool Visible = false;
  // A host's window that its host unmapped (a preview pane hidden): no
  // paints until it maps it again.
  bool HiddenByHost = false;
  bool Destroyed = false;
  bool BeingDestroyed = false;
  window_rules::InvalidRegion Region;
  // Keyboard and pointer are grabbed for this window.
  bool Grabbing = false;
  // What a paint that draws on the window itself (not by a block
  // transfer) draws into before it is copied to the window; made when
  // first needed.
  struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const;
  };
  std::unique_ptr<cairo_surface_t, SurfaceRelease> Canvas;

  TRect ClientRect() const {
    return {0, 0, static_cast<std::int32_t>(Rect.Width()), static_cast<std::int32_t>(Rect.Height())};
  }
  bool TopLevel() const { return !(Style & Ws::Child); }
};

// Every window made by this process, in creation order; destroyed ones
// stay (as Destroyed) so that a stale handle names nothing live.
std::vector<std::unique_ptr<WindowRecord>>& Windows();
WindowRecord* FindLiveRecord(WindowHandle window);
WindowRecord* FindLiveRecordOf(unsigned long xid);
WindowRecord& AddRecord();

// The handle that stands for the root window (GetDesktopWindow).
WindowHandle DesktopHandle();

// Delivers a message to the window's object now (SendMessage); 0 for a
// window that is gone.
LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);

// Invalid regions (paint.cpp).
void AddInvalid(WindowRecord& record, const TRect* rect, bool erase);
void Validate(WindowRecord& record);
void ValidateHandle(WindowHandle window);
// The host mapped (shown) or unmapped its window: mapped again, it is
// painted whole.
void NoteMappedByHost(WindowRecord& record, bool mapped);

// Records a size or place the server reports (a host resizing its
// window): WM_MOVE and WM_SIZE when it changed.
void NoteGeometry(WindowRecord& record, const TRect& rect);
// The server says the window is gone (a host destroyed it).
void NoteDestroyedByServer(WindowRecord& record);

}  // namespace fw::x11
