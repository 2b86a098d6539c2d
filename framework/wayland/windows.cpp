// Windows over the Wayland outputs: the backend's part of the window life
// cycle (window_rules/window_life.h). The desktop is the primary output
// (its size, at the origin of the saver window's coordinates); a
// full-screen popup shown gets a surface over every output.
#include "framework/wayland/windows.h"

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/system.h"
#include "framework/wayland/message_queue.h"
#include "framework/wayland/saver_presence.h"
#include "framework/wayland/session.h"
#include "framework/linux/display_windows.h"
#include "framework/window_rules/rule_window_ops.h"

namespace fw::wayland {
namespace {

window_rules::WindowClasses& Classes() {
  static auto* classes = new window_rules::WindowClasses;
  return *classes;
}

WindowRecord& Of(window_rules::WindowRecord& record) { return static_cast<WindowRecord&>(record); }

class WaylandWindows final : public window_rules::NativeWindows {
 public:
  window_rules::WindowRecord* FindLive(WindowHandle window) override { return FindLiveRecord(window); }
  std::vector<window_rules::WindowRecord*> LiveWindows() override { return Windows().LiveRecords(); }
  WindowHandle Desktop() override { return linux_saver::DisplayDesktopHandle(); }
  TRect DesktopRect() override { return wayland::DesktopRect(); }

  window_rules::WindowRecord& AddRecord() override { return window_rules::AddRecordTo(Windows()); }
  TRect InitialRect(const TWindowAttr& attr) override { return window_rules::DefaultPlacement(attr, DesktopRect()); }

  // Surfaces come when the window is shown; a second saver leaves first.
  void MakeNative(window_rules::WindowRecord& record, TWindow&, InstanceHandle) override {
    if (linux_saver::IsFullScreenSurface(record)) ClaimSaverPresenceOrLeave();
  }

  void Map(window_rules::WindowRecord& base) override {
    WindowRecord& record = Of(base);
    if (!linux_saver::IsFullScreenSurface(record) || record.OnOutputs) return;
    record.OnOutputs = true;
    ShowSurfaces(record.Handle);
  }

  void Unmap(window_rules::WindowRecord& base) override { TakeOffOutputs(Of(base)); }

  // The saver's window waits until the compositor has shown its last
  // picture: nothing is drawn that nobody would see.
  bool ReadyToPaint(const window_rules::WindowRecord& base) override {
    return !static_cast<const WindowRecord&>(base).OnOutputs || !PrimaryAwaitsFrame();
  }

  // The saver's window lies where the outputs are; others keep any place.
  bool Place(window_rules::WindowRecord&, const TRect&, bool) override { return true; }

  void DestructionBegins(window_rules::WindowRecord& base) override { TakeOffOutputs(Of(base)); }

  void Retire(window_rules::WindowRecord& base) override {
    WindowRecord& record = Of(base);
    TakeOffOutputs(record);
    record.Picture.Reset();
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

void NoteDesktopChanged() {
  const TRect desktop = wayland::DesktopRect();
  for (const auto& record : Windows()) {
    if (record->Destroyed || !record->OnOutputs) continue;
    window_rules::NoteNewRect(Native(), *record, desktop);
    window_rules::InvalidateWholeClient(Native(), *record, false);
  }
}

}  // namespace fw::wayland

namespace fw::wayland {

// The window operations are the rules' over this backend's table.
struct RuleParts {
  static window_rules::NativeWindows& Native() { return wayland::Native(); }
  static window_rules::WindowClasses& Classes() { return wayland::Classes(); }
};

const backend::WindowOps WindowOps = window_rules::RuleWindowOps<RuleParts>::Table();

}  // namespace fw::wayland
