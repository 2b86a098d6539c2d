// Windows of the headless platform: classes, creation, showing, moving,
// destruction and default processing, delivered synchronously to the
// bound object as SendMessage would.
//
// Where Windows leaves room, or where this platform keeps things simple:
// - No frame is modelled: the client area is the whole window rectangle.
//   A child window's position is taken in screen coordinates too.
// - CW_USEDEFAULT gives the position (0, 0); as a size it gives 0 x 0 for
//   popup and child windows and three quarters of the desktop for
//   overlapped windows. Negative sizes count as 0.
// - Creation sends WM_NCCREATE, WM_CREATE, WM_SIZE (SIZE_RESTORED, client
//   size) and WM_MOVE (client origin), in that order. WM_NCCREATE giving 0
//   fails the creation with WM_NCDESTROY; WM_CREATE giving -1 fails it with
//   WM_DESTROY and WM_NCDESTROY. WS_VISIBLE shows the window afterwards as
//   ShowWindow(SW_SHOW) does. WindowInfo::Style stays the style as created.
// - ShowWindowHandle sends WM_SHOWWINDOW when the visibility changes. A
//   top-level window shown with an activating command becomes the active
//   window: the previously active one gets WM_ACTIVATE(WA_INACTIVE), the
//   new one WM_ACTIVATEAPP(1) when no window was active, then
//   WM_ACTIVATE(WA_ACTIVE). Hiding or destroying the active window only
//   leaves no window active; no deactivation message is sent.
// - Showing a window makes its whole client area invalid (erase set);
//   hidden windows collect no invalid region.
// - SetWindowPosition sends WM_MOVE unless SWP_NOMOVE and WM_SIZE unless
//   SWP_NOSIZE, whether or not the values changed (as DefWindowProc does for
//   WM_WINDOWPOSCHANGED, which itself is not sent). A size change of a
//   visible window invalidates its whole client area. Without
//   SWP_NOZORDER and with no insert-after window the window goes to the
//   top; other z-order requests and activation by SetWindowPos are ignored.
// - DestroyWindowHandle destroys the windows the window owns first, then
//   sends WM_DESTROY and WM_NCDESTROY; its queued messages and invalid
//   region go with it.
// - Default processing (DefWindowProc): WM_NCCREATE gives 1, WM_CLOSE
//   destroys the window, WM_SYSCOMMAND SC_CLOSE sends WM_CLOSE (as
//   DefWindowProc does: sent, not posted), WM_PAINT validates; every other
//   message gives 0. Every message that reaches it is logged first.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "framework/backend.h"
#include "framework/window_rules/default_processing.h"
#include "framework/headless/platform_state.h"
#include "framework/system.h"

namespace fw::headless::detail {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const WindowHandle DesktopHandle = reinterpret_cast<WindowHandle>(std::uintptr_t{0x10000});

std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// A rectangle at (x, y) of the given size, its far edges kept within 32 bits.
TRect RectAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  return {x, y, ClampToInt32(std::int64_t{x} + width), ClampToInt32(std::int64_t{y} + height)};
}

TRect InitialRect(const TWindowAttr& attr) {
  const PlatformState& state = State();
  const bool overlapped = (attr.Style & (Ws::Popup | Ws::Child)) == 0;
  const std::int32_t x = attr.X == UseDefault ? 0 : attr.X;
  const std::int32_t y = attr.Y == UseDefault ? 0 : attr.Y;
  const std::int32_t defaultWidth = overlapped ? state.DesktopWidth / 4 * 3 : 0;
  const std::int32_t defaultHeight = overlapped ? state.DesktopHeight / 4 * 3 : 0;
  const std::int32_t width = attr.W == UseDefault ? defaultWidth : attr.W;
  const std::int32_t height = attr.H == UseDefault ? defaultHeight : attr.H;
  return RectAt(x, y, width, height);
}

LParam ClientSizeParam(const WindowRecord& record) {
  const TRect client = ClientRect(record);
  return MakeLParam(client.right, client.bottom);
}

LParam ClientOriginParam(const WindowRecord& record) {
  return MakeLParam(record.Info.Rect.left, record.Info.Rect.top);
}

WindowRecord& AddRecord(WindowInfo info) {
  auto record = std::make_unique<WindowRecord>();
  info.Handle = NewWindowHandle();
  record->Info = std::move(info);
  WindowRecord& added = *record;
  State().Windows.push_back(std::move(record));
  BringToTop(added);
  return added;
}

void Bind(WindowRecord& record, TWindow* object) {
  record.Object = object;
  if (object) WindowBinding::Bind(*object, record.Info.Handle);
}

void RemoveQueuedMessagesOf(WindowHandle window) {
  State().Queue.Forget(window);
}

// The end of a window, also when a handler of its last messages threw.
void MarkDestroyed(WindowHandle window) {
  WindowRecord* record = FindRecord(window);
  if (!record) return;
  record->Info.Destroyed = true;
  record->Info.Visible = false;
  record->Object = nullptr;
  record->BeingDestroyed = false;
  ValidateWindow(*record);
  if (State().ActiveWindow == window) State().ActiveWindow = nullptr;
  RemoveQueuedMessagesOf(window);
}

struct DestructionGuard {
  WindowHandle Window;
  ~DestructionGuard() { MarkDestroyed(Window); }
};

bool ActivatingShowCommand(int showCommand) {
  // SW_HIDE, SW_SHOWNOACTIVATE, SW_MINIMIZE, SW_SHOWMINNOACTIVE, SW_SHOWNA.
  return showCommand != 0 && showCommand != 4 && showCommand != 6 && showCommand != 7 && showCommand != 8;
}

void Activate(WindowHandle window) {
  const WindowHandle previous = State().ActiveWindow;
  if (previous == window) return;
  if (WindowRecord* record = FindLiveRecord(window)) BringToTop(*record);
  State().ActiveWindow = window;
  if (previous) {
    SendToWindow(previous, Wm::Activate, Wa::Inactive, reinterpret_cast<LParam>(window));
  } else {
    SendToWindow(window, Wm::ActivateApp, 1, 0);
  }
  SendToWindow(window, Wm::Activate, Wa::Active, reinterpret_cast<LParam>(previous));
}

WindowHandle CreateFromRecord(WindowInfo info, TWindow* object, DefaultHandler dialogDefault) {
  WindowRecord& record = AddRecord(std::move(info));
  record.DialogDefault = std::move(dialogDefault);
  Bind(record, object);
  return record.Info.Handle;
}

}  // namespace

void BringToTop(WindowRecord& record) { record.ZOrder = State().NextZOrder++; }

void ValidateWindow(WindowRecord& record) { record.Region.Clear(); }

void ValidateHandle(WindowHandle window) {
  if (WindowRecord* record = FindLiveRecord(window)) ValidateWindow(*record);
}

void InvalidateWholeClient(WindowRecord& record, bool erase) {
  const TRect client = ClientRect(record);
  if (client.IsEmpty()) {
    ValidateWindow(record);  // nothing there to paint
    return;
  }
  const bool eraseAsked = record.Region.EraseRequested || erase;
  record.Region.Clear();
  record.Region.Add(nullptr, client, eraseAsked);
  NoteActivity();
}

LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  WindowRecord* record = FindLiveRecord(window);
  return record ? window_rules::Deliver(record->Object, {window, message, wParam, lParam, 0}) : 0;
}

bool IsLiveWindow(WindowHandle window) { return FindLiveRecord(window) != nullptr; }

bool SetWindowTitle(WindowHandle window, const std::string& title) {
  WindowRecord* record = FindLiveRecord(window);
  if (!record) return false;
  record->Info.Title = title;
  return true;
}

TWindow* BoundObject(WindowHandle window) {
  WindowRecord* record = FindLiveRecord(window);
  return record ? record->Object : nullptr;
}

WindowHandle CreateDialogWindow(const DialogWindowRequest& request) {
  headless::WindowInfo info;
  info.ClassName = DialogClassName;
  info.Title = request.Title;
  info.Style = request.Style;
  info.ExStyle = request.ExStyle;
  info.Rect = request.Rect;
  info.Owner = request.Owner;
  info.IsDialog = true;
  return CreateFromRecord(std::move(info), request.Object, request.Default);
}

const RegisteredWindowClass* FindClass(const std::string& className, InstanceHandle instance) {
  for (const auto& registered : State().Classes) {
    if (registered->Record.Instance == instance && SameName(registered->Record.ClassName, className)) {
      return registered.get();
    }
  }
  return nullptr;
}

void ResetWindows() {
  PlatformState& state = State();
  state.Windows.clear();
  state.Classes.clear();
  state.ActiveWindow = nullptr;
}

}  // namespace fw::headless::detail

namespace fw::backend {

using namespace fw::headless::detail;

bool IsClassRegistered(const std::string& className, InstanceHandle instance) {
  return FindClass(className, instance) != nullptr;
}

bool RegisterWindowClass(const TWindowClass& windowClass) {
  if (windowClass.ClassName.empty() || FindClass(windowClass.ClassName, windowClass.Instance)) return false;
  auto registered = std::make_unique<RegisteredWindowClass>();
  registered->Record = windowClass;
  State().Classes.push_back(std::move(registered));
  return true;
}

WindowHandle CreateWindowFor(TWindow& window, const std::string& className, InstanceHandle instance) {
  const RegisteredWindowClass* windowClass = FindClass(className, instance);
  if (!windowClass) return nullptr;

  headless::WindowInfo info;
  info.ClassName = windowClass->Record.ClassName;
  info.Title = window.GetTitle();
  info.Style = window.Attr.Style;
  info.ExStyle = window.Attr.ExStyle;
  info.Rect = InitialRect(window.Attr);
  info.Owner = window.GetParent() ? window.GetParent()->GetHandle() : nullptr;
  const WindowHandle handle = CreateFromRecord(std::move(info), &window, nullptr);
  FindRecord(handle)->Instance = instance;

  if (SendToWindow(handle, Wm::NcCreate) == 0) {
    if (WindowRecord* record = FindLiveRecord(handle)) record->BeingDestroyed = true;
    {
      DestructionGuard guard{handle};
      SendToWindow(handle, Wm::NcDestroy);
    }
    return nullptr;
  }
  if (SendToWindow(handle, Wm::Create) == -1) {
    DestroyWindowHandle(handle);
    return nullptr;
  }
  if (const WindowRecord* record = FindLiveRecord(handle)) {
    SendToWindow(handle, Wm::Size, SizeType::Restored, ClientSizeParam(*record));
  }
  if (const WindowRecord* record = FindLiveRecord(handle)) {
    SendToWindow(handle, Wm::Move, 0, ClientOriginParam(*record));
  }
  if (IsLiveWindow(handle) && (window.Attr.Style & Ws::Visible)) ShowWindowHandle(handle, Sw::Show);
  // A window that its own creation messages destroyed was not created.
  return IsLiveWindow(handle) ? handle : nullptr;
}

void DestroyWindowHandle(WindowHandle window) {
  WindowRecord* record = FindLiveRecord(window);
  if (!record || record->BeingDestroyed) return;
  record->BeingDestroyed = true;
  DestructionGuard guard{window};

  // Owned windows first, youngest first.
  std::vector<WindowHandle> owned;
  for (const auto& other : State().Windows) {
    if (other->Info.Owner == window && !other->Info.Destroyed) owned.push_back(other->Info.Handle);
  }
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) DestroyWindowHandle(*it);

  if (WindowRecord* self = FindLiveRecord(window)) {
    self->Info.Visible = false;
    ValidateWindow(*self);
    if (State().ActiveWindow == window) State().ActiveWindow = nullptr;
  }
  SendToWindow(window, Wm::Destroy);
  SendToWindow(window, Wm::NcDestroy);
}

bool ShowWindowHandle(WindowHandle window, int showCommand) {
  WindowRecord* record = FindLiveRecord(window);
  if (!record) return false;
  const bool wasVisible = record->Info.Visible;
  const bool show = showCommand != Sw::Hide;
  if (show != wasVisible) {
    record->Info.Visible = show;
    if (show) {
      BringToTop(*record);
      InvalidateWholeClient(*record, true);
    } else {
      ValidateWindow(*record);
      if (State().ActiveWindow == window) State().ActiveWindow = nullptr;
    }
    SendToWindow(window, Wm::ShowWindow, show ? 1 : 0, 0);
  }
  record = FindLiveRecord(window);
  if (show && record && record->Info.Visible && !(record->Info.Style & Ws::Child) &&
      ActivatingShowCommand(showCommand)) {
    Activate(window);
  }
  return wasVisible;
}

LResult DefaultWindowProcessing(const TMessage& msg) {
  State().DefaultLog.push_back(msg);
  WindowRecord* record = FindLiveRecord(msg.Window);
  if (record && record->Info.IsDialog) {
    const DefaultHandler handler = record->DialogDefault;
    const LResult result = handler ? handler(msg) : 0;
    if (msg.Message == Wm::Paint) {
      if (WindowRecord* stillThere = FindLiveRecord(msg.Window)) ValidateWindow(*stillThere);
    }
    return result;
  }
  static constexpr window_rules::WindowActions Actions{DestroyWindowHandle, SendToWindow, ValidateHandle};
  return window_rules::DefaultProcessing(msg, Actions);
}

}  // namespace fw::backend

namespace fw {

using namespace fw::headless::detail;

WindowHandle DesktopWindow() { return DesktopHandle; }

bool GetWindowRectangle(WindowHandle window, TRect& rect) {
  if (window == DesktopHandle) {
    rect = {0, 0, State().DesktopWidth, State().DesktopHeight};
    return true;
  }
  const WindowRecord* record = FindLiveRecord(window);
  if (!record) return false;
  rect = record->Info.Rect;
  return true;
}

bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                       std::uint32_t flags) {
  WindowRecord* record = FindLiveRecord(window);
  if (!record) return false;
  const TRect old = record->Info.Rect;
  const std::int32_t left = (flags & Swp::NoMove) ? old.left : x;
  const std::int32_t top = (flags & Swp::NoMove) ? old.top : y;
  const std::int32_t newWidth = (flags & Swp::NoSize) ? static_cast<std::int32_t>(old.Width()) : width;
  const std::int32_t newHeight = (flags & Swp::NoSize) ? static_cast<std::int32_t>(old.Height()) : height;
  record->Info.Rect = RectAt(left, top, newWidth, newHeight);
  if (!(flags & Swp::NoZOrder) && insertAfter == nullptr) BringToTop(*record);

  const bool sizeChanged = record->Info.Rect.Width() != old.Width() || record->Info.Rect.Height() != old.Height();
  // The whole new client area, which also drops what lay outside it.
  if (sizeChanged && record->Info.Visible) InvalidateWholeClient(*record, true);

  if (!(flags & Swp::NoMove)) SendToWindow(window, Wm::Move, 0, ClientOriginParam(*record));
  if (!(flags & Swp::NoSize)) {
    if (const WindowRecord* current = FindLiveRecord(window)) {
      SendToWindow(window, Wm::Size, SizeType::Restored, ClientSizeParam(*current));
    }
  }
  return true;
}

WindowHandle FindWindowByAtom(std::uint16_t classAtom, const char* title) {
  if (classAtom != DialogClassAtom) return nullptr;
  const WindowRecord* found = nullptr;
  for (const auto& record : State().Windows) {
    const headless::WindowInfo& info = record->Info;
    if (info.Destroyed || !info.IsDialog || (info.Style & Ws::Child)) continue;
    if (title && !SameName(info.Title, title)) continue;
    if (!found || record->ZOrder > found->ZOrder) found = record.get();
  }
  return found ? found->Info.Handle : nullptr;
}

}  // namespace fw

namespace fw::headless {

using namespace fw::headless::detail;

const TWindowClass* RegisteredClass(const std::string& className) {
  for (const auto& registered : State().Classes) {
    if (SameName(registered->Record.ClassName, className)) return &registered->Record;
  }
  return nullptr;
}

WindowHandle CreateTopLevelDialogWindow(const char* title) {
  DialogWindowRequest request;
  request.Title = title ? title : "";
  request.Rect = {0, 0, State().DesktopWidth, State().DesktopHeight};
  return CreateDialogWindow(request);
}

}  // namespace fw::headless
