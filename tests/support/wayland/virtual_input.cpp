// A virtual pointer and a virtual keyboard on a wlroots compositor, driven
// by the tests' input lines (tests/support/input_lines.h). The keyboard has
// the default (us) keymap.
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstring>
#include <iostream>

#include "tests/support/input_lines.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

// Turns the tests' input lines into events of a virtual pointer and a virtual keyboard, both on
// the first seat the compositor announces. main binds the three globals, makes the devices,
// uploads a keymap and hands a VirtualSeat to Serve, which calls one method per command and then
// Settle. The xkb state made along with the keymap is shared with the key method, which updates it
// on each key to work out the modifiers.
wl_seat* Seat = nullptr;
zwlr_virtual_pointer_manager_v1* PointerManager = nullptr;
zwp_virtual_keyboard_manager_v1* KeyboardManager = nullptr;

// Called for each global during main's first roundtrip. Further seats are passed over, so both
// devices land on the same one.
void Global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !Seat) {
    Seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    PointerManager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    KeyboardManager = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  }
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

// Event times are 32-bit milliseconds with no fixed starting point. The cast wraps after about
// 49.7 days, so only differences between times mean anything.
std::uint32_t Now() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The keyboard's modifiers as its keys leave them: the compositor takes
// them from the modifiers request only, not from the keys.
xkb_state* KeyState = nullptr;

// The default keymap as text in a file the compositor maps.
bool GiveKeymap(zwp_virtual_keyboard_v1* keyboard) {
  // Each step runs only if the one before it gave something, and the result is true only once the
  // keymap request is made. The protocol rejects key events from a keyboard without a keymap, so
  // main stops on false.
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
  xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
  if (keymap) KeyState = xkb_state_new(keymap);
  char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
  bool given = false;
  if (text) {
    // The size counts the terminating zero, as the xkb text format is a null-terminated string.
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    // A short write counts as failure, so a cut-off keymap is not handed over.
    if (fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size)) {
      zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<std::uint32_t>(size));
      given = true;
    }
    // The request duplicated the descriptor when it was made, so this closes only our copy.
    if (fd >= 0) close(fd);
    std::free(text);
  }
  if (keymap) xkb_keymap_unref(keymap);  // the state holds it
  if (context) xkb_context_unref(context);
  return given;
}

// Holds borrowed pointers: main makes the devices and destroys them after Serve returns. The event
// methods return true because their requests are only queued; a broken connection shows in Settle.
class VirtualSeat final : public input_lines::Seat {
 public:
  VirtualSeat(wl_display* display, zwlr_virtual_pointer_v1* pointer, zwp_virtual_keyboard_v1* keyboard)
      : display_(display), pointer_(pointer), keyboard_(keyboard) {}

  // The compositor scales the position by the given extent: 480 270 in a 1920 x 1080 layout is a
  // quarter of the way across and down.
  bool Move(int x, int y, int width, int height) override {
    zwlr_virtual_pointer_v1_motion_absolute(pointer_, Now(), static_cast<std::uint32_t>(x),
                                            static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(width),
                                            static_cast<std::uint32_t>(height));
    // A frame closes a group of pointer events that belong together; a client may hold them back
    // until it comes.
    zwlr_virtual_pointer_v1_frame(pointer_);
    return true;
  }
  bool Button(std::uint32_t code, bool press) override {
    zwlr_virtual_pointer_v1_button(pointer_, Now(), code,
                                   press ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer_);
    return true;
  }
  // Sends both the distance and the count of notches: 3 steps give a distance of 30 and 3 notches,
  // -1 gives -10 and one notch up.
  bool Wheel(int steps) override {
    zwlr_virtual_pointer_v1_axis_source(pointer_, WL_POINTER_AXIS_SOURCE_WHEEL);
    zwlr_virtual_pointer_v1_axis_discrete(pointer_, Now(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                          wl_fixed_from_int(10 * steps), steps);
    zwlr_virtual_pointer_v1_frame(pointer_);
    return true;
  }
  // Sends the key, then the modifiers that result from it, so a modifier applies to the keys after
  // it. xkb keycodes are evdev codes plus 8: left Shift, 42, is looked up as 50, and its press
  // sets the depressed Shift bit until the release clears it.
  bool Key(std::uint32_t code, bool press) override {
    zwp_virtual_keyboard_v1_key(keyboard_, Now(), code,
                                press ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    if (KeyState) {
      xkb_state_update_key(KeyState, code + 8, press ? XKB_KEY_DOWN : XKB_KEY_UP);
      zwp_virtual_keyboard_v1_modifiers(keyboard_, xkb_state_serialize_mods(KeyState, XKB_STATE_MODS_DEPRESSED),
                                        xkb_state_serialize_mods(KeyState, XKB_STATE_MODS_LATCHED),
                                        xkb_state_serialize_mods(KeyState, XKB_STATE_MODS_LOCKED),
                                        xkb_state_serialize_layout(KeyState, XKB_STATE_LAYOUT_EFFECTIVE));
    }
    return true;
  }
  // Requests are handled in order, so the roundtrip's answer means those before it were processed.
  // A lost connection or a protocol error gives -1, hence false.
  bool Settle() override { return wl_display_roundtrip(display_) >= 0; }

 private:
  wl_display* display_;
  zwlr_virtual_pointer_v1* pointer_;
  zwp_virtual_keyboard_v1* keyboard_;
};

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::cerr << "virtual_input: no compositor\n";
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  static const wl_registry_listener listener = {Global, GlobalRemove};
  wl_registry_add_listener(registry, &listener, nullptr);
  wl_display_roundtrip(display);
  if (!Seat || !PointerManager || !KeyboardManager) {
    std::cerr << "virtual_input: the compositor offers no virtual pointer or keyboard\n";
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(PointerManager, Seat);
  zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(KeyboardManager, Seat);
  // Must come before Serve, whose first key command would otherwise reach a keyboard with no
  // keymap.
  if (!GiveKeymap(keyboard)) {
    std::cerr << "virtual_input: no keymap\n";
    return 1;
  }
  // Has the devices and keymap processed before Serve prints "ready".
  wl_display_roundtrip(display);
  VirtualSeat seat(display, pointer, keyboard);
  const int status = input_lines::Serve(seat);
  zwp_virtual_keyboard_v1_destroy(keyboard);
  zwlr_virtual_pointer_v1_destroy(pointer);
  // Sends the destroy requests and waits for them to be handled. The result is not checked, as
  // after a status of 1 the connection is already gone.
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return status;
}
