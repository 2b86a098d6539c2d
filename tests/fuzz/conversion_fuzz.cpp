// libFuzzer target: the one- and two-number conversions of the settings
// against the C library's strtoll, on any text. A conversion that finds no
// number leaves its target as it was; one that finds a number beyond the
// 32-bit range gives the nearest limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "config/settings.h"

namespace {

constexpr std::int32_t Untouched = 0x5A5A5A5A;

// strtoll in base 10 skips the same white space, takes one sign and the
// digits, and saturates at the 64-bit limits.
bool Reference(const char*& cursor, std::int32_t& value) {
  char* end = nullptr;
  const long long read = std::strtoll(cursor, &end, 10);
  if (end == cursor) return false;
  constexpr long long low = std::numeric_limits<std::int32_t>::min();
  constexpr long long high = std::numeric_limits<std::int32_t>::max();
  value = static_cast<std::int32_t>(read < low ? low : read > high ? high : read);
  cursor = end;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Profile texts end at their first NUL.
  const std::string text(reinterpret_cast<const char*>(data), size);
  const char* c = text.c_str();

  std::int32_t one = Untouched;
  std::int32_t expectedOne = Untouched;
  const char* cursor = c;
  const bool found = Reference(cursor, expectedOne);
  if (ConvertOneNumber(c, one) != found || one != expectedOne) std::abort();

  std::int32_t first = Untouched;
  std::int32_t second = Untouched;
  std::int32_t expectedFirst = Untouched;
  std::int32_t expectedSecond = Untouched;
  cursor = c;
  int expectedCount = 0;
  if (Reference(cursor, expectedFirst)) expectedCount = Reference(cursor, expectedSecond) ? 2 : 1;
  if (ConvertTwoNumbers(c, first, second) != expectedCount) std::abort();
  if (first != expectedFirst || second != expectedSecond) std::abort();
  return 0;
}
