/*
 * Turns two profile keys into a timeout and an on-off flag, starting from defaults and replacing
 * the timeout when its key yields a usable number. ReadWatchSettings works on text alone;
 * CurrentWatchSettings reads the file afresh at each call without an override, so that edits are
 * picked up. A missing or unreadable file is treated as empty text.
 */
#include "framework/linux/watch/watch_settings.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "framework/posix/ini_text.h"
#include "framework/posix/profile_path.h"

namespace fw::watch {
namespace {

constexpr std::string_view Section = "windows";
// A day is more than any idle time a user means; it also keeps the
// milliseconds within the 32 bits the idle sources take.
constexpr std::uint64_t LongestTimeoutSeconds = 24 * 60 * 60;

std::optional<std::uint64_t> LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::uint64_t value = 0;
  const std::size_t first = i;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
    // Held at 86401 so that a long run of digits cannot overflow; the caller then takes it down to
    // 86400.
    if (value > LongestTimeoutSeconds) value = LongestTimeoutSeconds + 1;
  }
  // No digits is distinct from 0: a ScreenSaveActive of "yes" leaves the watcher on, while 0
  // pauses it.
  if (i == first) return std::nullopt;
  return value;
}

std::string ReadFile(const std::string& path) {
  std::string text;
  if (path.empty()) return text;
  std::FILE* file = std::fopen(path.c_str(), "rbe");
  if (!file) return text;
  char chunk[4096];
  std::size_t count;
  // The profile is small; a huge one is cut, as its reader would refuse it.
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0 && text.size() < (1u << 20)) text.append(chunk, count);
  std::fclose(file);
  return text;
}

}  // namespace

WatchSettings ReadWatchSettings(std::string_view profileText, std::optional<std::uint32_t> overrideSeconds) {
  WatchSettings settings;
  if (overrideSeconds) {
    // Active keeps its default of true, so an override runs the watcher even when the profile
    // pauses it.
    settings.TimeoutSeconds = *overrideSeconds;
    return settings;
  }
  if (const auto timeout = ini::FindValue(profileText, Section, "ScreenSaveTimeOut")) {
    const auto seconds = LeadingNumber(*timeout);
    if (seconds && *seconds > 0) settings.TimeoutSeconds = static_cast<std::uint32_t>(std::min(*seconds, LongestTimeoutSeconds));
  }
  if (const auto active = ini::FindValue(profileText, Section, "ScreenSaveActive")) {
    const auto value = LeadingNumber(*active);
    settings.Active = !value || *value != 0;
  }
  return settings;
}

WatchSettings CurrentWatchSettings(std::optional<std::uint32_t> overrideSeconds) {
  if (overrideSeconds) return ReadWatchSettings({}, overrideSeconds);
  return ReadWatchSettings(ReadFile(posix::ProfilePath()), std::nullopt);
}

}  // namespace fw::watch
