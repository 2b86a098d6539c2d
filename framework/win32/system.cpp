// The window system's services of framework/system.h.
#include "framework/system.h"

#include <string>

#include "framework/win32/win32_api.h"

namespace fw {

using win32::FromHwnd;
using win32::ToHwnd;

std::uint32_t TickCount() { return GetTickCount(); }

// Windows has no such wait: the saver polls at idle priority.
void NothingDueBefore(std::uint32_t) {}

void SetProcessIdlePriority() { SetPriorityClass(GetCurrentProcess(), IDLE_PRIORITY_CLASS); }

void SetThreadLowestPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST); }

int ShowMouseCursor(bool show) { return ShowCursor(show ? TRUE : FALSE); }

bool GetCursorPosition(TPoint& point) {
  POINT position{};
  if (!GetCursorPos(&position)) return false;
  point = {position.x, position.y};
  return true;
}

bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  return PostMessageA(ToHwnd(window), message, wParam, lParam) != 0;
}

bool InvalidateWindowRect(WindowHandle window, const TRect* rect, bool erase) {
  if (!rect) return InvalidateRect(ToHwnd(window), nullptr, erase ? TRUE : FALSE) != 0;
  const RECT area{rect->left, rect->top, rect->right, rect->bottom};
  return InvalidateRect(ToHwnd(window), &area, erase ? TRUE : FALSE) != 0;
}

WindowHandle DesktopWindow() { return FromHwnd(GetDesktopWindow()); }

bool GetWindowRectangle(WindowHandle window, TRect& rect) {
  RECT area{};
  if (!GetWindowRect(ToHwnd(window), &area)) return false;
  rect = {area.left, area.top, area.right, area.bottom};
  return true;
}

bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                       std::uint32_t flags) {
  return SetWindowPos(ToHwnd(window), ToHwnd(insertAfter), x, y, width, height, flags) != 0;
}

WindowHandle FindWindowByAtom(std::uint16_t classAtom, const char* title) {
  return FromHwnd(FindWindowA(MAKEINTATOM(classAtom), title));
}

namespace {
// A UTF-8 text as UTF-16; false when it is not valid UTF-8.
bool Utf8ToWide(const char* text, std::wstring& wide) {
  wide.clear();
  if (!text || !*text) return true;
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (size <= 0) return false;
  wide.resize(static_cast<std::size_t>(size));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), size);
  wide.resize(static_cast<std::size_t>(size) - 1);
  return true;
}
}  // namespace

// The program's texts are UTF-8 and shown as such whatever the ANSI code
// page; a text that is not UTF-8 goes to the ANSI box as it is.
int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags) {
  std::wstring wideText;
  std::wstring wideCaption;
  if (Utf8ToWide(text, wideText) && Utf8ToWide(caption, wideCaption)) {
    return MessageBoxW(ToHwnd(owner), text ? wideText.c_str() : nullptr, caption ? wideCaption.c_str() : nullptr,
                       flags);
  }
  return MessageBoxA(ToHwnd(owner), text, caption, flags);
}

}  // namespace fw
