// Window classes, window creation and destruction, and the window
// procedure that hands every message to the framework object.
#include "framework/win32/monitor_covers.h"
#include "framework/win32/preview.h"
#include "framework/win32/win32_api.h"
#include "framework/win32/window_binding.h"

namespace fw::win32 {
namespace {

// The object whose window CreateWindowEx is making: the first message for
// a handle that nothing is bound to yet belongs to it (for a top-level
// window that is WM_GETMINMAXINFO, which comes even before WM_NCCREATE).
TWindow* WindowBeingCreated = nullptr;

LRESULT CALLBACK WindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  TWindow* window = BoundWindow(handle);
  if (!window && WindowBeingCreated) {
    window = WindowBeingCreated;
    WindowBeingCreated = nullptr;
    BindWindow(handle, *window, win32::WindowKind::Ordinary);
  }
  if (!window || win32::IsInputKeptFromPreview(handle, message)) return DefWindowProcA(handle, message, wParam, lParam);
  const LRESULT result = win32::DeliverMessage(*window, handle, message, wParam, lParam).Result;
  win32::FollowCoveredWindow(handle, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    win32::UnbindWindow(handle);
    win32::ForgetPreviewWindow(handle);
  }
  return result;
}

HICON ClassIconHandle(ClassIcon icon) {
  return icon == ClassIcon::Application ? LoadIconA(nullptr, IDI_APPLICATION) : nullptr;
}

HCURSOR ClassCursorHandle(ClassCursor cursor) {
  return cursor == ClassCursor::Arrow ? LoadCursorA(nullptr, IDC_ARROW) : nullptr;
}

bool IsClassRegistered(const std::string& className, InstanceHandle instance) {
  WNDCLASSA record{};
  return GetClassInfoA(ClassInstance(instance), className.c_str(), &record) != 0;
}

bool RegisterWindowClass(const TWindowClass& windowClass) {
  WNDCLASSA record{};
  record.style = windowClass.Style;
  record.lpfnWndProc = WindowProcedure;
  record.cbClsExtra = 0;
  record.cbWndExtra = 0;
  record.hInstance = ClassInstance(windowClass.Instance);
  record.hIcon = ClassIconHandle(windowClass.Icon);
  record.hCursor = ClassCursorHandle(windowClass.Cursor);
  record.hbrBackground = static_cast<HBRUSH>(win32::ToGdiObject(windowClass.Background));
  record.lpszMenuName = nullptr;
  record.lpszClassName = windowClass.ClassName.c_str();
  return RegisterClassA(&record) != 0;
}

WindowHandle CreateWindowFor(TWindow& window, const std::string& className, InstanceHandle instance) {
  const TWindowAttr& attr = window.Attr;
  const TWindow* parent = window.GetParent();
  win32::TWindowPlace place{parent ? ToHwnd(parent->GetHandle()) : nullptr, attr.Style};
  const bool inPreview = win32::TakePreviewPlace(place);
  // For a child window the menu argument is its id; a top-level window
  // has no menu.
  const HMENU menuOrId =
      (place.Style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(attr.Id)) : nullptr;

  TWindow* const outerCreation = WindowBeingCreated;
  WindowBeingCreated = &window;
  const HWND handle = CreateWindowExA(attr.ExStyle, className.c_str(), window.GetTitle().c_str(), place.Style, attr.X,
                                      attr.Y, attr.W, attr.H, place.Parent, menuOrId, ClassInstance(instance), nullptr);
  WindowBeingCreated = outerCreation;
  if (inPreview && handle) win32::NotePreviewWindow(handle);

  if (!handle && window.GetHandle()) win32::UnbindWindow(ToHwnd(window.GetHandle()));
  win32::RethrowPendingException();
  return FromHwnd(handle);
}

void DestroyWindowHandle(WindowHandle window) {
  // Also called from destructors: an exception from a handler stays
  // pending until the next dispatch.
  DestroyWindow(ToHwnd(window));
}

bool ShowWindowHandle(WindowHandle window, int showCommand) {
  // ShowWindow's result: whether the window was visible before.
  const bool wasVisible = ShowWindow(ToHwnd(window), showCommand) != 0;
  win32::RethrowPendingException();
  return wasVisible;
}

LResult DefaultWindowProcessing(const TMessage& msg) {
  const HWND handle = ToHwnd(msg.Window);
  win32::NoteDefaultReached(handle, msg.Message);
  // The dialog manager does a dialog's default processing itself, once
  // the dialog procedure has said the message was not handled.
  if (win32::IsDialogWindow(handle)) return 0;
  return DefWindowProcA(handle, msg.Message, msg.wParam, msg.lParam);
}

WindowHandle DesktopWindow() { return FromHwnd(win32::DesktopOrPreviewHost()); }

bool GetWindowRectangle(WindowHandle window, TRect& rect) {
  if (win32::PreviewHostRectangle(ToHwnd(window), rect)) return true;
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

}  // namespace

const backend::WindowOps WindowOps = {IsClassRegistered, RegisterWindowClass, CreateWindowFor,    DestroyWindowHandle,
                                      ShowWindowHandle,  DefaultWindowProcessing, DesktopWindow, GetWindowRectangle,
                                      SetWindowPosition, FindWindowByAtom};

}  // namespace fw::win32
