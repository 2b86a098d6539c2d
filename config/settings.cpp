#include "config/settings.h"

#include <limits>

#include "framework/profile.h"

namespace {

bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one decimal number at cursor as "%d" does: white space, an optional
// sign, digits. On success the cursor moves past the digits. A number
// beyond the 32-bit range gives the nearest limit rather than wrapping.
bool ScanNumber(const char*& cursor, std::int32_t& target) {
  const char* p = cursor;
  while (IsScanSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  if (!IsDigit(*p)) return false;

  // The magnitude stops growing one past the largest positive value, which
  // is the most that negative numbers need.
  constexpr std::int64_t magnitudeCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; IsDigit(*p); ++p) {
    if (magnitude < magnitudeCap) magnitude = magnitude * 10 + (*p - '0');
  }
  if (magnitude > magnitudeCap) magnitude = magnitudeCap;

  const std::int64_t value = negative ? -magnitude : magnitude;
  target = value > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                             : static_cast<std::int32_t>(value);
  cursor = p;
  return true;
}

}  // namespace

std::string FetchSetting(const SettingKey& key) {
  char buffer[SettingFetchBufferSize] = {};
  fw::GetProfileText(SettingsSection, key.Name, key.DefaultText, buffer, SettingFetchBufferSize);
  buffer[SettingFetchBufferSize - 1] = '\0';
  return buffer;
}

bool StoreSetting(const SettingKey& key, const char* text) {
  return fw::WriteProfileText(SettingsSection, key.Name, text);
}

bool ConvertOneNumber(const char* text, std::int32_t& target) {
  const char* cursor = text;
  return ScanNumber(cursor, target);
}

int ConvertTwoNumbers(const char* text, std::int32_t& first, std::int32_t& second) {
  const char* cursor = text;
  if (!ScanNumber(cursor, first)) return 0;
  // The blank between the two conversions skips white space, which the
  // second number's own scan does as well.
  return ScanNumber(cursor, second) ? 2 : 1;
}

SaverSettings LoadSaverSettings() {
  SaverSettings settings;
  ConvertTwoNumbers(FetchSetting(RotationsSetting).c_str(), settings.RotationA, settings.RotationB);
  ConvertOneNumber(FetchSetting(VitesseSetting).c_str(), settings.TargetSpeed);
  ConvertOneNumber(FetchSetting(NbSec0CpuSetting).c_str(), settings.ZeroCpuAfterSeconds);
  ConvertOneNumber(FetchSetting(NombreSetting).c_str(), settings.LeafCount);
  if (settings.LeafCount > MaxLeafCount) {
    settings.LeafCount = MaxLeafCount;
  } else if (settings.LeafCount < MinLeafCount) {
    settings.LeafCount = MinLeafCount;
  }
  return settings;
}
