// The polite wait of the Linux display backends: asleep until the
// display's connection or the termination-signal pipe has something, or
// the wait's limit comes.
#pragma once

#include <cstdint>

#include "framework/window_rules/wait.h"

namespace fw::linux_saver {

using window_rules::Readiness;
using window_rules::WaitLimit;

// displayFd: the connection's socket, or -1 when there is none.
Readiness WaitOnDisplay(int displayFd, const WaitLimit& limit);

// NothingDueBefore: the idle hook has nothing to do before the tick.
void NoteWakeHint(std::uint32_t tick);
// How long the next empty peek waits: until the idle hook's last
// NothingDueBefore tick, taken, or, when it said nothing since, the
// milliseconds given.
WaitLimit EmptyPeekLimit(std::uint32_t withoutHintMs);

}  // namespace fw::linux_saver
