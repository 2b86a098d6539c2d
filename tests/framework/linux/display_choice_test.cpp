// The display a Linux saver uses, chosen at start-up from the environment
// and the arguments among the displays the native build links (Wayland
// first, X11 the fallback), over stand-ins for the two tables whose
// Wayland probe is the real rule with each case's environment.
#include <gtest/gtest.h>

#include "framework/backend_choice.h"
#include "framework/linux/display_choice.h"

namespace {

using fw::backend::BackendTable;

// One start-up and the choice expected of it. Answers matters only if the rule gets as far as
// connecting: forced wayland is chosen even where Answers is false.
struct Case {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* Forced;          // ORVALIE_BACKEND
  const char* WaylandDisplay;  // WAYLAND_DISPLAY
  bool Answers;                // a compositor answers there
  const char* Chosen;
  bool Warns;
};

// What the stand-in Wayland probe sees, and how often it connected.
const Case* Current = nullptr;
int Asked = 0;

// Reads the environment from Current, so a test must set Current before a choice that can probe
// Wayland. The lambda stands for the connection: WantsWayland calls it only if the arguments and
// WAYLAND_DISPLAY leave the question open, and each call adds one to Asked.
bool WaylandAvailable(const std::vector<std::string>& arguments) {
  return fw::linux_saver::WantsWayland(arguments, Current->WaylandDisplay, [] {
    ++Asked;
    return Current->Answers;
  });
}

// Being called is itself the failure; the returned false only completes the signature.
bool NeverAsked(const std::vector<std::string>&) {
  ADD_FAILURE() << "the fallback is never probed";
  return false;
}

// Empty operation tables are enough to build the two backends, since these tests look only at
// which table is chosen and call no operation through it.
const fw::backend::WindowOps Windows{};
const fw::backend::QueueOps Queue{};
const fw::backend::PaintOps Paint{};
const fw::backend::GdiOps Gdi{};
const fw::backend::CursorOps Cursor{};
const fw::backend::DialogOps Dialogs{};
const fw::backend::ClockOps Clock{};
const fw::backend::ProfileOps Profile{};

const BackendTable Wayland{"wayland", WaylandAvailable, nullptr, Windows, Queue,   Paint,  Gdi,
                           nullptr,   Cursor,           Dialogs, Clock,   Profile};
const BackendTable X11{"x11", NeverAsked, nullptr, Windows, Queue, Paint, Gdi, nullptr, Cursor, Dialogs, Clock, Profile};
// The order is the preference: Wayland is probed first, and X11, being last, is taken without a
// probe.
const std::vector<const BackendTable*> Native = {&Wayland, &X11};

TEST(DisplayChoice, FollowsTheTable) {
  const Case cases[] = {
      {"an X session", {}, nullptr, nullptr, false, "x11", false},
      {"a Wayland session", {}, nullptr, "wayland-0", true, "wayland", false},
      {"a Wayland session, settings dialog", {"-c"}, nullptr, "wayland-0", true, "wayland", false},
      {"WAYLAND_DISPLAY set empty", {}, nullptr, "", true, "x11", false},
      {"no compositor answers", {}, nullptr, "wayland-0", false, "x11", false},
      {"a host's root window", {"--root"}, nullptr, "wayland-0", true, "x11", false},
      {"a host's root window, one dash", {"-root"}, nullptr, "wayland-0", true, "x11", false},
      {"a host's preview window", {"--window-id", "0x40000a"}, nullptr, "wayland-0", true, "x11", false},
      {"a settings option is no host option", {"-vitesse", "40"}, nullptr, "wayland-0", true, "wayland", false},
      {"forced x11 in a Wayland session", {}, "x11", "wayland-0", true, "x11", false},
      {"forced wayland without WAYLAND_DISPLAY", {}, "wayland", nullptr, false, "wayland", false},
      {"forced wayland with a host option", {"--root"}, "wayland", "wayland-0", true, "wayland", false},
      {"an unknown value is ignored, with a warning", {}, "mir", "wayland-0", true, "wayland", true},
      {"forced empty is unset", {}, "", nullptr, false, "x11", false},
  };
  for (const Case& c : cases) {
    // The probe sees the case through these two globals, so both are set before the choice; a
    // count left from the previous case would break the limit checked below.
    Current = &c;
    Asked = 0;
    const fw::backend::BackendChoice choice = fw::backend::ChooseBackend(Native, c.Forced, c.Arguments);
    ASSERT_NE(choice.Chosen, nullptr) << c.Name;
    EXPECT_STREQ(choice.Chosen->Name, c.Chosen) << c.Name;
    EXPECT_EQ(!choice.Warning.empty(), c.Warns) << c.Name << ": " << choice.Warning;
    // One choice may connect once at most: a Wayland session needs the one answer, while forced
    // x11 needs none.
    EXPECT_LE(Asked, 1) << c.Name;
  }
}

TEST(DisplayChoice, AsksTheCompositorOnlyWhenItDecides) {
  const Case forced{"forced", {}, "x11", "wayland-0", true, "x11", false};
  const Case host{"host", {"--root"}, nullptr, "wayland-0", true, "x11", false};
  const Case unset{"unset", {}, nullptr, nullptr, true, "x11", false};
  Asked = 0;
  // Answers is true in all three cases, so a rule that connected too early would show in the
  // count. Asked is not reset between them: the zero expected below is the sum over the three.
  for (const Case* c : {&forced, &host, &unset}) {
    Current = c;
    fw::backend::ChooseBackend(Native, c->Forced, c->Arguments);
  }
  EXPECT_EQ(Asked, 0) << "connecting costs a round trip and may hang on a dead socket";
}

TEST(DisplayChoice, AWarningNamesTheBuildsBackends) {
  // No probe may run here: the list holds X11 alone, whose probe fails the test, and the Wayland
  // probe would dereference this null.
  Current = nullptr;
  const fw::backend::BackendChoice choice = fw::backend::ChooseBackend({&X11}, "wayland", {});
  EXPECT_EQ(choice.Chosen, &X11) << "a build without the forced display uses the one it has";
  EXPECT_NE(choice.Warning.find("wayland"), std::string::npos) << choice.Warning;
  // The parentheses tell the list of available backends from the rejected value, which the check
  // above looks for.
  EXPECT_NE(choice.Warning.find("(x11)"), std::string::npos) << choice.Warning;
}

}  // namespace
