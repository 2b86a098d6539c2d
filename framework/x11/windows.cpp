// Windows on the X server: classes, creation with the messages a Windows
// window gets (WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE), destruction,
// showing, moving, and the default processing.
//
// A top-level popup (the saver's window) is override-redirect: no window
// manager frames, moves or stacks it, so it stays above every managed
// window, panels included, as a screen saver must. It holds keyboard and
// pointer while shown. Other top-level windows are ordinary managed ones.

#include <algorithm>
#include <cctype>

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/system.h"
#include "framework/window_rules/default_processing.h"
#include "framework/x11/display.h"
#include "framework/x11/host_window.h"
#include "framework/x11/input_grab.h"
#include "framework/x11/message_queue.h"
#include "framework/x11/saver_presence.h"
#include "framework/x11/stay_on_top.h"
#include "framework/x11/visual_format.h"
#include "framework/x11/window_pixels.h"
#include "framework/x11/window_registry.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

std::vector<TWindowClass>& Classes() {
  static auto* classes = new std::vector<TWindowClass>;
  return *classes;
}

bool SameClassName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const TWindowClass* FindClass(const std::string& name, InstanceHandle instance) {
  for (const TWindowClass& windowClass : Classes()) {
    if (windowClass.Instance == instance && SameClassName(windowClass.ClassName, name)) return &windowClass;
  }
  return nullptr;
}

constexpr long WindowEvents = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask |
                              ButtonPressMask | ButtonReleaseMask | PointerMotionMask | FocusChangeMask;

bool IsFullScreenSurface(const WindowRecord& record) {
  return record.TopLevel() && (record.Style & Ws::Popup) && !(record.Style & Ws::Caption);
}

// CW_USEDEFAULT places at the origin and sizes at a quarter of the screen.
TRect InitialRect(const TWindowAttr& attr) {
  const bool defaultPlace = attr.X == UseDefault;
  const bool defaultSize = attr.W == UseDefault;
  const std::int32_t x = defaultPlace ? 0 : attr.X;
  const std::int32_t y = defaultPlace || attr.Y == UseDefault ? 0 : attr.Y;
  const std::int32_t w = defaultSize ? ScreenWidth() / 2 : attr.W;
  const std::int32_t h = defaultSize || attr.H == UseDefault ? ScreenHeight() / 2 : attr.H;
  return {x, y, x + std::max(w, 0), y + std::max(h, 0)};
}

unsigned XExtent(std::int64_t length) { return static_cast<unsigned>(std::clamp<std::int64_t>(length, 1, 32767)); }

void SetTitle(::Window xid, const std::string& title) {
  Display* display = Connection();
  XStoreName(display, xid, title.c_str());
  XChangeProperty(display, xid, InternAtom("_NET_WM_NAME"), InternAtom("UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  XClassHint hint{const_cast<char*>("orvalie"), const_cast<char*>("Orvalie")};
  XSetClassHint(display, xid, &hint);
  Atom deleteWindow = InternAtom("WM_DELETE_WINDOW");
  XSetWMProtocols(display, xid, &deleteWindow, 1);
}

::Window MakeXWindow(const WindowRecord& record) {
  Display* display = Connection();
  ::Window parent = Root();
  if (!record.TopLevel()) {
    if (const WindowRecord* owner = FindLiveRecord(record.Owner)) parent = owner->Xid;
  }
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;  // the class brush erases nothing
  attributes.event_mask = WindowEvents;
  attributes.override_redirect = IsFullScreenSurface(record) ? True : False;
  attributes.bit_gravity = NorthWestGravity;
  return XCreateWindow(display, parent, record.Rect.left, record.Rect.top, XExtent(record.Rect.Width()),
                       XExtent(record.Rect.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                       CWBackPixmap | CWEventMask | CWOverrideRedirect | CWBitGravity, &attributes);
}

// Waits (briefly) until the server has mapped the window, so that it can
// be grabbed and focused.
void AwaitMapped(::Window xid) {
  Display* display = Connection();
  XWindowAttributes attributes{};
  for (int attempt = 0; attempt < 200; ++attempt) {
    XSync(display, False);
    if (XGetWindowAttributes(display, xid, &attributes) && attributes.map_state == IsViewable) return;
    const timespec pause{0, 5000000L};
    nanosleep(&pause, nullptr);
  }
}

bool HostWindowTaken() {
  return std::any_of(Windows().begin(), Windows().end(), [](const auto& record) { return record->Foreign; });
}

// The saver's window is the host's: the saver hears only what it needs
// to draw (exposure, size, destruction), never the host's input.
void AdoptHostWindow(WindowRecord& record) {
  record.Foreign = true;
  record.Xid = HostWindow();
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(Connection(), record.Xid, &attributes)) {
    record.Rect = {0, 0, attributes.width, attributes.height};
    record.HiddenByHost = attributes.map_state == IsUnmapped;
  }
  XSelectInput(Connection(), record.Xid, ExposureMask | StructureNotifyMask);
}

LParam SizeParam(const WindowRecord& record) {
  return MakeLParam(static_cast<std::int32_t>(record.Rect.Width()), static_cast<std::int32_t>(record.Rect.Height()));
}

LParam PlaceParam(const WindowRecord& record) { return MakeLParam(record.Rect.left, record.Rect.top); }

// The live windows a window owns or is the parent of, youngest first: they
// go before it.
std::vector<WindowHandle> OwnedBy(WindowHandle window) {
  std::vector<WindowHandle> owned;
  const auto& windows = Windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->Owner == window && !(*it)->Destroyed) owned.push_back((*it)->Handle);
  }
  return owned;
}

// What is left of a window once its last message is handled.
void Retire(WindowRecord& record) {
  GiveBackInput(record);
  if (!record.Foreign && record.Xid && IsConnected()) {
    XDestroyWindow(Connection(), record.Xid);
    XFlush(Connection());
  }
  if (record.Foreign) LeaveHostWindow(record.Xid);
  StopStayingOnTop(record.Xid);
  record.Destroyed = true;
  record.Visible = false;
  record.Object = nullptr;
  record.Canvas.reset();
  ForgetWindowPixels(record.Xid);
  Validate(record);
  ForgetQueuedMessages(record.Handle);
}

}  // namespace

std::vector<std::unique_ptr<WindowRecord>>& Windows() {
  static auto* windows = new std::vector<std::unique_ptr<WindowRecord>>;
  return *windows;
}

WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord() = default;

void WindowRecord::SurfaceRelease::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

WindowRecord* FindLiveRecord(WindowHandle window) {
  if (!window) return nullptr;
  for (const auto& record : Windows()) {
    if (record->Handle == window) return record->Destroyed ? nullptr : record.get();
  }
  return nullptr;
}

WindowRecord* FindLiveRecordOf(::Window xid) {
  for (const auto& record : Windows()) {
    if (record->Xid == xid && !record->Destroyed) return record.get();
  }
  return nullptr;
}

WindowRecord& AddRecord() {
  static std::uintptr_t next = 0x10;
  auto record = std::make_unique<WindowRecord>();
  record->Handle = reinterpret_cast<WindowHandle>(next);
  next += 0x10;
  Windows().push_back(std::move(record));
  return *Windows().back();
}

WindowHandle DesktopHandle() { return reinterpret_cast<WindowHandle>(std::uintptr_t{0x8}); }

LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  WindowRecord* record = FindLiveRecord(window);
  return record ? window_rules::Deliver(record->Object, {window, message, wParam, lParam, 0}) : 0;
}

void NoteGeometry(WindowRecord& record, const TRect& rect) {
  const TRect old = record.Rect;
  record.Rect = rect;
  const WindowHandle handle = record.Handle;
  if (rect.left != old.left || rect.top != old.top) SendToWindow(handle, Wm::Move, 0, PlaceParam(record));
  WindowRecord* still = FindLiveRecord(handle);
  if (still && (rect.Width() != old.Width() || rect.Height() != old.Height())) {
    if (still->Visible) AddInvalid(*still, nullptr, true);
    SendToWindow(handle, Wm::Size, SizeType::Restored, SizeParam(*still));
  }
}

void NoteDestroyedByServer(WindowRecord& record) {
  record.Xid = 0;  // nothing left to destroy or draw into
  backend::DestroyWindowHandle(record.Handle);
}

}  // namespace fw::x11

namespace fw::backend {

using namespace fw::x11;

bool IsClassRegistered(const std::string& className, InstanceHandle instance) {
  return FindClass(className, instance) != nullptr;
}

bool RegisterWindowClass(const TWindowClass& windowClass) {
  if (windowClass.ClassName.empty() || FindClass(windowClass.ClassName, windowClass.Instance)) return false;
  Classes().push_back(windowClass);
  return true;
}

WindowHandle CreateWindowFor(TWindow& window, const std::string& className, InstanceHandle instance) {
  if (!FindClass(className, instance)) return nullptr;
  WindowRecord& record = AddRecord();
  record.ClassName = className;
  record.Style = window.Attr.Style;
  record.Owner = window.GetParent() ? window.GetParent()->GetHandle() : nullptr;
  record.Rect = InitialRect(window.Attr);
  record.Object = &window;
  if (IsFullScreenSurface(record) && HostWindow() && !HostWindowTaken()) {
    AdoptHostWindow(record);
    LeaveUnlessPictureCanShow(record.Xid);
  } else {
    if (IsFullScreenSurface(record)) LeaveUnlessPictureCanShow(Root());
    record.Xid = MakeXWindow(record);
    if (IsFullScreenSurface(record)) ClaimSaverPresenceOrLeave(record.Xid);
    SetTitle(record.Xid, window.GetTitle());
    ApplyCursor(record);
  }
  const WindowHandle handle = record.Handle;
  WindowBinding::Bind(window, handle);

  if (SendToWindow(handle, Wm::NcCreate) == 0) {
    if (WindowRecord* refused = FindLiveRecord(handle)) {
      refused->BeingDestroyed = true;
      SendToWindow(handle, Wm::NcDestroy);
      if ((refused = FindLiveRecord(handle))) Retire(*refused);
    }
    return nullptr;
  }
  if (SendToWindow(handle, Wm::Create) == -1) {
    DestroyWindowHandle(handle);
    return nullptr;
  }
  for (const std::uint32_t message : {Wm::Size, Wm::Move}) {
    if (const WindowRecord* created = FindLiveRecord(handle)) {
      SendToWindow(handle, message, message == Wm::Size ? SizeType::Restored : 0,
                   message == Wm::Size ? SizeParam(*created) : PlaceParam(*created));
    }
  }
  if (FindLiveRecord(handle) && (window.Attr.Style & Ws::Visible)) ShowWindowHandle(handle, Sw::Show);
  return FindLiveRecord(handle) ? handle : nullptr;
}

void DestroyWindowHandle(WindowHandle window) {
  if (WindowRecord* record = FindLiveRecord(window); record && !record->BeingDestroyed) {
    record->BeingDestroyed = true;
  } else {
    return;
  }
  for (WindowHandle owned : OwnedBy(window)) DestroyWindowHandle(owned);
  if (WindowRecord* record = FindLiveRecord(window)) {
    GiveBackInput(*record);
    record->Visible = false;
    Validate(*record);
  }
  struct RetireAtEnd {
    WindowHandle Window;
    ~RetireAtEnd() {
      if (WindowRecord* last = FindLiveRecord(Window)) Retire(*last);
    }
  } retire{window};
  SendToWindow(window, Wm::Destroy);
  SendToWindow(window, Wm::NcDestroy);
}

bool ShowWindowHandle(WindowHandle window, int showCommand) {
  WindowRecord* record = FindLiveRecord(window);
  if (!record) return false;
  const bool wasVisible = record->Visible;
  const bool show = showCommand != Sw::Hide;
  if (show == wasVisible) return wasVisible;
  record->Visible = show;
  Display* display = Connection();
  if (show) {
    if (!record->Foreign) {
      XMapRaised(display, record->Xid);
      AwaitMapped(record->Xid);
    }
    if (IsFullScreenSurface(*record) && !record->Foreign) {
      TakeInput(*record);
      StayOnTop(record->Xid);
    }
    AddInvalid(*record, nullptr, true);
  } else {
    GiveBackInput(*record);
    StopStayingOnTop(record->Xid);
    if (!record->Foreign) XUnmapWindow(display, record->Xid);
    Validate(*record);
  }
  XFlush(display);
  SendToWindow(window, Wm::ShowWindow, show ? 1 : 0, 0);
  return wasVisible;
}

LResult DefaultWindowProcessing(const TMessage& msg) {
  static constexpr window_rules::WindowActions Actions{DestroyWindowHandle, SendToWindow, ValidateHandle};
  return window_rules::DefaultProcessing(msg, Actions);
}

}  // namespace fw::backend

namespace fw {

using namespace fw::x11;

WindowHandle DesktopWindow() { return DesktopHandle(); }

bool GetWindowRectangle(WindowHandle window, TRect& rect) {
  if (window == DesktopHandle()) {
    rect = {0, 0, ScreenWidth(), ScreenHeight()};
    return true;
  }
  const WindowRecord* record = FindLiveRecord(window);
  if (!record) return false;
  rect = record->Rect;
  return true;
}

bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                       std::uint32_t flags) {
  WindowRecord* record = FindLiveRecord(window);
  if (!record) return false;
  const TRect old = record->Rect;
  const std::int32_t left = (flags & Swp::NoMove) ? old.left : x;
  const std::int32_t top = (flags & Swp::NoMove) ? old.top : y;
  const std::int64_t newWidth = (flags & Swp::NoSize) ? old.Width() : std::max(width, 0);
  const std::int64_t newHeight = (flags & Swp::NoSize) ? old.Height() : std::max(height, 0);
  const TRect wanted{left, top, static_cast<std::int32_t>(left + newWidth), static_cast<std::int32_t>(top + newHeight)};
  // A host's window keeps the place and size its host gives it.
  if (!record->Foreign) {
    XMoveResizeWindow(Connection(), record->Xid, left, top, XExtent(newWidth), XExtent(newHeight));
    if (!(flags & Swp::NoZOrder) && insertAfter == nullptr) XRaiseWindow(Connection(), record->Xid);
    XFlush(Connection());
    NoteGeometry(*record, wanted);
  }
  return true;
}

// X has no dialog-class window titled "Desktop" to own the settings
// dialog: it runs unowned, as on a Windows desktop without one.
WindowHandle FindWindowByAtom(std::uint16_t classAtom, const char* title) {
  (void)classAtom;
  (void)title;
  return nullptr;
}

}  // namespace fw
