// The window system's services that the program calls directly. Each
// backend implements them; results follow the Windows calls they stand for.
#pragma once

#include <string>

#include "framework/types.h"

namespace fw {

// GetTickCount: milliseconds, 32 bits, wraps.
std::uint32_t TickCount();

// The idle hook has nothing to do before this tick: when the queue is
// next found empty the Linux displays sleep until then (or until input or
// a signal) instead of a millisecond at a time. It holds for that one wait
// only; without it an empty queue is polled as before. No Windows
// counterpart: there a saver polls at idle priority, and the call does
// nothing.
void NothingDueBefore(std::uint32_t tick);

// SetPriorityClass(IDLE_PRIORITY_CLASS) on this process and
// SetThreadPriority(THREAD_PRIORITY_LOWEST) on this thread.
void SetProcessIdlePriority();
void SetThreadLowestPriority();

// ShowCursor: changes the cursor's display count by one, returns the new count.
int ShowMouseCursor(bool show);
// GetCursorPos, in screen coordinates.
bool GetCursorPosition(TPoint& point);

bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);
// A null rectangle means the whole client area.
bool InvalidateWindowRect(WindowHandle window, const TRect* rect, bool erase);

WindowHandle DesktopWindow();
bool GetWindowRectangle(WindowHandle window, TRect& rect);
bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                       std::uint32_t flags);

// FindWindow with the class given as an integer atom.
WindowHandle FindWindowByAtom(std::uint16_t classAtom, const char* title);

// MessageBox; returns the button pressed. The texts are UTF-8.
int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags);

}  // namespace fw
