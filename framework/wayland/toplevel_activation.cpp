#include "framework/wayland/toplevel_activation.h"

#include <cstdlib>
#include <string>

namespace fw::wayland {

ToplevelActivation::ToplevelActivation(xdg_activation_v1* manager, wl_seat* seat) : manager_(manager), seat_(seat) {}

ToplevelActivation::~ToplevelActivation() {
  if (token_) xdg_activation_token_v1_destroy(token_);
}

void ToplevelActivation::Ask(wl_surface* surface) {
  if (asked_ || !manager_ || !surface) return;
  asked_ = true;
  askedAt_ = std::chrono::steady_clock::now();
  surface_ = surface;
  // The starter's token is for this program alone: not for its children.
  if (const char* given = std::getenv("XDG_ACTIVATION_TOKEN"); given && *given) {
    const std::string name = given;
    unsetenv("XDG_ACTIVATION_TOKEN");
    xdg_activation_v1_activate(manager_, name.c_str(), surface);
    return;
  }
  static const xdg_activation_token_v1_listener listener = {Done};
  token_ = xdg_activation_v1_get_activation_token(manager_);
  xdg_activation_token_v1_add_listener(token_, &listener, this);
  xdg_activation_token_v1_set_surface(token_, surface);
  // Mutter makes no token without a seat; no input came yet to give a serial.
  if (seat_) xdg_activation_token_v1_set_serial(token_, 0, seat_);
  xdg_activation_token_v1_commit(token_);
}

void ToplevelActivation::Done(void* data, xdg_activation_token_v1* token, const char* name) {
  auto& self = *static_cast<ToplevelActivation*>(data);
  xdg_activation_v1_activate(self.manager_, name, self.surface_);
  xdg_activation_token_v1_destroy(token);
  self.token_ = nullptr;
}

}  // namespace fw::wayland
