// A window's life as Windows' window manager leads it, for the backends
// that keep windows of their own (headless, x11, wayland): creation with its
// messages, destruction, showing, moving and sizing, sending, invalidation
// and the paint area. Each step that the window system does natively
// (make, map, place, destroy the native window) is a hook of
// NativeWindows, which each backend implements once.
#pragma once

#include <string>
#include <vector>

#include "framework/message.h"
#include "framework/window.h"
#include "framework/window_rules/window_classes.h"
#include "framework/window_rules/window_table.h"

namespace fw::window_rules {

class NativeWindows {
 public:
  virtual ~NativeWindows() = default;

  // The backend's table: a live window's record, and every live one in
  // creation order.
  virtual WindowRecord* FindLive(WindowHandle window) = 0;
  virtual std::vector<WindowRecord*> LiveWindows() = 0;
  // The handle that stands for the desktop (GetDesktopWindow) and its
  // rectangle, the screen's.
  virtual WindowHandle Desktop() = 0;
  virtual TRect DesktopRect() = 0;

  // A new record in the table with a handle of its own and nothing else.
  virtual WindowRecord& AddRecord() = 0;
  // Where CW_USEDEFAULT puts a window and how large it makes it.
  virtual TRect InitialRect(const TWindowAttr& attr) = 0;
  // Makes the native window of a record whose facts are filled in.
  virtual void MakeNative(WindowRecord& record, TWindow& window, InstanceHandle instance) = 0;
  // The record is visible now, or hidden now.
  virtual void Map(WindowRecord& record) = 0;
  virtual void Unmap(WindowRecord& record) = 0;
  // A top-level window was shown with a command that activates it.
  virtual void Activate(WindowHandle window) { (void)window; }
  // SetWindowPos's native move, size and (raise) raise to the top; false
  // when the window keeps the place it has (a host's window).
  virtual bool Place(WindowRecord& record, const TRect& rect, bool raise) = 0;
  // Destruction: before WM_DESTROY, and after the last message (also when
  // a handler of it threw), once the record says Destroyed.
  virtual void DestructionBegins(WindowRecord& record) = 0;
  virtual void Retire(WindowRecord& record) = 0;
  // A window's invalid region grew: there is a paint to serve.
  virtual void Invalidated() {}
  // False while the window system keeps a shown window from being seen (a
  // host hid its window): it then collects no invalid region.
  virtual bool Drawable(const WindowRecord& record) {
    (void)record;
    return true;
  }
  // False while the window system is not yet showing the window's last
  // picture: its invalid region waits (grows) and no WM_PAINT comes.
  virtual bool ReadyToPaint(const WindowRecord& record) {
    (void)record;
    return true;
  }
};

// A rectangle at (x, y) of that size, negative sizes counting as 0 and
// the far edges kept within 32 bits.
TRect RectAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

// SendMessage: to the bound object at once, or to default processing
// when none is bound; 0 for a window that is gone.
LResult Send(NativeWindows& native, WindowHandle window, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);

// CreateWindow: WM_NCCREATE (0 fails the creation with WM_NCDESTROY),
// WM_CREATE (-1 fails it with the destruction), WM_SIZE (SIZE_RESTORED,
// client size) and WM_MOVE (client origin), then the show that WS_VISIBLE
// asks for. Null when the class is unknown or the creation failed.
WindowHandle Create(NativeWindows& native, const WindowClasses& classes, TWindow& window,
                    const std::string& className, InstanceHandle instance);
// DestroyWindow: the owned windows first, youngest first; then
// WM_DESTROY and WM_NCDESTROY. Its invalid region goes with it.
void Destroy(NativeWindows& native, WindowHandle window);
// ShowWindow: WM_SHOWWINDOW when the visibility changes; shown, the whole
// client area is invalid (erase set); hidden, none of it. Returns whether
// the window was visible before.
bool Show(NativeWindows& native, WindowHandle window, int showCommand);
// SetWindowPos: place and size as the flags say; with neither
// SWP_NOZORDER nor an insert-after window, raised to the top. WM_MOVE and
// WM_SIZE only for what changed, as Windows does (WM_WINDOWPOSCHANGED's
// default processing sends nothing for an unchanged place or size).
bool SetPosition(NativeWindows& native, WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                 int height, std::uint32_t flags);
// A place and size the window system reports (a host resized its
// window): WM_MOVE and WM_SIZE for what changed.
void NoteNewRect(NativeWindows& native, WindowRecord& record, const TRect& rect);

// GetWindowRect; false for a window that is gone.
bool GetRect(NativeWindows& native, WindowHandle window, TRect& rect);
// InvalidateRect: no window, every window; the desktop takes nothing; false
// for a window that is gone. A hidden window collects no invalid region.
bool Invalidate(NativeWindows& native, WindowHandle window, const TRect* rect, bool erase);
void AddInvalid(NativeWindows& native, WindowRecord& record, const TRect* rect, bool erase);
// The whole client area, which also drops what lay outside it.
void InvalidateWholeClient(NativeWindows& native, WindowRecord& record, bool erase);
// BeginPaint's step: the paint rectangle and erase flag, the window
// validated; returns the paint context's clip, the few rectangles that
// cover the region (none when hidden).
std::vector<TRect> TakePaintArea(WindowRecord& record, TRect& paintRect, bool& erase);

}  // namespace fw::window_rules
