// Windows over the Wayland outputs: the backend's part of the window life
// cycle (window_rules/window_life.h). The desktop is the primary output
// (its size, at the origin of the saver window's coordinates); a
// full-screen popup shown gets a surface over every output.
#include "framework/wayland/windows.h"

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/system.h"
#include "framework/wayland/message_queue.h"
#include "framework/wayland/session.h"
#include "framework/window_rules/default_processing.h"

namespace fw::wayland {
namespace {

constexpr window_rules::PositionMessages PositionMessages = window_rules::PositionMessages::OnChange;

window_rules::WindowClasses& Classes() {
  static auto* classes = new window_rules::WindowClasses;
  return *classes;
}

bool IsFullScreenSurface(const window_rules::WindowRecord& record) {
  return record.TopLevel() && (record.Style & Ws::Popup) && !(record.Style & Ws::Caption);
}

WindowRecord& Of(window_rules::WindowRecord& record) { return static_cast<WindowRecord&>(record); }

WindowHandle DesktopHandle() { return reinterpret_cast<WindowHandle>(std::uintptr_t{0x8}); }

class WaylandWindows final : public window_rules::NativeWindows {
 public:
  window_rules::WindowRecord* FindLive(WindowHandle window) override { return FindLiveRecord(window); }
  std::vector<window_rules::WindowRecord*> LiveWindows() override { return Windows().LiveRecords(); }
  WindowHandle Desktop() override { return DesktopHandle(); }
  TRect DesktopRect() override { return wayland::DesktopRect(); }

  window_rules::WindowRecord& AddRecord() override {
    static std::uintptr_t next = 0x10;
    auto record = std::make_unique<WindowRecord>();
    record->Handle = reinterpret_cast<WindowHandle>(next);
    next += 0x10;
    return Windows().Add(std::move(record));
  }

  // CW_USEDEFAULT places at the origin and sizes at a quarter of the desktop.
  TRect InitialRect(const TWindowAttr& attr) override {
    const TRect desktop = wayland::DesktopRect();
    const bool defaultPlace = attr.X == UseDefault;
    const bool defaultSize = attr.W == UseDefault;
    const std::int32_t x = defaultPlace ? 0 : attr.X;
    const std::int32_t y = defaultPlace || attr.Y == UseDefault ? 0 : attr.Y;
    const auto w = defaultSize ? static_cast<std::int32_t>(desktop.Width() / 2) : attr.W;
    const auto h = defaultSize || attr.H == UseDefault ? static_cast<std::int32_t>(desktop.Height() / 2) : attr.H;
    return window_rules::RectAt(x, y, w, h);
  }

  // Surfaces come when the window is shown.
  void MakeNative(window_rules::WindowRecord&, TWindow&, InstanceHandle) override {}

  void Map(window_rules::WindowRecord& base) override {
    WindowRecord& record = Of(base);
    if (!IsFullScreenSurface(record) || record.OnOutputs) return;
    record.OnOutputs = true;
    ShowSurfaces(record.Handle);
  }

  void Unmap(window_rules::WindowRecord& base) override { TakeOffOutputs(Of(base)); }

  // The saver's window lies where the outputs are; others keep any place.
  bool Place(window_rules::WindowRecord&, const TRect&, bool) override { return true; }

  void DestructionBegins(window_rules::WindowRecord& base) override { TakeOffOutputs(Of(base)); }

  void Retire(window_rules::WindowRecord& base) override {
    WindowRecord& record = Of(base);
    TakeOffOutputs(record);
    record.Picture.reset();
    ForgetQueuedMessages(record.Handle);
  }

 private:
  static void TakeOffOutputs(WindowRecord& record) {
    if (!record.OnOutputs) return;
    record.OnOutputs = false;
    HideSurfaces();
  }
};

}  // namespace

window_rules::WindowTable<WindowRecord>& Windows() {
  static auto* windows = new window_rules::WindowTable<WindowRecord>;
  return *windows;
}

WindowRecord* FindLiveRecord(WindowHandle window) { return Windows().FindLive(window); }

window_rules::NativeWindows& Native() {
  static auto* native = new WaylandWindows;
  return *native;
}

LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  return window_rules::Send(Native(), window, message, wParam, lParam);
}

void NoteDesktopChanged() {
  const TRect desktop = wayland::DesktopRect();
  for (const auto& record : Windows()) {
    if (record->Destroyed || !record->OnOutputs) continue;
    if (record->Rect != desktop) window_rules::NoteNewRect(Native(), *record, desktop);
    window_rules::InvalidateWholeClient(Native(), *record, false);
  }
}

}  // namespace fw::wayland

namespace fw::backend {

using namespace fw::wayland;

bool IsClassRegistered(const std::string& className, InstanceHandle instance) {
  return Classes().Find(className, instance) != nullptr;
}

bool RegisterWindowClass(const TWindowClass& windowClass) { return Classes().Register(windowClass); }

WindowHandle CreateWindowFor(TWindow& window, const std::string& className, InstanceHandle instance) {
  return window_rules::Create(Native(), Classes(), window, className, instance);
}

void DestroyWindowHandle(WindowHandle window) { window_rules::Destroy(Native(), window); }

bool ShowWindowHandle(WindowHandle window, int showCommand) {
  return window_rules::Show(Native(), window, showCommand);
}

LResult DefaultWindowProcessing(const TMessage& msg) {
  static constexpr window_rules::WindowActions Actions{DestroyWindowHandle, SendToWindow, ValidateHandle};
  return window_rules::DefaultProcessing(msg, Actions);
}

}  // namespace fw::backend

namespace fw {

using namespace fw::wayland;

WindowHandle DesktopWindow() { return DesktopHandle(); }

bool GetWindowRectangle(WindowHandle window, TRect& rect) { return window_rules::GetRect(Native(), window, rect); }

bool SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                       std::uint32_t flags) {
  return window_rules::SetPosition(Native(), window, insertAfter, x, y, width, height, flags, PositionMessages);
}

// No dialog-class window titled "Desktop" owns the settings dialog here:
// it runs unowned, as on a Windows desktop without one.
WindowHandle FindWindowByAtom(std::uint16_t classAtom, const char* title) {
  (void)classAtom;
  (void)title;
  return nullptr;
}

}  // namespace fw
