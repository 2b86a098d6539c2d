#include "framework/wayland/connection.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fw::wayland {
namespace {

// The version must not exceed what the compositor offers, which would be a protocol error, nor
// what this code is written for: offered 9 and wanted 4 binds 4.
template <typename Proxy>
Proxy* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface, std::uint32_t offered,
            std::uint32_t wanted) {
  return static_cast<Proxy*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

// The compositor may treat a client that leaves its pings unanswered as hung.
void Ping(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener WmBaseListener = {Ping};

}  // namespace

Connection::Connection() = default;

Connection::~Connection() {
  outputOrder_.reset();
  outputs_.Clear();
  if (globals_.XdgActivation) xdg_activation_v1_destroy(globals_.XdgActivation);
  if (globals_.FractionalScale) wp_fractional_scale_manager_v1_destroy(globals_.FractionalScale);
  if (globals_.Viewporter) wp_viewporter_destroy(globals_.Viewporter);
  if (globals_.OutputManager) zxdg_output_manager_v1_destroy(globals_.OutputManager);
  if (globals_.LayerShell) zwlr_layer_shell_v1_destroy(globals_.LayerShell);
  if (globals_.WmBase) xdg_wm_base_destroy(globals_.WmBase);
  if (globals_.Seat) wl_seat_destroy(globals_.Seat);
  if (globals_.Shm) wl_shm_destroy(globals_.Shm);
  if (globals_.Compositor) wl_compositor_destroy(globals_.Compositor);
  if (registry_) wl_registry_destroy(registry_);
  if (display_) wl_display_disconnect(display_);
}

void Connection::Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                        std::uint32_t version) {
  auto& self = *static_cast<Connection*>(data);
  Globals& g = self.globals_;
  const auto is = [interface](const wl_interface& known) { return std::strcmp(interface, known.name) == 0; };
  if (is(wl_compositor_interface) && !g.Compositor) {
    g.Compositor = Bind<wl_compositor>(registry, name, wl_compositor_interface, version, 4);
  } else if (is(wl_shm_interface) && !g.Shm) {
    g.Shm = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
  } else if (is(wl_seat_interface) && !g.Seat) {
    g.Seat = Bind<wl_seat>(registry, name, wl_seat_interface, version, 7);
    static const wl_seat_listener seatListener = {Capabilities, [](void*, wl_seat*, const char*) {}};
    wl_seat_add_listener(g.Seat, &seatListener, &self);
  } else if (is(xdg_wm_base_interface) && !g.WmBase) {
    g.WmBase = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 2);
    xdg_wm_base_add_listener(g.WmBase, &WmBaseListener, nullptr);
  } else if (is(zwlr_layer_shell_v1_interface) && !g.LayerShell) {
    g.LayerShell = Bind<zwlr_layer_shell_v1>(registry, name, zwlr_layer_shell_v1_interface, version, 3);
  } else if (is(zxdg_output_manager_v1_interface) && !g.OutputManager) {
    g.OutputManager = Bind<zxdg_output_manager_v1>(registry, name, zxdg_output_manager_v1_interface, version, 3);
    self.outputs_.UseManager(g.OutputManager);
  } else if (is(wp_viewporter_interface) && !g.Viewporter) {
    g.Viewporter = Bind<wp_viewporter>(registry, name, wp_viewporter_interface, version, 1);
  } else if (is(wp_fractional_scale_manager_v1_interface) && !g.FractionalScale) {
    g.FractionalScale = Bind<wp_fractional_scale_manager_v1>(registry, name, wp_fractional_scale_manager_v1_interface,
                                                             version, 1);
  } else if (is(xdg_activation_v1_interface) && !g.XdgActivation) {
    g.XdgActivation = Bind<xdg_activation_v1>(registry, name, xdg_activation_v1_interface, version, 1);
  } else if (is(kde_output_order_v1_interface) && !self.outputOrder_) {
    self.outputOrder_ = std::make_unique<OutputOrder>(
        Bind<kde_output_order_v1>(registry, name, kde_output_order_v1_interface, version, 1), self.outputs_);
  } else if (is(wl_output_interface)) {
    self.outputs_.Add(name, Bind<wl_output>(registry, name, wl_output_interface, version, 3));
  }
}

void Connection::GlobalRemove(void* data, wl_registry*, std::uint32_t name) {
  static_cast<Connection*>(data)->outputs_.Remove(name);
}

// Stored as well as passed on, because the first capabilities can arrive during Open, before a
// callback is set.
void Connection::Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
  auto& self = *static_cast<Connection*>(data);
  self.globals_.SeatCapabilities = capabilities;
  if (self.SeatCapabilitiesChanged) self.SeatCapabilitiesChanged(seat, capabilities);
}

bool Connection::Open() {
  display_ = wl_display_connect(nullptr);
  if (!display_) return false;
  static const wl_registry_listener listener = {Global, GlobalRemove};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &listener, this);
  // The globals, then what each output says of itself.
  if (!RoundtripWithin(FirstAnswerMs) || !Roundtrip()) return false;
  return globals_.Compositor && globals_.Shm && (globals_.LayerShell || globals_.WmBase);
}

int Connection::Fd() const { return wl_display_get_fd(display_); }

// After true the caller must call EndWait, since a read stays prepared; after false none is. The
// prepare step fails while events are queued, so they are handled first, and dispatched tells the
// caller that this happened and its state may have changed before it sleeps.
bool Connection::BeginWait(bool& dispatched) {
  dispatched = false;
  while (wl_display_prepare_read(display_) != 0) {
    const int count = wl_display_dispatch_pending(display_);
    if (count < 0) return false;
    if (count > 0) dispatched = true;
  }
  // A full socket (EAGAIN) is sent at the next wait.
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
    wl_display_cancel_read(display_);
    return false;
  }
  return true;
}

// Reading or cancelling ends the prepared read. Reading only queues the events; the dispatch after
// it runs their handlers.
bool Connection::EndWait(bool readable) {
  if (readable) {
    if (wl_display_read_events(display_) < 0) return false;
  } else {
    wl_display_cancel_read(display_);
  }
  return wl_display_dispatch_pending(display_) >= 0;
}

// Handles events already queued, without reading the socket or waiting.
bool Connection::DispatchReceived() { return wl_display_dispatch_pending(display_) >= 0; }

// Blocks until the compositor has answered everything sent so far, running handlers meanwhile.
bool Connection::Roundtrip() { return wl_display_roundtrip(display_) >= 0; }

bool Connection::RoundtripWithin(int milliseconds) {
  bool answered = false;
  static const wl_callback_listener listener = {
      [](void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }};
  wl_callback* callback = wl_display_sync(display_);
  wl_callback_add_listener(callback, &listener, &answered);
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  bool alive = true;
  while (alive && !answered) {
    bool dispatched = false;
    if (!BeginWait(dispatched)) {
      alive = false;
      break;
    }
    if (dispatched) {
      wl_display_cancel_read(display_);
      continue;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long spent = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000;
    if (spent >= milliseconds) {
      wl_display_cancel_read(display_);
      break;
    }
    pollfd fd{Fd(), POLLIN, 0};
    const int polled = poll(&fd, 1, static_cast<int>(milliseconds - spent));
    alive = EndWait(polled > 0) && (polled >= 0 || errno == EINTR);
  }
  wl_callback_destroy(callback);
  return alive && answered;
}

}  // namespace fw::wayland
