// The application's activation as WM_ACTIVATEAPP and WM_ACTIVATE: each
// case is a sequence of gains (+) and losses (-) and the messages posted.
#include "framework/linux/activation_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/constants.h"

namespace {

namespace Wa = fw::Wa;
namespace Wm = fw::Wm;
using fw::input_messages::AppActivation;
using fw::input_messages::InputMessage;

// Each tag ends in a space, so the messages of a sequence join into one string that compares with
// the expected text. Any nonzero WParam counts as a gain for ActivateApp, and any value but
// Wa::Inactive for Activate; another message becomes "? ", which matches no case and so fails the
// comparison.
std::string Named(const InputMessage& message) {
  if (message.Message == Wm::ActivateApp) return message.WParamValue ? "APP+ " : "APP- ";
  if (message.Message == Wm::Activate) return message.WParamValue == Wa::Inactive ? "ACT- " : "ACT+ ";
  return "? ";
}

TEST(AppActivation, PostsWhatWindowsPostsInItsOrder) {
  const struct {
    const char* Name;
    const char* Changes;
    const char* Messages;
    bool ActiveAfter;
  } cases[] = {
      {"gained", "+", "APP+ ACT+ ", true},
      {"gained, then lost", "+-", "APP+ ACT+ ACT- APP- ", false},
      {"gained again while active: the window alone", "++", "APP+ ACT+ ACT+ ", true},
      {"lost while not active: the window alone", "-", "ACT- ", false},
      {"lost twice", "+--", "APP+ ACT+ ACT- APP- ACT- ", false},
      {"active again after a loss", "+-+", "APP+ ACT+ ACT- APP- APP+ ACT+ ", true},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh object, because the messages depend on the changes before: in "+-+"
    // the second gain gives APP+ ACT+ again, while in "++" it gives ACT+ alone.
    AppActivation activation;
    std::string seen;
    for (const char* change = c.Changes; *change; ++change) {
      for (const InputMessage& message : *change == '+' ? activation.Gained() : activation.Lost()) {
        EXPECT_EQ(message.LParamValue, 0) << c.Name;
        seen += Named(message);
      }
    }
    EXPECT_EQ(seen, c.Messages) << c.Name;
    EXPECT_EQ(activation.Active(), c.ActiveAfter) << c.Name;
  }
}

}  // namespace
