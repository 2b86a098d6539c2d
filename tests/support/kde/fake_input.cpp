// A pointer and a keyboard on KWin through its fake-input protocol, driven
// by the same lines as the wlroots virtual_input (one "ok" per command once
// KWin has handled it, "error ..." else):
//   move X Y WIDTH HEIGHT   the pointer to X,Y of the layout (KWin takes
//                           global logical positions: the size is unused)
//   button NAME press|release    NAME: left middle right side extra
//   wheel STEPS             positive scrolls down
//   key CODE press|release  an evdev key code (30 is A)
//   sync                    only the answer
// KWin makes its fake devices at their first event, so a Shift and a
// motion go before "ready": a seat without a keyboard gives a client none.
// KWin grants the protocol with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "fake-input-client-protocol.h"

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

const std::map<std::string, std::uint32_t> ButtonCodes = {
    {"left", BTN_LEFT}, {"middle", BTN_MIDDLE}, {"right", BTN_RIGHT}, {"side", BTN_SIDE}, {"extra", BTN_EXTRA}};

void Key(std::uint32_t code, bool press) {
  org_kde_kwin_fake_input_keyboard_key(FakeInput, code,
                                       press ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
}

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
  Key(KEY_LEFTSHIFT, true);
  Key(KEY_LEFTSHIFT, false);
  org_kde_kwin_fake_input_pointer_motion(FakeInput, wl_fixed_from_int(1), wl_fixed_from_int(1));
  if (wl_display_roundtrip(display) < 0) {
    std::cerr << "fake_input: the compositor refused the fake input\n";
    return 1;
  }
  std::cout << "ready" << std::endl;

  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    bool understood = true;
    if (command == "move") {
      int x = 0, y = 0;
      words >> x >> y;
      org_kde_kwin_fake_input_pointer_motion_absolute(FakeInput, wl_fixed_from_int(x), wl_fixed_from_int(y));
    } else if (command == "button") {
      std::string name, state;
      words >> name >> state;
      const auto code = ButtonCodes.find(name);
      understood = code != ButtonCodes.end();
      if (understood) {
        org_kde_kwin_fake_input_button(FakeInput, code->second,
                                       state == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                        : WL_POINTER_BUTTON_STATE_RELEASED);
      }
    } else if (command == "wheel") {
      int steps = 0;
      words >> steps;
      org_kde_kwin_fake_input_axis(FakeInput, WL_POINTER_AXIS_VERTICAL_SCROLL, wl_fixed_from_int(15 * steps));
    } else if (command == "key") {
      std::uint32_t code = 0;
      std::string state;
      words >> code >> state;
      Key(code, state == "press");
    } else if (command != "sync") {
      understood = false;
    }
    if (wl_display_roundtrip(display) < 0) {
      std::cout << "error the compositor went" << std::endl;
      return 1;
    }
    std::cout << (understood ? "ok" : "error " + line) << std::endl;
  }
  org_kde_kwin_fake_input_destroy(FakeInput);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
