#include "framework/win32/monitor_covers.h"

#include "framework/rect_parts.h"

#include <utility>

namespace fw::win32 {
namespace {

constexpr char CoverClassName[] = "MonitorCover";

// The window the covers are laid around, and the covers.
HWND Covered = nullptr;
std::vector<HWND> Covers;

// The saver's full-screen window: a top-level popup without a caption.
// The preview's window is a child of the host's and so never has covers.
bool IsSaversFullScreenPopup(HWND window) {
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
  return (style & WS_POPUP) && !(style & WS_CHILD) && !(style & WS_CAPTION) && !GetParent(window);
}

TRect VirtualScreen() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool IsMouseMessage(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return true;
    default:
      return false;
  }
}

bool IsKeyMessage(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
      return true;
    default:
      return false;
  }
}

// Input over a cover is input over the saver's window: the point moves
// from the cover's client coordinates into the window's (outside its
// client area, where the cover lies).
LRESULT CALLBACK CoverProcedure(HWND cover, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsMouseMessage(message)) {
    POINT point{SignedLowWord(static_cast<std::uintptr_t>(lParam)), SignedHighWord(static_cast<std::uintptr_t>(lParam))};
    if (Covered) {
      MapWindowPoints(cover, Covered, &point, 1);
      PostMessageA(Covered, message, wParam, static_cast<LPARAM>(MakeLParam(point.x, point.y)));
    }
    return 0;
  }
  if (IsKeyMessage(message)) {
    if (Covered) PostMessageA(Covered, message, wParam, lParam);
    return 0;
  }
  switch (message) {
    // A cover that took the activation would take it from the saver's
    // window, which ends the saver for another reason than the click.
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_SETCURSOR:
      SetCursor(nullptr);
      return TRUE;
    default:
      return DefWindowProcA(cover, message, wParam, lParam);
  }
}

bool RegisterCoverClass() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA record{};
  if (GetClassInfoA(instance, CoverClassName, &record)) return true;
  record.lpfnWndProc = CoverProcedure;
  record.hInstance = instance;
  record.hCursor = nullptr;
  record.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  record.lpszClassName = CoverClassName;
  return RegisterClassA(&record) != 0;
}

HWND MakeCover() {
  if (!RegisterCoverClass()) return nullptr;
  return CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, CoverClassName, "", WS_POPUP, 0, 0, 0, 0,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void RemoveCovers() {
  Covered = nullptr;
  // Emptied first: destroying a cover must not find itself in the list.
  for (const HWND cover : std::exchange(Covers, {})) DestroyWindow(cover);
}

// Covers over what the window leaves of the virtual screen, reusing the
// ones there are; shown without taking the activation.
void LayCoversAround(HWND window) {
  RECT area{};
  if (!GetWindowRect(window, &area)) return;
  Covered = window;
  const std::vector<TRect> places = PartsOutside(VirtualScreen(), {area.left, area.top, area.right, area.bottom});
  while (Covers.size() > places.size()) {
    DestroyWindow(Covers.back());
    Covers.pop_back();
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i == Covers.size()) {
      const HWND cover = MakeCover();
      if (!cover) return;
      Covers.push_back(cover);
    }
    const TRect& place = places[i];
    SetWindowPos(Covers[i], HWND_TOPMOST, place.left, place.top, static_cast<int>(place.Width()),
                 static_cast<int>(place.Height()), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Black at once, before the saver's first frame, and no paint of a
    // cover left waiting in the queue.
    UpdateWindow(Covers[i]);
  }
}

// A change of the window's place, size or visibility; not one of its
// z-order or frame alone.
bool ChangesPlaceOrVisibility(const WINDOWPOS& change) {
  if (change.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) return true;
  return (change.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace

void FollowCoveredWindow(HWND window, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_WINDOWPOSCHANGED:
      if (!ChangesPlaceOrVisibility(*reinterpret_cast<const WINDOWPOS*>(lParam))) return;
      if (IsWindowVisible(window) && IsSaversFullScreenPopup(window)) {
        LayCoversAround(window);
      } else if (window == Covered) {
        RemoveCovers();
      }
      return;
    case WM_DISPLAYCHANGE:
      if (window == Covered) LayCoversAround(window);
      return;
    case WM_NCDESTROY:
      if (window == Covered) RemoveCovers();
      return;
    default:
      return;
  }
}

std::vector<HWND> CoverWindows() { return Covers; }

}  // namespace fw::win32
