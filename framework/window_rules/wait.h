// How long the queue of a backend with windows of its own waits when
// nothing is queued, and what the wait found: the terms in which the
// queue's algorithm (queue_ops.h) asks a backend to wait, whatever the
// backend waits on.
#pragma once

#include <cstdint>

namespace fw::window_rules {

// Without end, a number of milliseconds, or until the tick clock
// (GetTickCount) reaches a tick, whatever the rest of the current
// millisecond.
struct WaitLimit {
  enum class Kind { Forever, Milliseconds, UntilTick };
  Kind Of = Kind::Forever;
  std::uint32_t Value = 0;

  static WaitLimit Forever() { return {}; }
  static WaitLimit ForMilliseconds(std::uint32_t milliseconds) { return {Kind::Milliseconds, milliseconds}; }
  static WaitLimit Until(std::uint32_t tick) { return {Kind::UntilTick, tick}; }
};

// What a wait found ready to read: the window system's input (also a
// hang-up or an error, which reading then tells), or a termination
// request. Nothing when the limit came first.
struct Readiness {
  bool Display = false;
  bool Signal = false;

  bool Any() const { return Display || Signal; }
};

}  // namespace fw::window_rules
