// Start-up: the command-line text without the program name, the text
// rebuilt from arguments, and the report of an exception that escapes
// the entry.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/backend_table.h"
#include "framework/startup.h"
#include "tests/support/headless_fixture.h"

namespace {
// What this test program's SaverMain does.
std::function<int()> EntryBehaviour;
}  // namespace

// Stands outside the unnamed namespace so that the framework's start-up can link to it.
// EntryBehaviour must be set before RunSaverMain is called, since calling an empty std::function
// throws.
int SaverMain(int, char**) { return EntryBehaviour(); }

namespace {

using fwtest::HeadlessTest;
namespace headless = fw::headless;

struct StripCase {
  const char* CommandLine;
  const char* Expected;
};

class StripProgramNameTest : public ::testing::TestWithParam<StripCase> {};

// The brackets in the failure message make blanks at either end of the command line visible.
TEST_P(StripProgramNameTest, RemovesTheNameAndTheBlanksAroundIt) {
  EXPECT_EQ(fw::StripProgramName(GetParam().CommandLine), GetParam().Expected)
      << "command line [" << GetParam().CommandLine << "]";
}

// An unquoted name ends at the first blank or tab, a quoted one at the next quote, so blanks
// inside the quotes do not end it; without a closing quote the name takes up everything. Blanks
// after the name are skipped, and the rest is kept as it stands.
INSTANTIATE_TEST_SUITE_P(
    Rules, StripProgramNameTest,
    ::testing::Values(StripCase{"orvalie.scr /c", "/c"},                     // name, one blank
                      StripCase{"orvalie.scr", ""},                          // name alone
                      StripCase{"", ""},                                     // nothing
                      StripCase{" \t orvalie.scr \t  /c", "/c"},             // blanks and tabs both sides
                      StripCase{"orvalie.scr\t-c", "-c"},                    // a tab ends the name
                      StripCase{"\"C:\\Program Files\\orvalie.scr\" /c", "/c"},  // quoted, with blanks
                      StripCase{"\"C:\\a b\\orvalie.scr\"/c", "/c"},         // the quote ends the name
                      StripCase{"\"unterminated name /c", ""},               // no closing quote
                      StripCase{"orvalie.scr /c ", "/c "},                   // nothing trimmed at the end
                      StripCase{"orvalie.scr /C", "/C"},                     // case kept
                      StripCase{"orvalie.scr /p  1234", "/p  1234"},         // inner blanks kept
                      StripCase{"orvalie.scr \"/c\"", "\"/c\""}));           // later quotes kept

TEST(StripProgramName, ANullCommandLineGivesTheEmptyText) { EXPECT_EQ(fw::StripProgramName(nullptr), ""); }

struct JoinCase {
  std::vector<std::string> Arguments;  // the program name first
  const char* Expected;
};

class JoinArgumentsTest : public ::testing::TestWithParam<JoinCase> {};

// argv needs writable characters, so the arguments are copied and pointed into; the copies must
// not change once their pointers are taken. A null ends the array as in main, but is not counted:
// three arguments make four entries.
TEST_P(JoinArgumentsTest, JoinsTheArgumentsAfterTheName) {
  std::vector<std::string> arguments = GetParam().Arguments;
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  EXPECT_EQ(fw::JoinArguments(static_cast<int>(arguments.size()), argv.data()), GetParam().Expected);
}

// Only an argument holding a blank or tab gets quotes, so "/c " keeps its trailing blank inside
// them.
INSTANTIATE_TEST_SUITE_P(Rules, JoinArgumentsTest,
                         ::testing::Values(JoinCase{{"orvalie"}, ""},                      //
                                           JoinCase{{"orvalie", "/c"}, "/c"},              //
                                           JoinCase{{"orvalie", "/p", "1234"}, "/p 1234"},  //
                                           JoinCase{{"orvalie", "a b"}, "\"a b\""},         //
                                           JoinCase{{"orvalie", "a\tb", "c"}, "\"a\tb\" c"},  //
                                           JoinCase{{"orvalie", "/c "}, "\"/c \""}));

// With a count of 0 the array may not be read at all, not even for the program name.
TEST(JoinArguments, NoArgumentsAtAllGiveTheEmptyText) { EXPECT_EQ(fw::JoinArguments(0, nullptr), ""); }

struct EntryCase {
  const char* Name;
  std::function<int()> Behaviour;
  int ExpectedStatus;
  const char* ExpectedBoxText;  // null: no box
};

using HeadlessTestProcess = HeadlessTest;

// HeadlessTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class RunSaverMainTest : public HeadlessTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RunSaverMainTest, ReturnsTheEntrysStatusOrReportsWhatEscapedIt) {
  const EntryCase& c = GetParam();
  fw::TApplication app("EncranVeille.Orvalie");  // its name captions the box
  // Has to be set before RunSaverMain, which ends up calling it through SaverMain.
  EntryBehaviour = c.Behaviour;
  char name[] = "orvalie";
  char* argv[] = {name, nullptr};

  EXPECT_EQ(fw::RunSaverMain(1, argv), c.ExpectedStatus);

  const auto boxes = headless::MessageBoxes();
  // An entry that returns normally keeps its own status, even one other than 0, and shows no box.
  if (!c.ExpectedBoxText) {
    EXPECT_TRUE(boxes.empty());
    return;
  }
  // A fatal check, because the lines below read the first box.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, c.ExpectedBoxText);
  EXPECT_EQ(boxes[0].Caption, "EncranVeille.Orvalie");
  EXPECT_EQ(boxes[0].Owner, nullptr);
  EXPECT_EQ(boxes[0].Flags, fw::Mb::Ok | fw::Mb::IconError);
}

// The lambdas that only throw need the explicit int result: their type would otherwise be deduced
// as void and not fit the std::function. An escaped exception gives status 1 and its own text in
// the box; the thrown 42 carries no text, hence "Unknown error". The names become parts of test
// names, so they must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Entry, RunSaverMainTest,
    ::testing::Values(EntryCase{"Zero", [] { return 0; }, 0, nullptr},
                      EntryCase{"OwnStatus", [] { return 3; }, 3, nullptr},
                      EntryCase{"StandardException", []() -> int { throw std::runtime_error("boom"); }, 1, "boom"},
                      EntryCase{"InvalidMainWindow", []() -> int { throw fw::TXInvalidMainWindow(); }, 1,
                                "Invalid main window"},
                      EntryCase{"AnythingElse", []() -> int { throw 42; }, 1, "Unknown error"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The backend's process as a headless tool runs it: the arguments after
// the program's name become the command line, the entry's status the
// process's, and an escaped exception is reported as RunSaverMain does.
TEST_F(HeadlessTestProcess, RecordsTheArgumentsAndReturnsTheEntrysStatus) {
  EntryBehaviour = [] { return fw::Startup().CommandLineText == "/c \"two words\"" ? 5 : 9; };
  char name[] = "render_frame";
  char first[] = "/c";
  char second[] = "two words";
  char* argv[] = {name, first, second, nullptr};
  EXPECT_EQ(fw::backend::CurrentBackend().RunProcess(3, argv, SaverMain), 5);
  EntryBehaviour = []() -> int { throw std::runtime_error("boom"); };
  EXPECT_EQ(fw::backend::CurrentBackend().RunProcess(1, argv, SaverMain), 1);
  EXPECT_EQ(headless::MessageBoxes().size(), 1u);
}

}  // namespace
