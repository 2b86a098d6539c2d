// wl_keyboard as key messages (keys read through xkbcommon, Alt making
// them system keys) and as the keyboard's part of activation.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include <functional>
#include <optional>

#include "framework/linux/input_messages.h"
#include "framework/wayland/activation.h"
#include "framework/wayland/protocols.h"

namespace fw::wayland {

using MessageSink = std::function<void(const input_messages::InputMessage&)>;
// Where one of the saver's surfaces lies in the saver window's client
// coordinates; nothing for a surface that is not the saver's.
using SurfaceOrigin = std::function<std::optional<TPoint>(wl_surface*)>;

class KeyboardInput {
 public:
  KeyboardInput(wl_keyboard* keyboard, SurfaceOrigin origin, Activation& activation, MessageSink sink);
  ~KeyboardInput();
  KeyboardInput(const KeyboardInput&) = delete;
  KeyboardInput& operator=(const KeyboardInput&) = delete;

  // MK_SHIFT and MK_CONTROL while held.
  WParam HeldKeys() const;

 private:
  static void Keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size);
  static void Enter(void* data, wl_keyboard*, std::uint32_t serial, wl_surface* surface, wl_array* keys);
  static void Leave(void* data, wl_keyboard*, std::uint32_t serial, wl_surface* surface);
  static void Key(void* data, wl_keyboard*, std::uint32_t serial, std::uint32_t time, std::uint32_t key,
                  std::uint32_t state);
  static void Modifiers(void* data, wl_keyboard*, std::uint32_t serial, std::uint32_t depressed,
                        std::uint32_t latched, std::uint32_t locked, std::uint32_t group);
  static void RepeatInfo(void* data, wl_keyboard*, std::int32_t rate, std::int32_t delay);
  bool ModifierActive(const char* name) const;

  wl_keyboard* keyboard_;
  SurfaceOrigin origin_;
  Activation& activation_;
  MessageSink sink_;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
};

}  // namespace fw::wayland
