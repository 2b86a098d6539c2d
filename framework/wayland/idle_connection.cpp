/*
 * Keeps one connection for the whole process, with the seat and idle globals bound on it.
 * OpenIdleConnection must succeed first: its round trip lets Global fill Globals before a source
 * reads them. PumpIdleConnection then moves events without blocking, while RoundtripIdleConnection
 * waits until the compositor has handled what was sent. Both exit the process on a lost
 * connection, so their callers have no failure to handle.
 */
#include "framework/wayland/idle_connection.h"

#include <poll.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/program.h"

namespace fw::wayland {
namespace {

wl_display* TheDisplay = nullptr;
IdleGlobals Globals;

[[noreturn]] void DisplayGone() {
  std::fprintf(stderr, "%s: the Wayland display is gone\n", ProgramName());
  std::fflush(stderr);
  std::exit(1);
}

void Global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  const auto bind = [&](const wl_interface* wanted) { return wl_registry_bind(registry, name, wanted, 1); };
  // With several seats the first one announced is kept.
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !Globals.Seat) {
    Globals.Seat = static_cast<wl_seat*>(bind(&wl_seat_interface));
  } else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0) {
    Globals.ExtNotifier = static_cast<ext_idle_notifier_v1*>(bind(&ext_idle_notifier_v1_interface));
  } else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0) {
    Globals.KdeIdle = static_cast<org_kde_kwin_idle*>(bind(&org_kde_kwin_idle_interface));
  }
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener RegistryListener = {Global, GlobalRemove};

}  // namespace

bool OpenIdleConnection(std::string& missing) {
  if (TheDisplay) return true;
  TheDisplay = wl_display_connect(nullptr);
  if (!TheDisplay) {
    missing = "no Wayland compositor answers";
    return false;
  }
  wl_registry_add_listener(wl_display_get_registry(TheDisplay), &RegistryListener, nullptr);
  if (wl_display_roundtrip(TheDisplay) < 0) {
    missing = "the Wayland compositor did not answer";
    return false;
  }
  if (!Globals.Seat) missing = "the Wayland compositor has no seat";
  return Globals.Seat != nullptr;
}

const IdleGlobals& IdleBound() { return Globals; }

int IdleConnectionFd() { return wl_display_get_fd(TheDisplay); }

void PumpIdleConnection() {
  // prepare_read refuses while events are still queued, so the queue is dispatched until it is
  // empty.
  while (wl_display_prepare_read(TheDisplay) != 0) {
    if (wl_display_dispatch_pending(TheDisplay) < 0) DisplayGone();
  }
  pollfd readable{wl_display_get_fd(TheDisplay), POLLIN, 0};
  const int polled = poll(&readable, 1, 0);
  if (polled > 0) {
    if (wl_display_read_events(TheDisplay) < 0) DisplayGone();
  } else {
    // A successful prepare_read must be ended by a read or a cancel, also when poll finds nothing
    // or is interrupted.
    wl_display_cancel_read(TheDisplay);
    if (polled < 0 && errno != EINTR) DisplayGone();
  }
  if (wl_display_dispatch_pending(TheDisplay) < 0) DisplayGone();
  // EAGAIN means the socket is full: the rest stays buffered for the next pump.
  if (wl_display_flush(TheDisplay) < 0 && errno != EAGAIN) DisplayGone();
}

void RoundtripIdleConnection() {
  if (wl_display_roundtrip(TheDisplay) < 0) DisplayGone();
}

}  // namespace fw::wayland
