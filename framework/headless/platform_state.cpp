#include "framework/headless/platform_state.h"

#include <cstdio>
#include <cstdlib>

namespace fw::headless::detail {

PlatformState& State() {
  static PlatformState state;
  return state;
}

WindowRecord* FindRecord(WindowHandle window) {
  if (!window) return nullptr;
  for (const auto& record : State().Windows) {
    if (record->Info.Handle == window) return record.get();
  }
  return nullptr;
}

WindowRecord* FindLiveRecord(WindowHandle window) {
  WindowRecord* record = FindRecord(window);
  return record && !record->Info.Destroyed ? record : nullptr;
}

WindowHandle NewWindowHandle() {
  // Even values from 0x10000 up, as window handles look; the desktop has
  // one of its own below them.
  static std::uintptr_t next = 0x10000;
  next += 4;
  return reinterpret_cast<WindowHandle>(next);
}

void NoteActivity() { State().EmptyPeeksInARow = 0; }

void Fatal(const std::string& what) {
  std::fprintf(stderr, "headless platform: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

TRect ClientRect(const WindowRecord& record) {
  const TRect& rect = record.Info.Rect;
  return {0, 0, static_cast<std::int32_t>(rect.Width()), static_cast<std::int32_t>(rect.Height())};
}

}  // namespace fw::headless::detail
