// The Linux display backends behind one seam, chosen at run time as SDL
// chooses its video driver: each display backend (x11, wayland) fills one
// table of the operations that differ between display systems, and the
// functions of backend.h and system.h that depend on the display call the
// chosen table. What is the same on every display (the cairo GDI, the GTK
// dialogs, the profile, the clock) is linked once and needs no table.
#pragma once

#include <cstdint>
#include <string>

#include "framework/message.h"
#include "framework/posix/process_entry.h"
#include "framework/window.h"

// cairo's image type, named without its header.
typedef struct _cairo_surface cairo_surface_t;

namespace fw::display {

// Each part is filled by the backend file that implements it.
struct WindowOps {
  bool (*IsClassRegistered)(const std::string& className, InstanceHandle instance);
  bool (*RegisterWindowClass)(const TWindowClass& windowClass);
  WindowHandle (*CreateWindowFor)(TWindow& window, const std::string& className, InstanceHandle instance);
  void (*DestroyWindowHandle)(WindowHandle window);
  bool (*ShowWindowHandle)(WindowHandle window, int showCommand);
  LResult (*DefaultWindowProcessing)(const TMessage& msg);
  WindowHandle (*DesktopWindow)();
  bool (*GetWindowRectangle)(WindowHandle window, TRect& rect);
  bool (*SetWindowPosition)(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                            std::uint32_t flags);
  WindowHandle (*FindWindowByAtom)(std::uint16_t classAtom, const char* title);
};

struct QueueOps {
  bool (*PeekAndRemove)(TQueuedMessage& msg);
  void (*Dispatch)(const TQueuedMessage& msg);
  void (*WaitForMessage)();
  void (*PostQuit)(int exitCode);
  bool (*PostWindowMessage)(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);
};

struct PaintOps {
  bool (*InvalidateWindowRect)(WindowHandle window, const TRect* rect, bool erase);
  DcHandle (*BeginPaint)(WindowHandle window, TRect& paintRect, bool& erase, void*& state);
  void (*EndPaint)(WindowHandle window, void* state);
  // What the cairo GDI draws the screen's context into, and a colour
  // bitmap's image (framework/cairo/window_dc.h).
  cairo_surface_t* (*ScreenSurface)();
  cairo_surface_t* (*NewBitmapSurface)(int width, int height);
};

struct CursorOps {
  int (*ShowMouseCursor)(bool show);
  bool (*GetCursorPosition)(TPoint& point);
};

struct DisplayBackend {
  const char* Name;
  // What the display takes from the arguments (a host's window, ...).
  posix::ReadArguments ReadArguments;
  const WindowOps& Windows;
  const QueueOps& Queue;
  const PaintOps& Paint;
  const CursorOps& Cursor;
};

// The tables this build links, and the one in use (the first linked until
// the process entry chooses).
const DisplayBackend* FindDisplay(const char* name);
void UseDisplay(const DisplayBackend& backend);
const DisplayBackend& CurrentDisplay();

}  // namespace fw::display
