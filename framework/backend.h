// What the portable framework asks of the platform, each call by its
// Windows meaning.
//
// The portable classes (TApplication, TWindow, TDialog, TDC, ...) call only
// these functions and those of system.h and profile.h. Each is implemented
// once (backend_dispatch.cpp) by calling the table of the backend in use
// (backend_table.h), which every backend folder (win32, headless, x11,
// wayland) fills. Program code never includes this header.
#pragma once

#include <string>

#include "framework/message.h"
#include "framework/window.h"

namespace fw {
class TDialog;
}

namespace fw::backend {

// --- Windows ---------------------------------------------------------------

bool IsClassRegistered(const std::string& className, InstanceHandle instance);
bool RegisterWindowClass(const TWindowClass& windowClass);

// Creates the window and binds it to the object (WindowBinding::Bind)
// before the first message reaches it; every message for the window is
// then delivered to window.ReceiveMessage. Returns null on failure.
WindowHandle CreateWindowFor(TWindow& window, const std::string& className, InstanceHandle instance);
void DestroyWindowHandle(WindowHandle window);
bool ShowWindowHandle(WindowHandle window, int showCommand);
// DefWindowProc (for a dialog window: the dialog manager's default).
LResult DefaultWindowProcessing(const TMessage& msg);

// --- Message loop ----------------------------------------------------------

// PeekMessage with removal: false when nothing waits.
bool PeekAndRemove(TQueuedMessage& msg);
// TranslateMessage and DispatchMessage.
void Dispatch(const TQueuedMessage& msg);
// WaitMessage: blocks until a message is waiting.
void WaitForMessage();
void PostQuit(int exitCode);

// --- Painting --------------------------------------------------------------

// BeginPaint: the paint rectangle and erase flag; state is the backend's
// own paint record, handed back to EndPaint.
DcHandle BeginPaint(WindowHandle window, TRect& paintRect, bool& erase, void*& state);
void EndPaint(WindowHandle window, void* state);

// --- GDI -------------------------------------------------------------------

GdiHandle CreatePen(int style, int width, ColorRef color);
GdiHandle CreateSolidBrush(ColorRef color);
GdiHandle CreateCompatibleBitmap(DcHandle dc, int width, int height);
GdiHandle GetStockNullBrush();
bool DeleteGdiObject(GdiHandle object);
// SelectObject: returns the object it replaced.
GdiHandle SelectGdiObject(DcHandle dc, GdiHandle object);

DcHandle CreateScreenCompatibleDc();  // CreateCompatibleDC(0)
bool DeleteDc(DcHandle dc);
DcHandle GetScreenDc();  // GetWindowDC(0)
void ReleaseScreenDc(DcHandle dc);

bool DrawRectangle(DcHandle dc, int left, int top, int right, int bottom);
bool DrawPolygon(DcHandle dc, const TPoint* points, int count);
bool BlockTransfer(DcHandle dest, int x, int y, int width, int height, DcHandle source, int sourceX, int sourceY,
                   std::uint32_t rop);

// --- Dialogs ---------------------------------------------------------------

// DialogBoxParam: creates the dialog from the named template in the
// instance's resources, owned by owner (or no owner), binds it to the
// object, delivers WM_INITDIALOG and every later message to
// dialog.ReceiveMessage, and returns the code given to EndModalDialog.
int RunModalDialog(TDialog& dialog, const char* templateName, InstanceHandle instance, WindowHandle owner);
void EndModalDialog(WindowHandle dialog, int result);
void SetControlText(WindowHandle dialog, int controlId, const char* text);
// GetDlgItemText: at most size - 1 characters, terminated.
void GetControlText(WindowHandle dialog, int controlId, char* buffer, int size);

}  // namespace fw::backend
