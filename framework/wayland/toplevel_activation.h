// Asks the compositor, through xdg_activation_v1, to activate the saver's
// toplevel: with the token the program was started with
// (XDG_ACTIVATION_TOKEN, which a launcher sets), else with one it asks for
// its own surface. GNOME Shell 43 grants only a starter's token (its own
// needs an input serial the saver never had); it shows a fullscreen
// toplevel that was never activated as a thumbnail in its overview, its
// keys going to the search.
#pragma once

#include <chrono>

#include "framework/wayland/protocols.h"

namespace fw::wayland {

class ToplevelActivation {
 public:
  // manager may be null (not offered): nothing is asked then.
  ToplevelActivation(xdg_activation_v1* manager, wl_seat* seat);
  ~ToplevelActivation();
  ToplevelActivation(const ToplevelActivation&) = delete;
  ToplevelActivation& operator=(const ToplevelActivation&) = delete;

  // Asks once, for the first surface given; later calls do nothing.
  void Ask(wl_surface* surface);
  bool Asked() const { return asked_; }
  std::chrono::steady_clock::time_point AskedAt() const { return askedAt_; }

 private:
  static void Done(void* data, xdg_activation_token_v1* token, const char* name);

  xdg_activation_v1* manager_;
  wl_seat* seat_;
  xdg_activation_token_v1* token_ = nullptr;
  wl_surface* surface_ = nullptr;
  bool asked_ = false;
  std::chrono::steady_clock::time_point askedAt_;
};

}  // namespace fw::wayland
