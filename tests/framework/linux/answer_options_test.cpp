// The options the start-up answers itself: usage and version, wherever
// they stand among the other words, and nothing else taken for them; the
// usage's line for each settings option with the default it has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/linux/start_options.h"
#include "framework/linux/usage.h"

namespace {

using fw::linux_saver::ReadStartOptions;

struct AnswerCase {
  std::vector<std::string> Words;
  bool Help;
  bool Version;
};

TEST(AnswerOptionsTest, HelpAndVersionAreSeenAnywhereWithOneDashOrTwo) {
  const AnswerCase cases[] = {
      {{"--help"}, true, false},
      {{"-help"}, true, false},
      {{"-h"}, true, false},
      {{"--version"}, false, true},
      {{"-version"}, false, true},
      {{"--root", "-nombre", "5", "--help"}, true, false},
      {{"-c", "--version"}, false, true},
      {{"/h"}, false, false},
      {{"-H"}, false, false},
      {{"--helpme"}, false, false},
      {{"-nombre", "--help"}, false, false},  // the value of -nombre
      {{"-c"}, false, false},
  };
  for (const AnswerCase& answer : cases) {
    const auto options = ReadStartOptions(answer.Words, nullptr);
    std::string words;
    for (const std::string& word : answer.Words) words += word + " ";
    EXPECT_EQ(options.Help, answer.Help) << words;
    EXPECT_EQ(options.Version, answer.Version) << words;
  }
}

// Each option's line says its default: the program's own default texts,
// the two rotation rates being the two words of one stored text "3 2".
TEST(UsageTest, EveryOptionLineShowsItsDefault) {
  const std::string usage = fw::linux_saver::UsageText({"[--root]", "  --root            the host's root window\n"});
  const struct {
    const char* Option;
    const char* Default;
  } lines[] = {
      {"-vitesse N", "(default 30)"}, {"-nombre N", "(default 20)"},   {"-rotation-a N", "(default 3)"},
      {"-rotation-b N", "(default 2)"}, {"-nbsec0cpu N", "(default 0)"},
  };
  for (const auto& line : lines) {
    const std::size_t at = usage.find(std::string("\n  ") + line.Option);
    ASSERT_NE(at, std::string::npos) << line.Option << " in\n" << usage;
    const std::string text = usage.substr(at + 1, usage.find('\n', at + 1) - at - 1);
    EXPECT_TRUE(text.ends_with(line.Default)) << text;
  }
}

}  // namespace
