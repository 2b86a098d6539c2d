// A pointer and a keyboard on KWin through its fake-input protocol, driven
// by the tests' input lines (tests/support/input_lines.h; KWin takes global
// logical positions: a move's layout size is unused).
// KWin makes its fake devices at their first event, so a Shift and a
// motion go before "ready": a seat without a keyboard gives a client none.
// KWin grants the protocol with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
#include <wayland-client.h>

#include <cstring>
#include <iostream>

#include "fake-input-client-protocol.h"
#include "tests/support/input_lines.h"

namespace {

org_kde_kwin_fake_input* FakeInput = nullptr;
std::uint32_t FakeInputVersion = 0;

void Global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && !FakeInput) {
    FakeInputVersion = version < 4 ? version : 4;
    FakeInput = static_cast<org_kde_kwin_fake_input*>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, FakeInputVersion));
  }
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

class FakeSeat final : public input_lines::Seat {
 public:
  explicit FakeSeat(wl_display* display) : display_(display) {}

  bool Move(int x, int y, int, int) override {
    org_kde_kwin_fake_input_pointer_motion_absolute(FakeInput, wl_fixed_from_int(x), wl_fixed_from_int(y));
    return true;
  }
  bool Button(std::uint32_t code, bool press) override {
    org_kde_kwin_fake_input_button(FakeInput, code,
                                   press ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    return true;
  }
  bool Wheel(int steps) override {
    org_kde_kwin_fake_input_axis(FakeInput, WL_POINTER_AXIS_VERTICAL_SCROLL, wl_fixed_from_int(15 * steps));
    return true;
  }
  bool Key(std::uint32_t code, bool press) override {
    org_kde_kwin_fake_input_keyboard_key(FakeInput, code,
                                         press ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    return true;
  }
  bool Settle() override { return wl_display_roundtrip(display_) >= 0; }

 private:
  wl_display* display_;
};

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::cerr << "fake_input: no compositor\n";
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  static const wl_registry_listener listener = {Global, GlobalRemove};
  wl_registry_add_listener(registry, &listener, nullptr);
  wl_display_roundtrip(display);
  if (!FakeInput || FakeInputVersion < 4) {
    std::cerr << "fake_input: the compositor offers no fake input with keys (version 4)\n";
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(FakeInput, "orvalie tests", "drives the saver under test");
  FakeSeat seat(display);
  seat.Key(KEY_LEFTSHIFT, true);
  seat.Key(KEY_LEFTSHIFT, false);
  org_kde_kwin_fake_input_pointer_motion(FakeInput, wl_fixed_from_int(1), wl_fixed_from_int(1));
  if (!seat.Settle()) {
    std::cerr << "fake_input: the compositor refused the fake input\n";
    return 1;
  }
  const int status = input_lines::Serve(seat);
  org_kde_kwin_fake_input_destroy(FakeInput);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return status;
}
