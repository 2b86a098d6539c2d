// backend.h and system.h for the display-dependent operations: the
// current display backend's table.
#include <cstring>

#include "framework/backend.h"
#include "framework/cairo/surface_access.h"
#include "framework/cairo/window_dc.h"
#include "framework/display/display_backend.h"
#include "framework/display/linked_displays.h"
#include "framework/system.h"

namespace fw::display {
namespace {

// Null until UseDisplay or the first CurrentDisplay call sets it. It only points at a table and
// owns nothing.
const DisplayBackend* Current = nullptr;

}  // namespace

// Names are compared exactly, case included. Null means the build does not link that display: with
// Wayland alone, "x11" gives null and main falls back to the front of LinkedDisplays.
const DisplayBackend* FindDisplay(const char* name) {
  for (const DisplayBackend* backend : LinkedDisplays()) {
    if (std::strcmp(backend->Name, name) == 0) return backend;
  }
  return nullptr;
}

// Keeps the address, not a copy, so the table must live as long as the process uses the display.
void UseDisplay(const DisplayBackend& backend) { Current = &backend; }

// The fallback is stored, so it stays in use until UseDisplay replaces it. With both displays
// linked, a call before the choice therefore goes to X11. LinkedDisplays must not be empty, since
// front() of an empty vector is undefined.
const DisplayBackend& CurrentDisplay() {
  if (!Current) Current = LinkedDisplays().front();
  return *Current;
}

}  // namespace fw::display

namespace fw::backend {

using display::CurrentDisplay;

// The forwarders look up the table on each call, so UseDisplay takes effect at the next one.
// Handles are passed on unchanged: a window made by one display would reach the other's functions
// after a switch, which is why main chooses before it starts the saver.
bool IsClassRegistered(const std::string& className, InstanceHandle instance) {
  return CurrentDisplay().Windows.IsClassRegistered(className, instance);
}
bool RegisterWindowClass(const TWindowClass& windowClass) { return CurrentDisplay().Windows.RegisterWindowClass(windowClass); }
WindowHandle CreateWindowFor(TWindow& window, const std::string& className, InstanceHandle instance) {
  return CurrentDisplay().Windows.CreateWindowFor(window, className, instance);
}
void DestroyWindowHandle(WindowHandle window) { CurrentDisplay().Windows.DestroyWindowHandle(window); }
bool ShowWindowHandle(WindowHandle window, int showCommand) {
  return CurrentDisplay().Windows.ShowWindowHandle(window, showCommand);
}
LResult DefaultWindowProcessing(const TMessage& msg) { return CurrentDisplay().Windows.DefaultWindowProcessing(msg); }
bool PeekAndRemove(TQueuedMessage& msg) { return CurrentDisplay().Queue.PeekAndRemove(msg); }
void Dispatch(const TQueuedMessage& msg) { CurrentDisplay().Queue.Dispatch(msg); }
void WaitForMessage() { CurrentDisplay().Queue.WaitForMessage(); }
void PostQuit(int exitCode) { CurrentDisplay().Queue.PostQuit(exitCode); }
// The display's table fills state, and the caller must hand the same value to EndPaint; TPaintDC
// keeps it in PaintState between the two calls.
DcHandle BeginPaint(WindowHandle window, TRect& paintRect, bool& erase, void*& state) {
  return CurrentDisplay().Paint.BeginPaint(window, paintRect, erase, state);
}
void EndPaint(WindowHandle window, void* state) { CurrentDisplay().Paint.EndPaint(window, state); }

}  // namespace fw::backend

namespace fw {

using display::CurrentDisplay;

int ShowMouseCursor(bool show) { return CurrentDisplay().Cursor.ShowMouseCursor(show); }
bool GetCursorPosition(TPoint& point) { return CurrentDisplay().Cursor.GetCursorPosition(point); }
bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  return CurrentDisplay().Queue.PostWindowMessage(window, message, wParam, lParam);
}
bool InvalidateWindowRect(WindowHandle window, const TRect* rect, bool erase) {
  return CurrentDisplay().Paint.InvalidateWindowRect(window, rect, erase);
}
WindowHandle DesktopWindow() { return CurrentDisplay().Windows.DesktopWindow(); }
bool GetWindowRectangle(WindowHandle window, TRect& rect) { return CurrentDisplay().Windows.GetWindowRectangle(window, rect); }
bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                       std::uint32_t flags) {
  return CurrentDisplay().Windows.SetWindowPosition(window, insertAfter, x, y, width, height, flags);
}
WindowHandle FindWindowByAtom(std::uint16_t classAtom, const char* title) {
  return CurrentDisplay().Windows.FindWindowByAtom(classAtom, title);
}

}  // namespace fw

// The cairo GDI is linked once for both displays and gets its surfaces through these two
// functions, so it needs no knowledge of which display is in use.
cairo_surface_t* fw::cairo_gdi::ScreenSurface() { return display::CurrentDisplay().Paint.ScreenSurface(); }
cairo_surface_t* fw::cairo_gdi::NewBitmapSurface(int width, int height) {
  return display::CurrentDisplay().Paint.NewBitmapSurface(width, height);
}
