// Which command lines name a preview's window: the spellings Windows and
// other hosts send, and the near misses that stay the full-screen saver's.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "framework/win32/preview.h"

namespace {

// Checks the parser that reads a preview window's handle from a command line, pairing each text
// with the handle expected or with an empty optional. One parameterized test compares the two, so
// a wrong number and a wrongly accepted line both fail.
struct CommandLineCase {
  const char* Text;
  std::optional<std::uintptr_t> Handle;
};
// The quotes make trailing blanks and the empty line visible in a failure message.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << '"' << c.Text << '"'; }

class PreviewCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(PreviewCommandLineTest, NamesTheHandleOnlyInThePreviewsSpellings) {
  EXPECT_EQ(fw::win32::PreviewHandleNamed(GetParam().Text), GetParam().Handle);
}

constexpr std::optional<std::uintptr_t> None;

// A colon must be followed directly by the digits, while blanks may be several and mixed.
// 4294967295, the largest 32-bit value, is still accepted, with a trailing blank; the last text
// exceeds even 64 bits and must give None rather than a wrapped number.
INSTANTIATE_TEST_SUITE_P(
    Lines, PreviewCommandLineTest,
    ::testing::Values(CommandLineCase{"/p 1234", 1234}, CommandLineCase{"/p:1234", 1234},
                      CommandLineCase{"/P 1234", 1234}, CommandLineCase{"/P:1234", 1234},
                      CommandLineCase{"/p \t 65618", 65618}, CommandLineCase{"/p 4294967295 ", 4294967295u},
                      // Not a handle: the full-screen saver.
                      CommandLineCase{"/p 0", None}, CommandLineCase{"/p:0", None}, CommandLineCase{"/p", None},
                      CommandLineCase{"/p ", None}, CommandLineCase{"/p:", None}, CommandLineCase{"/p x12", None},
                      CommandLineCase{"/p 12x", None}, CommandLineCase{"/p 12 34", None},
                      CommandLineCase{"/p -12", None}, CommandLineCase{"/p 0x10", None},
                      CommandLineCase{"/p1234", None}, CommandLineCase{"/p: 1234", None},
                      CommandLineCase{" /p 1234", None}, CommandLineCase{"-p 1234", None},
                      CommandLineCase{"/c:1234", None}, CommandLineCase{"/s", None}, CommandLineCase{"", None},
                      CommandLineCase{"/p 99999999999999999999999", None}));

}  // namespace
