/*
 * Turns wl_keyboard events into key messages for the sink and into enter and leave reports for
 * activation. Keymap builds the keymap in which Key looks up symbols and the state that Modifiers
 * updates. ModifierActive reads that state for Key and HeldKeys. Until a keymap has arrived, keys
 * still reach the sink, with symbol 0 and no Alt.
 */
#include "framework/wayland/keyboard_input.h"

#include <sys/mman.h>
#include <unistd.h>

#include "framework/constants.h"

namespace fw::wayland {

KeyboardInput::KeyboardInput(wl_keyboard* keyboard, SurfaceOrigin origin, Activation& activation, MessageSink sink)
    : keyboard_(keyboard), origin_(std::move(origin)), activation_(activation), sink_(std::move(sink)) {
  context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  // Static because libwayland keeps the pointer; the entries stand in the protocol's event order.
  static const wl_keyboard_listener listener = {Keymap, Enter, Leave, Key, Modifiers, RepeatInfo};
  wl_keyboard_add_listener(keyboard_, &listener, this);
}

KeyboardInput::~KeyboardInput() {
  if (state_) xkb_state_unref(state_);
  if (keymap_) xkb_keymap_unref(keymap_);
  if (context_) xkb_context_unref(context_);
  // Older versions have no release request, so there only the local proxy is destroyed.
  if (wl_keyboard_get_version(keyboard_) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
    wl_keyboard_release(keyboard_);
  } else {
    wl_keyboard_destroy(keyboard_);
  }
}

void KeyboardInput::Keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
  auto& self = *static_cast<KeyboardInput*>(data);
  // The descriptor belongs to this process, so it is closed on this path too.
  if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || !self.context_) {
    close(fd);
    return;
  }
  // The mapping outlives the descriptor, which can be closed at once.
  void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (text == MAP_FAILED) return;
  // size counts the terminating zero, which is not part of the text.
  xkb_keymap* keymap = xkb_keymap_new_from_buffer(self.context_, static_cast<const char*>(text), size - 1,
                                                  XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  // A keymap that does not compile leaves the previous one in use.
  if (!keymap) return;
  if (self.state_) xkb_state_unref(self.state_);
  if (self.keymap_) xkb_keymap_unref(self.keymap_);
  self.keymap_ = keymap;
  self.state_ = xkb_state_new(keymap);
}

void KeyboardInput::Enter(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface, wl_array*) {
  auto& self = *static_cast<KeyboardInput*>(data);
  if (self.origin_(surface)) self.activation_.KeyboardEntered();
}

// A leave from no surface is one from a surface already gone with its
// output: a monitor unplugged is no input, and no other program took the
// keyboard.
void KeyboardInput::Leave(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface) {
  if (!surface) return;
  static_cast<KeyboardInput*>(data)->activation_.KeyboardLeft();
}

void KeyboardInput::Key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key,
                        std::uint32_t state) {
  auto& self = *static_cast<KeyboardInput*>(data);
  // xkb key codes are the evdev codes plus 8, as X key codes are.
  const xkb_keycode_t code = key + 8;
  std::uint32_t symbol = 0;
  if (self.keymap_) {
    const xkb_keysym_t* symbols = nullptr;
    // Layout 0 and level 0 give the key's plain symbol whatever Shift or the active layout says:
    // on a US keymap evdev code 30 becomes 38 and yields a, with Shift held or not.
    if (xkb_keymap_key_get_syms_by_level(self.keymap_, code, 0, 0, &symbols) > 0) symbol = symbols[0];
  }
  const bool press = state == WL_KEYBOARD_KEY_STATE_PRESSED;
  self.sink_(input_messages::KeyMessage(symbol, code, self.ModifierActive(XKB_MOD_NAME_ALT), press));
}

void KeyboardInput::Modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed,
                              std::uint32_t latched, std::uint32_t locked, std::uint32_t group) {
  auto& self = *static_cast<KeyboardInput*>(data);
  // The compositor's group is passed as the locked layout, the other two layout parts being 0.
  if (self.state_) xkb_state_update_mask(self.state_, depressed, latched, locked, 0, 0, group);
}

void KeyboardInput::RepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

bool KeyboardInput::ModifierActive(const char* name) const {
  // The call gives -1 for a modifier the keymap lacks, so only a result above 0 counts as held.
  return state_ && xkb_state_mod_name_is_active(state_, name, XKB_STATE_MODS_EFFECTIVE) > 0;
}

WParam KeyboardInput::HeldKeys() const {
  WParam held = 0;
  if (ModifierActive(XKB_MOD_NAME_SHIFT)) held |= Mk::Shift;
  if (ModifierActive(XKB_MOD_NAME_CTRL)) held |= Mk::Control;
  return held;
}

}  // namespace fw::wayland
