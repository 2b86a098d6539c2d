// Windows on the X server: the x11 backend's part of the window life
// cycle (window_rules/window_life.h) and the default processing.
//
// A top-level popup (the saver's window) is override-redirect: no window
// manager frames, moves or stacks it, so it stays above every managed
// window, panels included, as a screen saver must. It holds keyboard and
// pointer while shown, and black covers lie over the rest of the screen
// (saver_placement.h). Other top-level windows are ordinary managed ones.
// A top-level window's place is in the framework's screen coordinates,
// which put the primary monitor's corner at the origin (desktop_place.h).

#include <time.h>

#include <algorithm>

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/program.h"
#include "framework/system.h"
#include "framework/linux/display_windows.h"
#include "framework/window_rules/rule_window_ops.h"
#include "framework/x11/desktop_place.h"
#include "framework/x11/display.h"
#include "framework/x11/host_window.h"
#include "framework/x11/input_grab.h"
#include "framework/x11/message_queue.h"
#include "framework/x11/saver_placement.h"
#include "framework/x11/saver_presence.h"
#include "framework/x11/stay_on_top.h"
#include "framework/x11/visual_format.h"
#include "framework/x11/window_extent.h"
#include "framework/x11/window_pixels.h"
#include "framework/x11/window_registry.h"
#include "framework/x11/xlib.h"

namespace fw::x11 {
namespace {

using linux_saver::IsFullScreenSurface;

window_rules::WindowClasses& Classes() {
  static auto* classes = new window_rules::WindowClasses;
  return *classes;
}

constexpr long WindowEvents = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask |
                              ButtonPressMask | ButtonReleaseMask | PointerMotionMask | FocusChangeMask;

void SetTitle(::Window xid, const std::string& title) {
  Display* display = Connection();
  XStoreName(display, xid, title.c_str());
  XChangeProperty(display, xid, InternAtom("_NET_WM_NAME"), InternAtom("UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
  XClassHint hint{const_cast<char*>(ProgramName()), const_cast<char*>(SaverProgramFacts().ClassName)};
  XSetClassHint(display, xid, &hint);
  Atom deleteWindow = InternAtom("WM_DELETE_WINDOW");
  XSetWMProtocols(display, xid, &deleteWindow, 1);
}

::Window MakeXWindow(const WindowRecord& record) {
  Display* display = Connection();
  ::Window parent = Root();
  TRect place = ToRoot(record.Rect);
  if (!record.TopLevel()) {
    if (const WindowRecord* owner = FindLiveRecord(record.Owner)) parent = owner->Xid;
    place = record.Rect;
  }
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;  // the class brush erases nothing
  attributes.event_mask = WindowEvents;
  attributes.override_redirect = IsFullScreenSurface(record) ? True : False;
  attributes.bit_gravity = NorthWestGravity;
  return XCreateWindow(display, parent, place.left, place.top, XExtent(place.Width()), XExtent(place.Height()), 0,
                       CopyFromParent, InputOutput, CopyFromParent,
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

WindowRecord& Of(window_rules::WindowRecord& record) { return static_cast<WindowRecord&>(record); }

class XWindows final : public window_rules::NativeWindows {
 public:
  window_rules::WindowRecord* FindLive(WindowHandle window) override { return FindLiveRecord(window); }

  std::vector<window_rules::WindowRecord*> LiveWindows() override { return Windows().LiveRecords(); }
  WindowHandle Desktop() override { return DesktopHandle(); }
  TRect DesktopRect() override { return x11::DesktopRect(); }

  window_rules::WindowRecord& AddRecord() override { return window_rules::AddRecordTo(Windows()); }
  TRect InitialRect(const TWindowAttr& attr) override { return window_rules::DefaultPlacement(attr, DesktopRect()); }

  void MakeNative(window_rules::WindowRecord& base, TWindow& window, InstanceHandle) override {
    WindowRecord& record = Of(base);
    if (IsFullScreenSurface(record) && HostWindow() && !HostWindowTaken()) {
      AdoptHostWindow(record);
      LeaveUnlessPictureCanShow(record.Xid);
      return;
    }
    if (IsFullScreenSurface(record)) LeaveUnlessPictureCanShow(Root());
    record.Xid = MakeXWindow(record);
    if (IsFullScreenSurface(record)) ClaimSaverPresenceOrLeave(record.Xid);
    SetTitle(record.Xid, window.GetTitle());
    ApplyCursor(record);
  }

  void Map(window_rules::WindowRecord& base) override {
    WindowRecord& record = Of(base);
    if (!record.Foreign) {
      if (IsFullScreenSurface(record)) CoverTheRest(record);
      XMapRaised(Connection(), record.Xid);
      AwaitMapped(record.Xid);
      if (IsFullScreenSurface(record)) {
        TakeInput(record);
        StayOnTop(record.Xid);
      }
    }
    XFlush(Connection());
  }

  void Unmap(window_rules::WindowRecord& base) override {
    WindowRecord& record = Of(base);
    GiveBackInput(record);
    StopStayingOnTop(record.Xid);
    UncoverTheRest(record);
    if (!record.Foreign) XUnmapWindow(Connection(), record.Xid);
    XFlush(Connection());
  }

  // A host's window keeps the place and size its host gives it.
  bool Place(window_rules::WindowRecord& base, const TRect& rect, bool raise) override {
    WindowRecord& record = Of(base);
    if (record.Foreign) return false;
    const TRect place = record.TopLevel() ? ToRoot(rect) : rect;
    XMoveResizeWindow(Connection(), record.Xid, place.left, place.top, XExtent(place.Width()), XExtent(place.Height()));
    if (raise) XRaiseWindow(Connection(), record.Xid);
    XFlush(Connection());
    return true;
  }

  void DestructionBegins(window_rules::WindowRecord& base) override { GiveBackInput(Of(base)); }

  bool Drawable(const window_rules::WindowRecord& base) override {
    return !static_cast<const WindowRecord&>(base).HiddenByHost;
  }

  void Retire(window_rules::WindowRecord& base) override {
    WindowRecord& record = Of(base);
    GiveBackInput(record);
    UncoverTheRest(record);
    if (!record.Foreign && record.Xid && IsConnected()) {
      XDestroyWindow(Connection(), record.Xid);
      XFlush(Connection());
    }
    if (record.Foreign) LeaveHostWindow(record.Xid);
    StopStayingOnTop(record.Xid);
    record.Canvas.Reset();
    ForgetWindowPixels(record.Xid);
    ForgetQueuedMessages(record.Handle);
  }
};

// The window operations are the rules' over this backend's table.
struct RuleParts {
  static window_rules::NativeWindows& Native() { return x11::Native(); }
  static window_rules::WindowClasses& Classes() { return x11::Classes(); }
};
using Rules = window_rules::RuleWindowOps<RuleParts>;

}  // namespace

window_rules::WindowTable<WindowRecord>& Windows() {
  static auto* windows = new window_rules::WindowTable<WindowRecord>;
  return *windows;
}

window_rules::NativeWindows& Native() {
  static auto* native = new XWindows;
  return *native;
}

WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord() = default;

WindowRecord* FindLiveRecord(WindowHandle window) { return Windows().FindLive(window); }

WindowRecord* FindLiveRecordOf(::Window xid) {
  for (const auto& record : Windows()) {
    if (record->Xid == xid && !record->Destroyed) return record.get();
  }
  return nullptr;
}

WindowHandle DesktopHandle() { return linux_saver::DisplayDesktopHandle(); }

LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  return Rules::SendToWindow(window, message, wParam, lParam);
}

void NoteDestroyedByServer(WindowRecord& record) {
  record.Xid = 0;  // nothing left to destroy or draw into
  backend::DestroyWindowHandle(record.Handle);
}

}  // namespace fw::x11

namespace fw::x11 {

const backend::WindowOps WindowOps = Rules::Table();

}  // namespace fw::x11
