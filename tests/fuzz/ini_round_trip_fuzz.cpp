// libFuzzer target: the WIN.INI-format text's writer and reader. Writing a
// key into any text and reading it back gives the value as stored (its
// first line, without the blanks around it and one pair of matching
// quotes); every other key reads as before, and when the key was there
// already every other line is unchanged, byte for byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "framework/posix/ini_text.h"

namespace {

// Section and key names as the program uses them: letters and digits.
std::string Name(FuzzedDataProvider& input) {
  static constexpr char Letters[] = "abcABC019Sorbel";
  std::string name(1, Letters[input.ConsumeIntegralInRange<std::size_t>(0, sizeof Letters - 2)]);
  const std::size_t more = input.ConsumeIntegralInRange<std::size_t>(0, 3);
  for (std::size_t i = 0; i < more; ++i) name += Letters[input.ConsumeIntegralInRange<std::size_t>(0, sizeof Letters - 2)];
  return name;
}

std::string AsStored(std::string_view value) {
  value = value.substr(0, value.find_first_of("\r\n"));
  constexpr std::string_view blanks = " \t\r\v\f\x1a";
  const std::size_t first = value.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  value = value.substr(first, value.find_last_not_of(blanks) - first + 1);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = Name(input);
  const std::string key = Name(input);
  const std::string otherSection = Name(input);
  const std::string otherKey = Name(input);
  const std::string value = input.ConsumeRandomLengthString(64);
  const std::string text = input.ConsumeRemainingBytesAsString();

  const std::string written = fw::ini::WithValue(text, section, key, value);
  const std::optional<std::string> read = fw::ini::FindValue(written, section, key);
  if (!read || *read != AsStored(value)) std::abort();

  if (!(SameName(section, otherSection) && SameName(key, otherKey))) {
    if (fw::ini::FindValue(written, otherSection, otherKey) != fw::ini::FindValue(text, otherSection, otherKey)) {
      std::abort();
    }
  }
  if (fw::ini::FindValue(text, section, key)) {
    if (fw::ini::WithoutKey(written, section, key) != fw::ini::WithoutKey(text, section, key)) std::abort();
  }
  return 0;
}
