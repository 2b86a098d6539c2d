// backend.h, system.h and profile.h: each call goes to the table of the
// backend in use.
#include "framework/backend.h"
#include "framework/backend_choice.h"
#include "framework/profile.h"
#include "framework/system.h"

namespace fw::backend {
namespace {

// Null until UseBackend or the first CurrentBackend call sets it; every function below reaches its
// table through this one pointer.
const BackendTable* InUse = nullptr;

}  // namespace

// Keeps the table's address, not a copy, so the table must outlive every later call. Calling it
// again redirects later calls only: nothing here converts handles that the earlier table gave out,
// so the choice belongs before the first window or context is made.
void UseBackend(const BackendTable& backend) { InUse = &backend; }

const BackendTable& CurrentBackend() {
  // The fallback is stored, not just returned, so it stays in use until UseBackend replaces it.
  // With A and B linked, a TickCount call made before any choice sets InUse to B. back() needs at
  // least one linked backend.
  if (!InUse) InUse = LinkedBackends().back();
  return *InUse;
}

bool IsClassRegistered(const std::string& className, InstanceHandle instance) {
  return CurrentBackend().Windows.IsClassRegistered(className, instance);
}
bool RegisterWindowClass(const TWindowClass& windowClass) {
  return CurrentBackend().Windows.RegisterWindowClass(windowClass);
}
// The handle comes from the backend in use and has a meaning only there, so it should be handed
// back only through the functions of this file.
WindowHandle CreateWindowFor(TWindow& window, const std::string& className, InstanceHandle instance) {
  return CurrentBackend().Windows.CreateWindowFor(window, className, instance);
}
void DestroyWindowHandle(WindowHandle window) { CurrentBackend().Windows.DestroyWindowHandle(window); }
bool ShowWindowHandle(WindowHandle window, int showCommand) {
  return CurrentBackend().Windows.ShowWindowHandle(window, showCommand);
}
LResult DefaultWindowProcessing(const TMessage& msg) { return CurrentBackend().Windows.DefaultWindowProcessing(msg); }

// The queue functions share one table with PostWindowMessage below, so that a message posted there
// can come out of PeekAndRemove here.
bool PeekAndRemove(TQueuedMessage& msg) { return CurrentBackend().Queue.PeekAndRemove(msg); }
void Dispatch(const TQueuedMessage& msg) { CurrentBackend().Queue.Dispatch(msg); }
void WaitForMessage() { CurrentBackend().Queue.WaitForMessage(); }
void PostQuit(int exitCode) { CurrentBackend().Queue.PostQuit(exitCode); }

// paintRect, erase and state are filled through their references. The caller keeps state untouched
// and passes it to EndPaint with the same window.
DcHandle BeginPaint(WindowHandle window, TRect& paintRect, bool& erase, void*& state) {
  return CurrentBackend().Paint.BeginPaint(window, paintRect, erase, state);
}
void EndPaint(WindowHandle window, void* state) { CurrentBackend().Paint.EndPaint(window, state); }

// As in Windows, the caller owns a created pen, brush or bitmap and frees it with DeleteGdiObject,
// after selecting it out of any context that still holds it.
GdiHandle CreatePen(int style, int width, ColorRef color) { return CurrentBackend().Gdi.CreatePen(style, width, color); }
GdiHandle CreateSolidBrush(ColorRef color) { return CurrentBackend().Gdi.CreateSolidBrush(color); }
GdiHandle CreateCompatibleBitmap(DcHandle dc, int width, int height) {
  return CurrentBackend().Gdi.CreateCompatibleBitmap(dc, width, height);
}
GdiHandle GetStockNullBrush() { return CurrentBackend().Gdi.GetStockNullBrush(); }
bool DeleteGdiObject(GdiHandle object) { return CurrentBackend().Gdi.DeleteGdiObject(object); }
// Keep the returned object and select it back when done; that is what releases the new one for
// deletion.
GdiHandle SelectGdiObject(DcHandle dc, GdiHandle object) { return CurrentBackend().Gdi.SelectGdiObject(dc, object); }
DcHandle CreateScreenCompatibleDc() { return CurrentBackend().Gdi.CreateScreenCompatibleDc(); }
bool DeleteDc(DcHandle dc) { return CurrentBackend().Gdi.DeleteDc(dc); }
// Pairs with ReleaseScreenDc, whereas a context from CreateScreenCompatibleDc pairs with DeleteDc;
// the two ways of freeing are not interchangeable.
DcHandle GetScreenDc() { return CurrentBackend().Gdi.GetScreenDc(); }
void ReleaseScreenDc(DcHandle dc) { CurrentBackend().Gdi.ReleaseScreenDc(dc); }
// By the Windows meaning right and bottom are exclusive: 0, 0, 10, 5 covers x 0 to 9 and y 0 to 4.
bool DrawRectangle(DcHandle dc, int left, int top, int right, int bottom) {
  return CurrentBackend().Gdi.DrawRectangle(dc, left, top, right, bottom);
}
bool DrawPolygon(DcHandle dc, const TPoint* points, int count) {
  return CurrentBackend().Gdi.DrawPolygon(dc, points, count);
}
bool BlockTransfer(DcHandle dest, int x, int y, int width, int height, DcHandle source, int sourceX, int sourceY,
                   std::uint32_t rop) {
  return CurrentBackend().Gdi.BlockTransfer(dest, x, y, width, height, source, sourceX, sourceY, rop);
}

// Does not return until the dialog has ended, so messages reach the dialog object while this call
// is still on the stack.
int RunModalDialog(TDialog& dialog, const char* templateName, InstanceHandle instance, WindowHandle owner) {
  return CurrentBackend().Dialogs.RunModalDialog(dialog, templateName, instance, owner);
}
void EndModalDialog(WindowHandle dialog, int result) { CurrentBackend().Dialogs.EndModalDialog(dialog, result); }
void SetControlText(WindowHandle dialog, int controlId, const char* text) {
  CurrentBackend().Dialogs.SetControlText(dialog, controlId, text);
}
void GetControlText(WindowHandle dialog, int controlId, char* buffer, int size) {
  CurrentBackend().Dialogs.GetControlText(dialog, controlId, buffer, size);
}

}  // namespace fw::backend

namespace fw {

using backend::CurrentBackend;

// The 32-bit count wraps, so elapsed time is best taken by unsigned subtraction: from 4294967290
// to 5 gives 11.
std::uint32_t TickCount() { return CurrentBackend().Clock.TickCount(); }
void NothingDueBefore(std::uint32_t tick) { CurrentBackend().Clock.NothingDueBefore(tick); }
void SetProcessIdlePriority() { CurrentBackend().Clock.SetProcessIdlePriority(); }
void SetThreadLowestPriority() { CurrentBackend().Clock.SetThreadLowestPriority(); }

// Windows counts shows and hides instead of keeping a flag, and returns the new count; each hide
// therefore needs its own show.
int ShowMouseCursor(bool show) { return CurrentBackend().Cursor.ShowMouseCursor(show); }
bool GetCursorPosition(TPoint& point) { return CurrentBackend().Cursor.GetCursorPosition(point); }

bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  return CurrentBackend().Queue.PostWindowMessage(window, message, wParam, lParam);
}
// A null rect stands for the whole client area, as in Windows.
bool InvalidateWindowRect(WindowHandle window, const TRect* rect, bool erase) {
  return CurrentBackend().Paint.InvalidateWindowRect(window, rect, erase);
}

WindowHandle DesktopWindow() { return CurrentBackend().Windows.DesktopWindow(); }
bool GetWindowRectangle(WindowHandle window, TRect& rect) {
  return CurrentBackend().Windows.GetWindowRectangle(window, rect);
}
bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                       std::uint32_t flags) {
  return CurrentBackend().Windows.SetWindowPosition(window, insertAfter, x, y, width, height, flags);
}
WindowHandle FindWindowByAtom(std::uint16_t classAtom, const char* title) {
  return CurrentBackend().Windows.FindWindowByAtom(classAtom, title);
}

int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags) {
  return CurrentBackend().Dialogs.ShowMessageBox(owner, text, caption, flags);
}

int GetProfileText(const char* section, const char* key, const char* defaultText, char* buffer, int size) {
  return CurrentBackend().Profile.GetProfileText(section, key, defaultText, buffer, size);
}
bool WriteProfileText(const char* section, const char* key, const char* value) {
  return CurrentBackend().Profile.WriteProfileText(section, key, value);
}

}  // namespace fw
