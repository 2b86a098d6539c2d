// The full command line decides the mode: the program name is stripped,
// and only the exact texts "/c" and "-c" open the configuration dialog.

#include <string>

#include "shell_fixture.h"
#include "test_apps.h"

namespace {

// ExpectedText is what must remain of FullCommandLine once the name and the blanks after it are
// gone; Configuration tells whether that text opens the dialog.
struct ModeCase {
  const char* Name;
  const char* FullCommandLine;
  const char* ExpectedText;
  bool Configuration;
};

// Blanks are dropped before the option but kept after it, so "Orvalie.scr /c " leaves "/c " and
// runs the saver. A quoted name ends at its closing quote, so the "/c" inside "C:\a
// /c\Orvalie.scr" counts as part of the name and leaves an empty text.
const ModeCase ModeCases[] = {
    {"SlashC", "Orvalie.scr /c", "/c", true},
    {"HyphenC", "Orvalie.scr -c", "-c", true},
    {"UpperCaseC", "Orvalie.scr /C", "/C", false},
    {"UpperCaseHyphenC", "Orvalie.scr -C", "-C", false},
    {"WindowHandleAfterColon", "Orvalie.scr /c:1234", "/c:1234", false},
    {"FurtherArgument", "Orvalie.scr /c x", "/c x", false},
    {"TrailingBlank", "Orvalie.scr /c ", "/c ", false},
    {"TrailingTab", "Orvalie.scr /c\t", "/c\t", false},
    {"Saver", "Orvalie.scr /s", "/s", false},
    {"Preview", "Orvalie.scr /p 1234", "/p 1234", false},
    {"Password", "Orvalie.scr /a", "/a", false},
    {"NameOnly", "Orvalie.scr", "", false},
    {"NameAndBlanks", "Orvalie.scr   ", "", false},
    {"EmptyLine", "", "", false},
    {"BlanksAndTabsAfterName", "Orvalie.scr \t \t/c", "/c", true},
    {"BlanksBeforeName", "  \tOrvalie.scr /c", "/c", true},
    {"QuotedNameWithBlanks", "\"C:\\Program Files\\Ecran de veille\\Orvalie.scr\" /c", "/c", true},
    {"QuotedNameWithBlanksThenTab", "\"C:\\Mes ecrans\\Orvalie.scr\"\t-c", "-c", true},
    {"QuotedNameWithBlanksSaver", "\"C:\\Mes ecrans\\Orvalie.scr\" /s", "/s", false},
    {"QuotedNameContainingSlashC", "\"C:\\a /c\\Orvalie.scr\"", "", false},
};

class ModeChoiceTest : public ShellTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeChoiceTest, StripsTheNameAndChoosesTheMode) {
  const ModeCase& c = GetParam();
  const std::string text = fw::StripProgramName(c.FullCommandLine);
  EXPECT_EQ(text, c.ExpectedText);

  StartWith(text);
  // Needed by the saver cases, whose loop would otherwise have nothing to end it; in the
  // configuration cases no loop runs and the handler stays unused.
  MoveMouseWhenIdle();
  TBaseShell app;
  EXPECT_EQ(app.RunChosenMode(), 0);

  // Creation and run are recorded separately, by the factory and by the dialog's Execute, so a
  // dialog made but not run would fail here. Exactly one of dialog and saver window may be made.
  EXPECT_EQ(app.Record.ConfigDialogCreated, c.Configuration);
  EXPECT_EQ(app.Record.DialogRuns, c.Configuration ? 1 : 0);
  EXPECT_EQ(app.Record.SaverWindowCreated, !c.Configuration);
  EXPECT_EQ(app.ConfigMode, c.Configuration);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ModeChoiceTest, ::testing::ValuesIn(ModeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
