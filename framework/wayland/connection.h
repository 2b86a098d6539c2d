// The connection to the Wayland compositor and the globals the saver
// uses: compositor, shm, the first seat, the shells (layer shell where
// offered, else xdg-shell), the outputs with their logical places, and
// what draws at an output's own pixels (viewporter, fractional scale),
// what activates a toplevel (xdg activation), and Plasma's output order,
// which names the desktop's primary.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/wayland/output_order.h"
#include "framework/wayland/outputs.h"
#include "framework/wayland/protocols.h"

namespace fw::wayland {

struct Globals {
  wl_compositor* Compositor = nullptr;
  wl_shm* Shm = nullptr;
  wl_seat* Seat = nullptr;
  std::uint32_t SeatCapabilities = 0;  // as last announced
  xdg_wm_base* WmBase = nullptr;
  zwlr_layer_shell_v1* LayerShell = nullptr;
  zxdg_output_manager_v1* OutputManager = nullptr;
  wp_viewporter* Viewporter = nullptr;
  wp_fractional_scale_manager_v1* FractionalScale = nullptr;
  xdg_activation_v1* XdgActivation = nullptr;
};

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Connects to the compositor WAYLAND_DISPLAY names and reads its globals
  // and outputs. False when none answers, or none within FirstAnswerMs (a
  // socket that accepts and never answers would hold the saver for good),
  // or it lacks what a saver needs (compositor, shm, and a layer shell or
  // xdg-shell).
  bool Open();
  static constexpr int FirstAnswerMs = 2000;

  wl_display* Display() const { return display_; }
  const Globals& Bound() const { return globals_; }
  Outputs& OutputList() { return outputs_; }
  // Told each time the seat announces its capabilities (they come as soon
  // as it is bound, before anyone could listen: Bound() keeps the last).
  std::function<void(wl_seat*, std::uint32_t)> SeatCapabilitiesChanged;

  // The wait, in two halves around a poll of Fd() (with whatever else the
  // caller waits on): BeginWait dispatches what is queued (dispatched:
  // whether there was any, so that the caller need not sleep) and sends
  // what is unsent; EndWait reads the socket when it was readable and
  // dispatches. Both false once the connection is lost.
  int Fd() const;
  bool BeginWait(bool& dispatched);
  bool EndWait(bool readable);
  // Dispatches what has been read already, without reading; false once
  // the connection is lost.
  bool DispatchReceived();
  // Sends every request and waits for the compositor to answer them.
  bool Roundtrip();
  // The same, for at most that long; false also when the time ran out.
  bool RoundtripWithin(int milliseconds);

 private:
  static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version);
  static void GlobalRemove(void* data, wl_registry* registry, std::uint32_t name);
  static void Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities);

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  Globals globals_;
  Outputs outputs_;
  std::unique_ptr<OutputOrder> outputOrder_;  // after outputs_: it names their primary
};

}  // namespace fw::wayland
