// Which connector GNOME's display configuration names the primary.
#include "framework/wayland/gnome_display_config.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// mutter's GetCurrentState reply with these logical monitors (no physical
// monitors listed: only the logical ones are read).
std::string State(const std::string& logical) {
  // The type annotations let the entries write a plain 0 or {} and still parse as the reply's
  // types. They also give an empty list a type, which GVariant text can't infer from [] alone, so
  // State("") still parses.
  return "(uint32 1, @a((ssss)a(siiddada{sv})a{sv}) [], @a(iiduba(ssss)a{sv}) [" + logical + "], @a{sv} {})";
}

struct Case {
  const char* What;
  std::string Reply;
  const char* Connector;
};

TEST(GnomeDisplayConfig, ThePrimaryLogicalMonitorsFirstConnector) {
  const Case cases[] = {
      {"the second is primary",
       State("(0, 0, 1.0, uint32 0, false, [('Meta-0', 'v', 'p', 's')], @a{sv} {}),"
             "(1024, 0, 1.0, 0, true, [('Meta-1', 'v', 'p', 's')], {})"),
       "Meta-1"},
      {"the first is primary",
       State("(0, 0, 2.0, uint32 0, true, [('DP-1', 'v', 'p', 's')], @a{sv} {}),"
             "(1024, 0, 1.0, 0, false, [('HDMI-1', 'v', 'p', 's')], {})"),
       "DP-1"},
      {"mirrored monitors: the first named",
       State("(0, 0, 1.0, uint32 0, true, [('DP-1', 'v', 'p', 's'), ('DP-2', 'v', 'p', 's')], @a{sv} {})"), "DP-1"},
      {"none is primary", State("(0, 0, 1.0, uint32 0, false, [('Meta-0', 'v', 'p', 's')], @a{sv} {})"), ""},
      {"no logical monitor", State(""), ""},
      {"not a display state", "('Meta-0', true)", ""},
  };
  for (const Case& c : cases) {
    // With no type given, the text decides the type, so a reply of the wrong shape still parses
    // and reaches PrimaryConnector. Text that doesn't parse gives null and must stop the test:
    // PrimaryConnector(null) is also "", so a typing slip could pass for an expected empty answer.
    GVariant* reply = g_variant_parse(nullptr, c.Reply.c_str(), nullptr, nullptr, nullptr);
    ASSERT_NE(reply, nullptr) << c.What;
    EXPECT_EQ(fw::wayland::PrimaryConnector(reply), c.Connector) << c.What;
    // g_variant_parse returns a reference the caller owns.
    g_variant_unref(reply);
  }
  EXPECT_EQ(fw::wayland::PrimaryConnector(nullptr), "") << "no reply";
}

}  // namespace
