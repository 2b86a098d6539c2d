/*
 * Turns keyboard gains and losses into ordered message lists. One flag remembers the state, so a
 * repeated Gained yields just WM_ACTIVATE (WA_ACTIVE), without a second WM_ACTIVATEAPP; Lost
 * mirrors this.
 */
#include "framework/linux/activation_messages.h"

#include "framework/constants.h"

namespace fw::input_messages {

std::vector<InputMessage> AppActivation::Gained() {
  std::vector<InputMessage> messages;
  if (!active_) messages.push_back({Wm::ActivateApp, 1, 0});
  messages.push_back({Wm::Activate, Wa::Active, 0});
  active_ = true;
  return messages;
}

std::vector<InputMessage> AppActivation::Lost() {
  std::vector<InputMessage> messages{{Wm::Activate, Wa::Inactive, 0}};
  if (active_) messages.push_back({Wm::ActivateApp, 0, 0});
  active_ = false;
  return messages;
}

}  // namespace fw::input_messages
