// The display system chosen at start-up, from the environment and the
// arguments.
#include "framework/linux/display_choice.h"

#include <gtest/gtest.h>

namespace {

using fw::linux_saver::ChooseDisplay;
using fw::linux_saver::DisplaySystem;

constexpr auto X11 = DisplaySystem::X11;
constexpr auto Wayland = DisplaySystem::Wayland;

struct Case {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* Forced;          // ORVALIE_BACKEND
  const char* WaylandDisplay;  // WAYLAND_DISPLAY
  bool Answers;                // a compositor answers there
  DisplaySystem Chosen;
  bool Warns;
};

TEST(DisplayChoice, FollowsTheTable) {
  const Case cases[] = {
      {"an X session", {}, nullptr, nullptr, false, X11, false},
      {"a Wayland session", {}, nullptr, "wayland-0", true, Wayland, false},
      {"a Wayland session, settings dialog", {"-c"}, nullptr, "wayland-0", true, Wayland, false},
      {"WAYLAND_DISPLAY set empty", {}, nullptr, "", true, X11, false},
      {"no compositor answers", {}, nullptr, "wayland-0", false, X11, false},
      {"a host's root window", {"--root"}, nullptr, "wayland-0", true, X11, false},
      {"a host's root window, one dash", {"-root"}, nullptr, "wayland-0", true, X11, false},
      {"a host's preview window", {"--window-id", "0x40000a"}, nullptr, "wayland-0", true, X11, false},
      {"a settings option is no host option", {"-vitesse", "40"}, nullptr, "wayland-0", true, Wayland, false},
      {"forced x11 in a Wayland session", {}, "x11", "wayland-0", true, X11, false},
      {"forced wayland without WAYLAND_DISPLAY", {}, "wayland", nullptr, false, Wayland, false},
      {"forced wayland with a host option", {"--root"}, "wayland", "wayland-0", true, Wayland, false},
      {"an unknown value is ignored, with a warning", {}, "mir", "wayland-0", true, Wayland, true},
      {"forced empty is unset", {}, "", nullptr, false, X11, false},
  };
  for (const Case& c : cases) {
    int asked = 0;
    const auto choice = ChooseDisplay(c.Arguments, c.Forced, c.WaylandDisplay, [&] {
      ++asked;
      return c.Answers;
    });
    EXPECT_EQ(choice.System, c.Chosen) << c.Name;
    EXPECT_EQ(!choice.Warning.empty(), c.Warns) << c.Name << ": " << choice.Warning;
    EXPECT_LE(asked, 1) << c.Name;
  }
}

TEST(DisplayChoice, AsksTheCompositorOnlyWhenItDecides) {
  int asked = 0;
  const auto ask = [&] {
    ++asked;
    return true;
  };
  ChooseDisplay({}, "x11", "wayland-0", ask);
  ChooseDisplay({"--root"}, nullptr, "wayland-0", ask);
  ChooseDisplay({}, nullptr, nullptr, ask);
  EXPECT_EQ(asked, 0) << "connecting costs a round trip and may hang on a dead socket";
}

}  // namespace
