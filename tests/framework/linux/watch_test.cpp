// The idle watcher's pure parts: the timeout and the pause as the
// profile's [windows] keys give them, and the inhibitors' bookkeeping.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/linux/watch/inhibitors.h"
#include "framework/linux/watch/watch_settings.h"

namespace {

using fw::watch::InhibitorSet;
using fw::watch::ReadWatchSettings;

// Checks two parts that do not meet here: ReadWatchSettings, which turns profile text and an
// optional override into a timeout and an active flag, and InhibitorSet, which hands out a cookie
// for each Add and releases it to its sender. The fixture starts each of its tests with one cookie
// held by each of two senders.
TEST(WatchSettingsTest, ReadsTheWindowsSectionAsGetProfileIntWould) {
  struct Case {
    const char* Name;
    const char* Text;
    std::optional<std::uint32_t> Override;
    std::uint32_t Seconds;
    bool Active;
  };
  // 600 is the default, used for a missing key, a text without leading digits, zero and a negative
  // number, while 90s gives 90. Too large a number is cut to 86400, not replaced by the default.
  // An override sets the seconds and also lifts a pause: ScreenSaveActive=0 with an override of 2
  // gives 2 seconds and active.
  const Case cases[] = {
      {"no file", "", std::nullopt, 600, true},
      {"timeout", "[windows]\nScreenSaveTimeOut=120\n", std::nullopt, 120, true},
      {"names in any case, blanks", "[Windows]\n screensavetimeout = 45 \n", std::nullopt, 45, true},
      {"leading digits", "[windows]\nScreenSaveTimeOut=90s\n", std::nullopt, 90, true},
      {"not a number", "[windows]\nScreenSaveTimeOut=soon\n", std::nullopt, 600, true},
      {"zero", "[windows]\nScreenSaveTimeOut=0\n", std::nullopt, 600, true},
      {"negative", "[windows]\nScreenSaveTimeOut=-5\n", std::nullopt, 600, true},
      {"more than a day", "[windows]\nScreenSaveTimeOut=99999999999999\n", std::nullopt, 86400, true},
      {"another section's key", "[desktop]\nScreenSaveTimeOut=30\nScreenSaveActive=0\n", std::nullopt, 600, true},
      {"paused", "[windows]\nScreenSaveActive=0\nScreenSaveTimeOut=30\n", std::nullopt, 30, false},
      {"active", "[windows]\nScreenSaveActive=1\n", std::nullopt, 600, true},
      {"active, not a number", "[windows]\nScreenSaveActive=yes\n", std::nullopt, 600, true},
      {"override over both keys", "[windows]\nScreenSaveActive=0\nScreenSaveTimeOut=30\n", 2, 2, true},
      {"first section counts", "[windows]\nScreenSaveTimeOut=10\n[windows]\nScreenSaveTimeOut=20\n", std::nullopt, 10,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto settings = ReadWatchSettings(c.Text, c.Override);
    EXPECT_EQ(settings.TimeoutSeconds, c.Seconds);
    EXPECT_EQ(settings.Active, c.Active);
  }
}

class InhibitorSetTest : public ::testing::Test {
 protected:
  // Must stay declared before the cookies: members are initialised in declaration order, and both
  // initialisers below call Set.Add.
  InhibitorSet Set;
  std::uint32_t Player = Set.Add(":1.5", "mpv", "playing");
  std::uint32_t Browser = Set.Add(":1.9", "firefox", "video");
};

TEST_F(InhibitorSetTest, CookiesAreDistinctAndNeverZero) {
  EXPECT_NE(Player, 0u);
  EXPECT_NE(Browser, 0u);
  EXPECT_NE(Player, Browser);
  // A second Add by the same sender and name makes an entry of its own, not a shared or counted
  // one.
  const std::uint32_t again = Set.Add(":1.5", "mpv", "second video");
  EXPECT_NE(again, Player);
  EXPECT_NE(again, Browser);
  ASSERT_EQ(Set.All().size(), 3u);
}

TEST_F(InhibitorSetTest, OnlyTheHolderReleasesItsCookie) {
  // Sender and cookie must both match. A refusal leaves the entry in place, as the later Remove by
  // :1.5 shows.
  EXPECT_FALSE(Set.Remove(":1.9", Player));
  EXPECT_FALSE(Set.Remove(":1.5", 12345));
  EXPECT_TRUE(Set.Remove(":1.5", Player));
  EXPECT_FALSE(Set.Remove(":1.5", Player)) << "a cookie is released once";
  EXPECT_FALSE(Set.HoldsAny(":1.5"));
  EXPECT_FALSE(Set.Empty());
  EXPECT_TRUE(Set.Remove(":1.9", Browser));
  EXPECT_TRUE(Set.Empty());
}

TEST_F(InhibitorSetTest, ACallerLeavingTheBusReleasesAllItsCookies) {
  Set.Add(":1.5", "mpv", "second video");
  // The result counts the entries dropped: the fixture's one and the one just added. A sender that
  // holds none gives 0.
  EXPECT_EQ(Set.RemoveSender(":1.5"), 2u);
  EXPECT_FALSE(Set.HoldsAny(":1.5"));
  EXPECT_TRUE(Set.HoldsAny(":1.9"));
  EXPECT_EQ(Set.RemoveSender(":1.5"), 0u);
  EXPECT_EQ(Set.RemoveSender(":1.9"), 1u);
  EXPECT_TRUE(Set.Empty());
}

TEST_F(InhibitorSetTest, AReleasedCookieIsNotGivenAgainAtOnce) {
  ASSERT_TRUE(Set.Remove(":1.9", Browser));
  const std::uint32_t next = Set.Add(":1.7", "vlc", "video");
  EXPECT_NE(next, Browser) << "a late UnInhibit of the old holder must not release the new one";
}

}  // namespace
