// Windows of the headless platform: its part of the window life cycle
// (window_rules/window_life.h says the sequences), activation, default
// processing and the dialog windows, delivered synchronously to the bound
// object as SendMessage would.
//
// Where Windows leaves room, or where this platform keeps things simple:
// - No frame is modelled: the client area is the whole window rectangle.
//   A child window's position is taken in screen coordinates too.
// - CW_USEDEFAULT gives the position (0, 0); as a size it gives 0 x 0 for
//   popup and child windows and three quarters of the desktop for
//   overlapped windows. WindowInfo::Style stays the style as created.
// - A top-level window shown with an activating command becomes the
//   active window: the previously active one gets WM_ACTIVATE(WA_INACTIVE),
//   the new one WM_ACTIVATEAPP(1) when no window was active, then
//   WM_ACTIVATE(WA_ACTIVE). Hiding or destroying the active window only
//   leaves no window active; no deactivation message is sent.
// - SetWindowPosition sends WM_MOVE and WM_SIZE only for what changed, as
//   Windows does. WM_WINDOWPOSCHANGED is not sent; other z-order requests than the top and activation by
//   SetWindowPos are ignored.
// - Default processing (DefWindowProc, window_rules/default_processing.h)
//   logs every message that reaches it first; a dialog window's goes to
//   its dialog manager's handler.
#include <cstdint>

#include "framework/backend.h"
#include "framework/window_rules/rule_window_ops.h"
#include "framework/headless/platform_state.h"
#include "framework/names.h"

namespace fw::headless::detail {

namespace {

const WindowHandle DesktopHandle = reinterpret_cast<WindowHandle>(std::uintptr_t{0x10000});

void Activate(WindowHandle window) {
  const WindowHandle previous = State().ActiveWindow;
  if (previous == window) return;
  if (WindowRecord* record = FindLiveRecord(window)) window_rules::RaiseToTop(*record);
  State().ActiveWindow = window;
  if (previous) {
    SendToWindow(previous, Wm::Activate, Wa::Inactive, reinterpret_cast<LParam>(window));
  } else {
    SendToWindow(window, Wm::ActivateApp, 1, 0);
  }
  SendToWindow(window, Wm::Activate, Wa::Active, reinterpret_cast<LParam>(previous));
}

void LeaveActive(WindowHandle window) {
  if (State().ActiveWindow == window) State().ActiveWindow = nullptr;
}

class HeadlessWindows final : public window_rules::NativeWindows {
 public:
  window_rules::WindowRecord* FindLive(WindowHandle window) override { return FindLiveRecord(window); }

  std::vector<window_rules::WindowRecord*> LiveWindows() override { return State().Windows.LiveRecords(); }
  WindowHandle Desktop() override { return DesktopHandle; }
  TRect DesktopRect() override { return {0, 0, State().DesktopWidth, State().DesktopHeight}; }

  window_rules::WindowRecord& AddRecord() override {
    auto record = std::make_unique<WindowRecord>();
    record->Handle = NewWindowHandle();
    WindowRecord& added = State().Windows.Add(std::move(record));
    window_rules::RaiseToTop(added);
    return added;
  }

  // CW_USEDEFAULT gives the position (0, 0); as a size 0 x 0 for popup and
  // child windows and three quarters of the desktop for overlapped ones.
  TRect InitialRect(const TWindowAttr& attr) override {
    const PlatformState& state = State();
    const bool overlapped = (attr.Style & (Ws::Popup | Ws::Child)) == 0;
    const std::int32_t x = attr.X == UseDefault ? 0 : attr.X;
    const std::int32_t y = attr.Y == UseDefault ? 0 : attr.Y;
    const std::int32_t defaultWidth = overlapped ? state.DesktopWidth / 4 * 3 : 0;
    const std::int32_t defaultHeight = overlapped ? state.DesktopHeight / 4 * 3 : 0;
    const std::int32_t width = attr.W == UseDefault ? defaultWidth : attr.W;
    const std::int32_t height = attr.H == UseDefault ? defaultHeight : attr.H;
    return window_rules::RectAt(x, y, width, height);
  }

  void MakeNative(window_rules::WindowRecord& record, TWindow&, InstanceHandle instance) override {
    static_cast<WindowRecord&>(record).Instance = instance;
  }

  void Map(window_rules::WindowRecord& record) override { window_rules::RaiseToTop(record); }
  void Unmap(window_rules::WindowRecord& record) override { LeaveActive(record.Handle); }
  void Activate(WindowHandle window) override { detail::Activate(window); }

  bool Place(window_rules::WindowRecord&, const TRect&, bool) override { return true; }

  void DestructionBegins(window_rules::WindowRecord& record) override { LeaveActive(record.Handle); }

  void Retire(window_rules::WindowRecord& record) override {
    LeaveActive(record.Handle);
    State().Queue.Forget(record.Handle);
  }

  void Invalidated() override { NoteActivity(); }
};

}  // namespace

window_rules::NativeWindows& Native() {
  static HeadlessWindows native;
  return native;
}

void ValidateWindow(WindowRecord& record) { record.Region.Clear(); }

void ValidateHandle(WindowHandle window) {
  if (WindowRecord* record = FindLiveRecord(window)) ValidateWindow(*record);
}

LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  return window_rules::Send(Native(), window, message, wParam, lParam);
}

bool IsLiveWindow(WindowHandle window) { return FindLiveRecord(window) != nullptr; }

bool SetWindowTitle(WindowHandle window, const std::string& title) {
  WindowRecord* record = FindLiveRecord(window);
  if (!record) return false;
  record->Title = title;
  return true;
}

TWindow* BoundObject(WindowHandle window) {
  WindowRecord* record = FindLiveRecord(window);
  return record ? record->Object : nullptr;
}

WindowHandle CreateDialogWindow(const DialogWindowRequest& request) {
  auto& record = static_cast<WindowRecord&>(Native().AddRecord());
  record.ClassName = DialogClassName;
  record.Title = request.Title;
  record.Style = request.Style;
  record.ExStyle = request.ExStyle;
  record.Rect = request.Rect;
  record.Owner = request.Owner;
  record.IsDialog = true;
  record.DialogDefault = request.Default;
  record.Object = request.Object;
  if (request.Object) WindowBinding::Bind(*request.Object, record.Handle);
  return record.Handle;
}

void ResetWindows() {
  PlatformState& state = State();
  state.Windows.Clear();
  state.Classes.Clear();
  state.ActiveWindow = nullptr;
}

}  // namespace fw::headless::detail

namespace fw::headless::detail {
namespace {

struct HeadlessWindowParts {
  static window_rules::NativeWindows& Native() { return detail::Native(); }
  static window_rules::WindowClasses& Classes() { return State().Classes; }
};

using Rules = window_rules::RuleWindowOps<HeadlessWindowParts>;

LResult DefaultWindowProcessing(const TMessage& msg) {
  State().DefaultLog.push_back(msg);
  WindowRecord* record = FindLiveRecord(msg.Window);
  if (record && record->IsDialog) {
    const DefaultHandler handler = record->DialogDefault;
    const LResult result = handler ? handler(msg) : 0;
    if (msg.Message == Wm::Paint) {
      if (WindowRecord* stillThere = FindLiveRecord(msg.Window)) ValidateWindow(*stillThere);
    }
    return result;
  }
  return Rules::DefaultWindowProcessing(msg);
}

bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                       std::uint32_t flags) {
  State().WindowPositionLog.push_back({window, insertAfter, x, y, width, height, flags});
  return Rules::SetWindowPosition(window, insertAfter, x, y, width, height, flags);
}

// The dialog windows this platform makes stand for the system's dialog
// class; the topmost of that title is found.
WindowHandle FindWindowByAtom(std::uint16_t classAtom, const char* title) {
  if (classAtom != DialogClassAtom) return nullptr;
  const WindowRecord* found = nullptr;
  for (const auto& record : State().Windows) {
    if (record->Destroyed || !record->IsDialog || (record->Style & Ws::Child)) continue;
    if (title && !SameNameIgnoringCase(record->Title, title)) continue;
    if (!found || record->ZOrder > found->ZOrder) found = record.get();
  }
  return found ? found->Handle : nullptr;
}

constexpr backend::WindowOps HeadlessWindowOps() {
  backend::WindowOps ops = Rules::Table();
  ops.DefaultWindowProcessing = DefaultWindowProcessing;
  ops.SetWindowPosition = SetWindowPosition;
  ops.FindWindowByAtom = FindWindowByAtom;
  return ops;
}

}  // namespace

const backend::WindowOps WindowOps = HeadlessWindowOps();

}  // namespace fw::headless::detail

namespace fw::headless {

using namespace fw::headless::detail;

const TWindowClass* RegisteredClass(const std::string& className) {
  return State().Classes.FindAnyInstance(className);
}

WindowHandle CreateTopLevelDialogWindow(const char* title) {
  DialogWindowRequest request;
  request.Title = title ? title : "";
  request.Rect = {0, 0, State().DesktopWidth, State().DesktopHeight};
  return CreateDialogWindow(request);
}

}  // namespace fw::headless
