// The headless tick clock: a settable 32-bit millisecond count that wraps
// modulo 2^32, optionally moving on by a fixed step after every read; the
// idle hook's NothingDueBefore and the priority requests, recorded for
// tests to read, touching nothing of the test process.
#include "framework/headless/platform_state.h"

namespace fw::headless::detail {
namespace {

std::uint32_t TickCount() {
  auto& state = State();
  const std::uint32_t now = state.Ticks;
  if (state.TickStep != 0) {
    state.Ticks += state.TickStep;  // unsigned: wraps modulo 2^32
    NoteActivity();
  }
  return now;
}

// Nothing sleeps here: the hint is only recorded.
void NothingDueBefore(std::uint32_t tick) { State().NothingDueLog.push_back(tick); }

void SetProcessIdlePriority() { State().PriorityLog.push_back(PriorityRequest::ProcessIdle); }
void SetThreadLowestPriority() { State().PriorityLog.push_back(PriorityRequest::ThreadLowest); }

}  // namespace

const backend::ClockOps ClockOps = {TickCount, NothingDueBefore, SetProcessIdlePriority, SetThreadLowestPriority};

}  // namespace fw::headless::detail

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
std::vector<PriorityRequest> PriorityRequests() { return detail::State().PriorityLog; }

}  // namespace fw::headless
