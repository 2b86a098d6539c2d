#include "framework/headless/platform_state.h"

#include <cstdio>
#include <cstdlib>

namespace fw::headless::detail {

PlatformState& State() {
  static PlatformState state;
  return state;
}

WindowRecord* FindRecord(WindowHandle window) { return State().Windows.Find(window); }

WindowRecord* FindLiveRecord(WindowHandle window) { return State().Windows.FindLive(window); }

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

TRect ClientRect(const WindowRecord& record) { return record.ClientRect(); }

}  // namespace fw::headless::detail
