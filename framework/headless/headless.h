// Control of the headless platform, for tests and offline rendering.
//
// The headless platform runs in-process: windows with their rectangles, a
// message queue (posted messages and input first, WM_PAINT made from the
// invalid region only when nothing else waits, as Windows does), a
// settable tick clock that wraps at 2^32, a settable desktop and cursor,
// and a screen image that the paint context draws into. Nothing here is
// thread-safe: the platform has one GUI thread, like the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/cairo/drawing_inspection.h"
#include "framework/message.h"
#include "framework/posix/profile_path.h"
#include "framework/window.h"
#include "framework/window_rules/window_table.h"

namespace fw::headless {

// Back to a fresh platform: no windows or classes, empty queue and logs,
// clock at 0 without auto-advance, desktop 1024 x 768, cursor at (0, 0),
// cursor show count 0, no wait or idle handler, no GDI error reported.
// The profile path is kept. Live GDI objects of a previous test are not
// freed (they are reported by LiveGdiObjects).
void Reset();

// --- Clock -------------------------------------------------------------------
void SetTickCount(std::uint32_t ticks);
void AdvanceTicks(std::uint32_t milliseconds);  // wraps modulo 2^32
// After every TickCount() read the clock moves on by this much (0: off).
void SetTickAutoAdvance(std::uint32_t millisecondsPerRead);
std::uint32_t PeekTickCount();  // the clock without advancing it
// The tick of every NothingDueBefore call since Reset, in order: what the
// idle hook told the platform it may sleep until.
std::vector<std::uint32_t> NothingDueBeforeTicks();

// --- Desktop and cursor ------------------------------------------------------
void SetDesktopSize(int width, int height);
// Moves the cursor without queueing input. As on Windows the cursor stays
// on the screen: the point is clamped into the desktop.
void SetCursorPosition(TPoint point);
int CursorShowCount();                 // the ShowCursor display count

// --- Input ------------------------------------------------------------------
// Queues an input message for a window, as the window system would.
void QueueInput(WindowHandle window, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
// Mouse movement over the screen: moves the cursor (clamped into the
// desktop) and queues WM_MOUSEMOVE at client coordinates to the topmost
// visible window under the point; when no window is under it, to the
// active window (there is no mouse capture); when there is none, nothing
// is queued.
void MoveMouse(TPoint screenPoint);

// --- Blocking points ---------------------------------------------------------
// Called when the program would block with nothing to deliver (WaitMessage,
// or a modal dialog's loop). The handler queues input, moves the clock, ...
// Blocking with no handler installed, or with a handler that leaves nothing
// to deliver, is a fatal error: the program would wait forever.
void SetWaitHandler(std::function<void()> handler);
int WaitCount();  // how often the program blocked
// Called every time the message loop finds the queue empty (before the
// idle hook runs again), so a test can script events at given ticks.
void SetIdleHandler(std::function<void()> handler);
// Polling with nothing ever changing (no message, input, invalidation or
// clock movement over millions of empty queue checks) is fatal too: the
// program would poll forever.

// --- Observation -------------------------------------------------------------
// Rect is in screen coordinates, a child window's too.
using WindowInfo = window_rules::WindowFacts;
std::vector<WindowInfo> Windows();  // every window made since Reset, in creation order
// The record of a window made since Reset, destroyed or not; it stays
// valid until the next Reset. Null for any other handle.
const WindowInfo* FindWindowInfo(WindowHandle window);
// A window of the dialog class with this title, as FindWindowByAtom finds
// it: for tests that need a "Desktop" window to exist.
WindowHandle CreateTopLevelDialogWindow(const char* title);

// The registration record of a class, or null when not registered.
const TWindowClass* RegisteredClass(const std::string& className);

struct PostedMessage {
  WindowHandle Window;
  std::uint32_t Message;
  WParam wParam;
  LParam lParam;
};
std::vector<PostedMessage> PostedMessages();  // every PostWindowMessage call
std::vector<TMessage> DefaultProcessed();     // every message that reached default processing
struct Invalidation {
  WindowHandle Window;
  bool WholeClient;  // InvalidateRect with no rectangle
  TRect Rect;        // the rectangle given, or the client rectangle
  bool Erase;
};
std::vector<Invalidation> Invalidations();
void ClearLogs();  // empties the three logs above
bool QuitPosted();
int QuitCode();

// What the queue holds, without removing it: posted messages first, then
// input, each in FIFO order (neither the quit message nor paints).
std::vector<TQueuedMessage> QueuedMessages();
// The bounding box of a window's invalid region (client coordinates);
// false when nothing is invalid. Only a visible window collects an invalid
// region, and showing a window makes its whole client area invalid.
bool InvalidBox(WindowHandle window, TRect& box);
// The window activated by the last first show (WM_ACTIVATE WA_ACTIVE), or
// null once it is hidden or destroyed.
WindowHandle ActiveWindow();

// Every ShowMessageBox call; each box is answered with IDOK.
struct MessageBoxRecord {
  WindowHandle Owner = nullptr;
  std::string Text;
  std::string Caption;
  std::uint32_t Flags = 0;
};
std::vector<MessageBoxRecord> MessageBoxes();

// The priority changes the program asked for, in order. The test
// process's own priority is left alone.
enum class PriorityRequest { ProcessIdle, ThreadLowest };
std::vector<PriorityRequest> PriorityRequests();

// Every SetWindowPosition call on a window, as asked, in order.
struct WindowPositionRequest {
  WindowHandle Window = nullptr;
  WindowHandle InsertAfter = nullptr;
  int X = 0, Y = 0, Width = 0, Height = 0;
  std::uint32_t Flags = 0;
};
std::vector<WindowPositionRequest> WindowPositionRequests();

// --- Screen ------------------------------------------------------------------
// The screen image is as large as the desktop; windows paint into it at
// their screen position. Pixels are COLORREF values.
ColorRef ScreenPixel(int x, int y);
void FillScreen(ColorRef color);  // e.g. to see which pixels a paint touched
bool WriteScreenPng(const std::string& path);

// --- GDI bookkeeping (framework/cairo/drawing_inspection.h) -----------------
using cairo_gdi::BitmapPixel;
using cairo_gdi::CollectGdiErrors;
using cairo_gdi::GdiErrors;
using cairo_gdi::IsMonochromeBitmap;
using cairo_gdi::LiveDeviceContexts;
using cairo_gdi::LiveGdiObjects;
using cairo_gdi::UnpaintedBitmapColor;

// --- Profile (framework/posix/profile_path.h) --------------------------------
using posix::ProfilePath;
using posix::SetProfilePath;

}  // namespace fw::headless
