// The one contract between the portable framework and a platform backend,
// as SDL's video drivers have theirs: every backend (win32, headless, x11,
// wayland) fills one table of these operations, each with the Windows
// meaning that backend.h, system.h and profile.h give it, and those
// headers' functions call the table of the backend in use
// (backend_dispatch.cpp). A build links the backends its configuration
// names (backend_choice.h); the process uses one, chosen at start-up.
// Program code never includes this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/message.h"
#include "framework/window.h"

// cairo's image type, named without its header.
typedef struct _cairo_surface cairo_surface_t;

namespace fw {
class TDialog;
}

namespace fw::backend {

// Each part is filled where the backend implements it.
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
};

struct GdiOps {
  GdiHandle (*CreatePen)(int style, int width, ColorRef color);
  GdiHandle (*CreateSolidBrush)(ColorRef color);
  GdiHandle (*CreateCompatibleBitmap)(DcHandle dc, int width, int height);
  GdiHandle (*GetStockNullBrush)();
  bool (*DeleteGdiObject)(GdiHandle object);
  GdiHandle (*SelectGdiObject)(DcHandle dc, GdiHandle object);
  DcHandle (*CreateScreenCompatibleDc)();
  bool (*DeleteDc)(DcHandle dc);
  DcHandle (*GetScreenDc)();
  void (*ReleaseScreenDc)(DcHandle dc);
  bool (*DrawRectangle)(DcHandle dc, int left, int top, int right, int bottom);
  bool (*DrawPolygon)(DcHandle dc, const TPoint* points, int count);
  bool (*BlockTransfer)(DcHandle dest, int x, int y, int width, int height, DcHandle source, int sourceX,
                        int sourceY, std::uint32_t rop);
};

// What a backend that draws with the shared cairo GDI gives it: the image
// the screen's context draws into, and a colour bitmap's image
// (framework/cairo/window_dc.h).
struct CairoImageOps {
  cairo_surface_t* (*ScreenSurface)();
  cairo_surface_t* (*NewBitmapSurface)(int width, int height);
};

struct CursorOps {
  int (*ShowMouseCursor)(bool show);
  bool (*GetCursorPosition)(TPoint& point);
};

struct DialogOps {
  int (*RunModalDialog)(TDialog& dialog, const char* templateName, InstanceHandle instance, WindowHandle owner);
  void (*EndModalDialog)(WindowHandle dialog, int result);
  void (*SetControlText)(WindowHandle dialog, int controlId, const char* text);
  void (*GetControlText)(WindowHandle dialog, int controlId, char* buffer, int size);
  int (*ShowMessageBox)(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags);
  // A dialog could not be shown at all (no display, no dialog module): the
  // process then ends with status 1 whatever the program returns.
  bool (*FailedToShow)();
};

// The clock and the process's priority.
struct ClockOps {
  std::uint32_t (*TickCount)();
  void (*NothingDueBefore)(std::uint32_t tick);
  void (*SetProcessIdlePriority)();
  void (*SetThreadLowestPriority)();
};

struct ProfileOps {
  int (*GetProfileText)(const char* section, const char* key, const char* defaultText, char* buffer, int size);
  bool (*WriteProfileText)(const char* section, const char* key, const char* value);
};

// The program's entry, as the process runs it (SaverMain).
using ProgramEntry = int (*)(int argc, char** argv);

struct BackendTable {
  const char* Name;
  // Whether the backend can serve this process: its system is there and
  // the arguments ask nothing it cannot do. Probed in preference order.
  bool (*Available)(const std::vector<std::string>& arguments);
  // The process from its arguments to its exit status: what the platform
  // reads of them, the start-up record, the program's entry.
  int (*RunProcess)(int argc, char** argv, ProgramEntry entry);
  const WindowOps& Windows;
  const QueueOps& Queue;
  const PaintOps& Paint;
  const GdiOps& Gdi;
  const CairoImageOps* Images;  // null for a backend with a GDI of its own
  const CursorOps& Cursor;
  const DialogOps& Dialogs;
  const ClockOps& Clock;
  const ProfileOps& Profile;
};

// The table in use: the one chosen at start-up (backend_choice.h), or,
// before a choice, the last the build prefers, which needs no probe.
const BackendTable& CurrentBackend();

// Answers for a backend without what they stand for.
inline bool AlwaysAvailable(const std::vector<std::string>&) { return true; }
inline bool NoDialogFailed() { return false; }

}  // namespace fw::backend
