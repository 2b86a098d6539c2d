// The polite wait of the Linux display backends: asleep until the
// display's connection or the termination-signal pipe has something, or
// the wait's limit comes.
#pragma once

#include <cstdint>

namespace fw::posix {

// How long a wait may last: without end, a number of milliseconds, or
// until the tick clock reaches a tick (posix/tick_wait.h), whatever the
// rest of the current millisecond.
struct WaitLimit {
  enum class Kind { Forever, Milliseconds, UntilTick };
  Kind Of = Kind::Forever;
  std::uint32_t Value = 0;

  static WaitLimit Forever() { return {}; }
  static WaitLimit ForMilliseconds(std::uint32_t milliseconds) { return {Kind::Milliseconds, milliseconds}; }
  static WaitLimit Until(std::uint32_t tick) { return {Kind::UntilTick, tick}; }
};

// What a wait found readable (a hang-up or an error counts: reading then
// tells what happened). Nothing when the limit came or a signal
// interrupted it.
struct Readiness {
  bool Display = false;
  bool Signal = false;
};

// displayFd: the connection's socket, or -1 when there is none.
Readiness WaitOnDisplay(int displayFd, const WaitLimit& limit);

// The idle hook's last NothingDueBefore tick, taken: the next wait of an
// empty peek lasts until then. None when the hook said nothing since.
bool TakeWakeHint(std::uint32_t& tick);

}  // namespace fw::posix
