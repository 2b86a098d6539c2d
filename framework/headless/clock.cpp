// The headless tick clock: a settable 32-bit millisecond count that wraps
// modulo 2^32, optionally moving on by a fixed step after every read.
#include "framework/headless/platform_state.h"
#include "framework/system.h"

namespace fw {

std::uint32_t TickCount() {
  auto& state = headless::detail::State();
  const std::uint32_t now = state.Ticks;
  if (state.TickStep != 0) {
    state.Ticks += state.TickStep;  // unsigned: wraps modulo 2^32
    headless::detail::NoteActivity();
  }
  return now;
}

// Nothing sleeps here: the hint is only recorded.
void NothingDueBefore(std::uint32_t tick) { headless::detail::State().NothingDueLog.push_back(tick); }

}  // namespace fw

namespace fw::headless {

void SetTickCount(std::uint32_t ticks) {
  detail::State().Ticks = ticks;
  detail::NoteActivity();
}

void AdvanceTicks(std::uint32_t milliseconds) {
  detail::State().Ticks += milliseconds;
  detail::NoteActivity();
}

void SetTickAutoAdvance(std::uint32_t millisecondsPerRead) {
  detail::State().TickStep = millisecondsPerRead;
  detail::NoteActivity();
}

std::uint32_t PeekTickCount() { return detail::State().Ticks; }

std::vector<std::uint32_t> NothingDueBeforeTicks() { return detail::State().NothingDueLog; }

}  // namespace fw::headless
