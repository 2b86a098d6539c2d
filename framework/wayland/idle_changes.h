// What an idle source was told and not yet given to the watcher: the
// compositor may send idle and resumed in one read, and the watcher takes
// one change at a time.
#pragma once

#include <deque>

#include "framework/linux/watch/idle_source.h"

namespace fw::wayland {

class IdleChanges {
 public:
  void Push(watch::IdleChange change) {
    Idle = change == watch::IdleChange::BecameIdle;
    Pending.push_back(change);
  }
  watch::IdleChange Take() {
    if (Pending.empty()) return watch::IdleChange::Nothing;
    const watch::IdleChange change = Pending.front();
    Pending.pop_front();
    return change;
  }
  // A notification replaced: what the old one said no longer counts.
  void Forget() { Pending.clear(); }
  // As last told by the compositor.
  bool IdleNow() const { return Idle; }

 private:
  std::deque<watch::IdleChange> Pending;
  bool Idle = false;
};

}  // namespace fw::wayland
