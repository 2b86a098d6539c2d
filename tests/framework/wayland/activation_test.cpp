// Activation from batches of compositor events: each case is a list of
// batches (events, then the end of the batch) and the messages expected.
#include "framework/wayland/activation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "framework/constants.h"

namespace {

using fw::wayland::Activation;

// One letter per event; '|' ends a batch.
//   e keyboard enter, l keyboard leave, c layer surface closed,
//   A/a toplevel 1 activated/deactivated, B/b the same for toplevel 2,
//   g toplevel 1 gone, p the pointer taken by another program
std::string Messages(const std::string& events) {
  std::string seen;
  Activation activation([&seen](const fw::input_messages::InputMessage& message) {
    if (message.Message == fw::Wm::ActivateApp) seen += message.WParamValue ? "APP+ " : "APP- ";
    if (message.Message == fw::Wm::Activate) seen += message.WParamValue == fw::Wa::Inactive ? "ACT- " : "ACT+ ";
  });
  const int first = 1, second = 2;
  for (const char event : events) {
    switch (event) {
      case 'e': activation.KeyboardEntered(); break;
      case 'l': activation.KeyboardLeft(); break;
      case 'c': activation.SurfaceClosed(); break;
      case 'A': activation.ToplevelActivated(&first, true); break;
      case 'a': activation.ToplevelActivated(&first, false); break;
      case 'B': activation.ToplevelActivated(&second, true); break;
      case 'b': activation.ToplevelActivated(&second, false); break;
      case 'g': activation.ToplevelGone(&first); break;
      case 'p': activation.PointerTaken(); break;
      case '|': activation.Settle(); break;
      default: ADD_FAILURE() << "no event " << event;
    }
  }
  return seen;
}

struct Case {
  const char* Name;
  const char* Events;
  const char* Messages;
};

const Case Cases[] = {
    {"keyboard enter activates once", "e|e|", "APP+ ACT+ "},
    {"keyboard leave with no enter after it is a loss", "e|l|", "APP+ ACT+ ACT- APP- "},
    {"leave and enter in one batch (another output's surface) is none", "e|le|", "APP+ ACT+ "},
    {"a leave before any enter loses nothing", "l|", ""},
    {"nothing at all: a compositor without a seat", "|||", ""},
    {"toplevel activated, then not", "A|a|", "APP+ ACT+ ACT- APP- "},
    {"activation moving between two toplevels is none", "A|aB|", "APP+ ACT+ "},
    {"a toplevel never activated loses nothing", "a|a|", ""},
    {"the activated toplevel gone, none other", "A|g|", "APP+ ACT+ ACT- APP- "},
    {"a closed layer surface is a loss", "e|c|", "APP+ ACT+ ACT- APP- "},
    {"the pointer taken by another program is a loss", "e|p|", "APP+ ACT+ ACT- APP- "},
    {"the pointer taken with the keyboard still held is a loss", "e|lep|", "APP+ ACT+ ACT- APP- "},
    {"active again after a loss", "e|l|e|", "APP+ ACT+ ACT- APP- APP+ ACT+ "},
};

class ActivationCases : public testing::TestWithParam<Case> {};

TEST_P(ActivationCases, PostsTheWindowsMessages) { EXPECT_EQ(Messages(GetParam().Events), GetParam().Messages); }

INSTANTIATE_TEST_SUITE_P(Batches, ActivationCases, testing::ValuesIn(Cases), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.Name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

}  // namespace
