// The options the start-up answers itself: usage and version, wherever
// they stand among the other words, and nothing else taken for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/linux/start_options.h"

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

}  // namespace
