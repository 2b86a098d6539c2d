// The decimal scans of the settings texts, as "%d" and "%d %d" read them,
// and what they make of numbers beyond the 32-bit range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "config/settings.h"

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Untouched = 777;  // what a target held before the scan

// The text of a case, quoted, control characters as escapes: it names the
// test case.
void PrintText(const char* text, std::ostream* os) {
  *os << '"';
  for (const char* p = text; *p; ++p) {
    switch (*p) {
      case '\t': *os << "\\t"; break;
      case '\n': *os << "\\n"; break;
      case '\v': *os << "\\v"; break;
      case '\f': *os << "\\f"; break;
      case '\r': *os << "\\r"; break;
      default: *os << *p;
    }
  }
  *os << '"';
}

struct OneNumberCase {
  const char* Text;
  bool Read;
  std::int32_t Expected;
};

void PrintTo(const OneNumberCase& c, std::ostream* os) { PrintText(c.Text, os); }

class ConvertOneNumberTest : public ::testing::TestWithParam<OneNumberCase> {};

TEST_P(ConvertOneNumberTest, ReadsAsPercentD) {
  const OneNumberCase& c = GetParam();
  std::int32_t target = Untouched;
  EXPECT_EQ(ConvertOneNumber(c.Text, target), c.Read);
  EXPECT_EQ(target, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertOneNumberTest,
    ::testing::Values(OneNumberCase{"30", true, 30}, OneNumberCase{"-7", true, -7}, OneNumberCase{"+4", true, 4},
                      OneNumberCase{"007", true, 7}, OneNumberCase{" \t\n\v\f\r12", true, 12},
                      OneNumberCase{" 12 word", true, 12}, OneNumberCase{"12word", true, 12},
                      OneNumberCase{"2.9", true, 2}, OneNumberCase{"0x30", true, 0}, OneNumberCase{"-0", true, 0},
                      // No number: the target keeps its value.
                      OneNumberCase{"", false, Untouched}, OneNumberCase{"   ", false, Untouched},
                      OneNumberCase{"word", false, Untouched}, OneNumberCase{"-", false, Untouched},
                      OneNumberCase{"+-4", false, Untouched}, OneNumberCase{"- 4", false, Untouched},
                      OneNumberCase{".5", false, Untouched}, OneNumberCase{"x12", false, Untouched},
                      // The limits of the range, and beyond: the nearest limit.
                      OneNumberCase{"2147483647", true, Int32Max}, OneNumberCase{"-2147483648", true, Int32Min},
                      OneNumberCase{"2147483648", true, Int32Max}, OneNumberCase{"-2147483649", true, Int32Min},
                      OneNumberCase{"99999999999", true, Int32Max}, OneNumberCase{"-99999999999", true, Int32Min},
                      OneNumberCase{"0000000000000000000000000000042", true, 42},
                      OneNumberCase{"1234567890123456789012345678901234567890", true, Int32Max},
                      OneNumberCase{"-1234567890123456789012345678901234567890", true, Int32Min}));

struct TwoNumbersCase {
  const char* Text;
  int Read;
  std::int32_t First;
  std::int32_t Second;
};

void PrintTo(const TwoNumbersCase& c, std::ostream* os) { PrintText(c.Text, os); }

class ConvertTwoNumbersTest : public ::testing::TestWithParam<TwoNumbersCase> {};

TEST_P(ConvertTwoNumbersTest, ReadsAsPercentDSpacePercentD) {
  const TwoNumbersCase& c = GetParam();
  std::int32_t first = Untouched;
  std::int32_t second = Untouched;
  EXPECT_EQ(ConvertTwoNumbers(c.Text, first, second), c.Read);
  EXPECT_EQ(first, c.First);
  EXPECT_EQ(second, c.Second);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertTwoNumbersTest,
    ::testing::Values(TwoNumbersCase{"3 2", 2, 3, 2}, TwoNumbersCase{"4 7 9", 2, 4, 7},
                      TwoNumbersCase{"+4    -7", 2, 4, -7}, TwoNumbersCase{"4\t\n7", 2, 4, 7},
                      // No blank is needed between them once the first has ended.
                      TwoNumbersCase{"4-7", 2, 4, -7}, TwoNumbersCase{"4,7", 1, 4, Untouched},
                      TwoNumbersCase{"4", 1, 4, Untouched}, TwoNumbersCase{"4 ", 1, 4, Untouched},
                      TwoNumbersCase{"4 x7", 1, 4, Untouched},
                      // An empty first field stored as " 2": the 2 is read as the first.
                      TwoNumbersCase{" 2", 1, 2, Untouched}, TwoNumbersCase{"", 0, Untouched, Untouched},
                      TwoNumbersCase{"x 4 7", 0, Untouched, Untouched},
                      TwoNumbersCase{"99999999999 -99999999999", 2, Int32Max, Int32Min}));

}  // namespace
