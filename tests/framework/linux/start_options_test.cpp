// What the native saver's start-up takes from the arguments that hosts
// pass, and what it leaves to the program's mode choice.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/linux/start_options.h"

namespace {

using fw::linux_saver::ParseWindowId;
using fw::linux_saver::ReadStartOptions;
using Words = std::vector<std::string>;
using Settings = std::map<std::string, std::string>;

// Feeds texts to ParseWindowId and argument lists to ReadStartOptions and compares what comes
// back. A list is split into a host window, settings texts, a watch request and the words left for
// the program; the host's options stay among those words, while the settings' and the watcher's
// are taken out. Wrong use sets Error, but an unknown option only adds to Warnings.
TEST(WindowIdTest, AcceptsDecimalAndHexOnly) {
  struct Case {
    const char* Text;
    unsigned long Expected;  // 0: refused
  };
  // The whole text must be decimal digits, or 0x or 0X and hex digits: blanks, signs and trailing
  // letters are refused. 0xFFFFFFFF is the largest id taken; 0x100000000, one more, is refused,
  // and so is zero in either notation.
  const Case cases[] = {
      {"4194305", 4194305}, {"0x400001", 0x400001}, {"0X1f", 0x1F},   {"0xFFFFFFFF", 0xFFFFFFFFul},
      {"0", 0},             {"0x0", 0},             {"", 0},          {"0x", 0},
      {"12abc", 0},         {"abc", 0},             {" 12", 0},       {"12 ", 0},
      {"+12", 0},           {"-12", 0},             {"0x100000000", 0}, {"99999999999999999999", 0},
      {"0x1g", 0},          {"1.5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    const auto id = ParseWindowId(c.Text);
    if (c.Expected == 0) {
      EXPECT_FALSE(id.has_value());
    } else {
      // ASSERT ends the test here, because reading an empty optional on the next line would be
      // undefined.
      ASSERT_TRUE(id.has_value());
      EXPECT_EQ(*id, c.Expected);
    }
  }
}

TEST(StartOptionsTest, HostOptionsNameTheWindowAndStayForTheModeChoice) {
  struct Case {
    const char* Name;
    Words Arguments;
    const char* Variable;  // XSCREENSAVER_WINDOW, or null when unset
    const char* Source;
    const char* Text;
    // True when the root was asked for but the variable is unset or empty, so there is no window
    // text.
    bool OnRoot;
    Words ProgramWords;
  };
  // An explicit window option wins over the variable: with 0x99 set, --window-id 0x1234 gives the
  // text 0x1234. Source keeps the option as typed, with one dash or two, and Text keeps the
  // notation as written.
  const Case cases[] = {
      {"--root with the variable", {"--root"}, "0x400001", "XSCREENSAVER_WINDOW", "0x400001", false, {"--root"}},
      {"-root, decimal variable", {"-root"}, "4194305", "XSCREENSAVER_WINDOW", "4194305", false, {"-root"}},
      {"--root without the variable", {"--root"}, nullptr, "XSCREENSAVER_WINDOW", "", true, {"--root"}},
      {"--root with an empty variable", {"--root"}, "", "XSCREENSAVER_WINDOW", "", true, {"--root"}},
      {"--window-id", {"--window-id", "0x1234"}, "0x99", "--window-id", "0x1234", false, {"--window-id", "0x1234"}},
      {"-window-id", {"-window-id", "77"}, nullptr, "-window-id", "77", false, {"-window-id", "77"}},
      {"--root -c is not -c", {"--root", "-c"}, nullptr, "XSCREENSAVER_WINDOW", "", true, {"--root", "-c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto options = ReadStartOptions(c.Arguments, c.Variable);
    EXPECT_EQ(options.Error, "");
    ASSERT_TRUE(options.Host.has_value());
    EXPECT_EQ(options.Host->Source, c.Source);
    EXPECT_EQ(options.Host->Text, c.Text);
    EXPECT_EQ(options.Host->OnRoot, c.OnRoot);
    EXPECT_EQ(options.ProgramWords, c.ProgramWords);
  }
}

TEST(StartOptionsTest, SettingsOptionsStandInForTheStoredTextsAndLeaveTheCommandLine) {
  struct Case {
    const char* Name;
    Words Arguments;
    Settings Expected;
    Words ProgramWords;
  };
  // The two rotation options share one stored text, a then b, with 3 for a missing a and 2 for a
  // missing b: -rotation-b 9 alone gives "3 9". A leading dash does not stop a word from being a
  // value, so the -4 after -rotation-a is taken. Values are not checked at this stage; abc and the
  // empty text pass through.
  const Case cases[] = {
      {"all five, one dash",
       {"-vitesse", "40", "-nombre", "50", "-rotation-a", "-4", "-rotation-b", "7", "-nbsec0cpu", "60"},
       {{"Vitesse", "40"}, {"Nombre", "50"}, {"Rotations", "-4 7"}, {"NbSec0CPU", "60"}},
       {}},
      {"two dashes, with the host option", {"--root", "--nombre", "12"}, {{"Nombre", "12"}}, {"--root"}},
      {"a rate left out takes its default", {"-rotation-b", "9"}, {{"Rotations", "3 9"}}, {}},
      {"the other rate left out", {"-rotation-a", "5"}, {{"Rotations", "5 2"}}, {}},
      {"values are texts, as stored ones", {"-vitesse", "abc", "-nombre", ""}, {{"Vitesse", "abc"}, {"Nombre", ""}}, {}},
      {"the last of a repeated option counts", {"-nombre", "5", "-nombre", "6"}, {{"Nombre", "6"}}, {}},
      {"other words stay", {"/s", "-vitesse", "9"}, {{"Vitesse", "9"}}, {"/s"}},
      {"-c stays and is the program's", {"-nombre", "5", "-c"}, {{"Nombre", "5"}}, {"-c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto options = ReadStartOptions(c.Arguments, nullptr);
    EXPECT_EQ(options.Error, "");
    EXPECT_EQ(options.Settings, c.Expected);
    EXPECT_EQ(options.ProgramWords, c.ProgramWords);
  }
}

TEST(StartOptionsTest, AMissingValueIsAnErrorNamingTheOption) {
  for (const char* option : {"-vitesse", "--nombre", "-rotation-a", "--rotation-b", "-nbsec0cpu", "--window-id", "-window-id"}) {
    SCOPED_TRACE(option);
    // The option stands last, so no word is left to be its value. The error must hold it as typed,
    // with both dashes where there are two.
    const auto options = ReadStartOptions({"/s", option}, nullptr);
    EXPECT_NE(options.Error.find(option), std::string::npos) << options.Error;
  }
}

// Any other text runs the saver, as the program's mode choice says; an
// option the saver does not know is only told about.
TEST(StartOptionsTest, UnknownOptionsReachTheProgramWithAWarning) {
  const auto options = ReadStartOptions({"-C", "--fps", "/p", "1234", "-c:1"}, nullptr);
  EXPECT_EQ(options.Error, "");
  // The parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(options.ProgramWords, (Words{"-C", "--fps", "/p", "1234", "-c:1"}));
  // Three of the five words warn, in the order given: /p and 1234 have no dash, and -C differs
  // from the known -c by its case alone. ASSERT, since the lines below index the vector.
  ASSERT_EQ(options.Warnings.size(), 3u);
  EXPECT_NE(options.Warnings[0].find("-C"), std::string::npos);
  EXPECT_NE(options.Warnings[1].find("--fps"), std::string::npos);
  EXPECT_NE(options.Warnings[2].find("-c:1"), std::string::npos);
  EXPECT_FALSE(options.Host.has_value());
  EXPECT_TRUE(options.Settings.empty());
}

TEST(StartOptionsTest, PlainDashCAloneIsNoWarning) {
  const auto options = ReadStartOptions({"-c"}, nullptr);
  EXPECT_TRUE(options.Warnings.empty());
  EXPECT_EQ(options.ProgramWords, Words{"-c"});
}

}  // namespace

namespace {

TEST(StartOptionsTest, WatchTakesItsTimeoutAndVerbose) {
  struct Case {
    Words Arguments;
    bool Watch;
    std::optional<std::uint32_t> Timeout;
    bool Verbose;
    const char* ErrorPart;  // empty: no error
  };
  // A timeout of 86400 seconds is accepted; 0, 86401, a trailing letter and a minus sign are
  // refused. --timeout may stand before or after --watch, but it and --verbose are errors without
  // it. In rows with an ErrorPart the three fields before it are not compared.
  const Case cases[] = {
      {{"--watch"}, true, std::nullopt, false, ""},
      {{"-watch", "--timeout", "2", "--verbose"}, true, 2, true, ""},
      {{"--timeout", "86400", "--watch"}, true, 86400, false, ""},
      {{"--verbose", "--watch"}, true, std::nullopt, true, ""},
      {{"--watch", "--timeout", "0"}, false, std::nullopt, false, "--timeout"},
      {{"--watch", "--timeout", "86401"}, false, std::nullopt, false, "86401"},
      {{"--watch", "--timeout", "2s"}, false, std::nullopt, false, "2s"},
      {{"--watch", "--timeout", "-2"}, false, std::nullopt, false, "-2"},
      {{"--watch", "--timeout"}, false, std::nullopt, false, "needs a value"},
      {{"--timeout", "5"}, false, std::nullopt, false, "--watch"},
      {{"--verbose", "/s"}, false, std::nullopt, false, "--watch"},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& word : c.Arguments) trace += word + " ";
    SCOPED_TRACE(trace);
    const auto options = ReadStartOptions(c.Arguments, nullptr);
    if (*c.ErrorPart) {
      EXPECT_NE(options.Error.find(c.ErrorPart), std::string::npos) << options.Error;
      continue;
    }
    EXPECT_EQ(options.Error, "");
    ASSERT_EQ(options.Watch.has_value(), c.Watch);
    EXPECT_EQ(options.Watch->TimeoutSeconds, c.Timeout);
    EXPECT_EQ(options.Watch->Verbose, c.Verbose);
    // The streamed front() is evaluated only when the check fails, so an empty vector is not asked
    // for its first element.
    EXPECT_TRUE(options.Warnings.empty()) << options.Warnings.front();
    EXPECT_TRUE(options.ProgramWords.empty()) << "the watcher's options are no words of the saver's";
  }
}

}  // namespace
