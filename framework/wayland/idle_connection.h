// The watcher's own connection to the compositor, for its idle sources:
// the first seat and the idle globals offered. The saver it starts has a
// connection of its own; this one binds nothing that shows.
#pragma once

#include <string>

#include <wayland-client.h>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace fw::wayland {

struct IdleGlobals {
  wl_seat* Seat = nullptr;
  ext_idle_notifier_v1* ExtNotifier = nullptr;
  org_kde_kwin_idle* KdeIdle = nullptr;
};

// Connects once (the sources share it) and reads the globals; false with
// what was missing when no compositor answers or it has no seat.
bool OpenIdleConnection(std::string& missing);
const IdleGlobals& IdleBound();
int IdleConnectionFd();
// Reads what the socket has without waiting, dispatches it and sends
// what is unsent. A connection that is lost ends the watcher with status 1
// (the display is gone: the session has ended).
void PumpIdleConnection();
// A round trip, with the same end when the display is gone.
void RoundtripIdleConnection();

}  // namespace fw::wayland
