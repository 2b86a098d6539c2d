// When the watcher starts the saver: the [windows] section of the user's
// WIN.INI-format profile, as Windows 3.x kept it there. ScreenSaveTimeOut
// is the idle time in seconds (600 when missing, not a number or 0);
// ScreenSaveActive=0 pauses the watcher (any other number, or no key,
// lets it run). Numbers are read as GetProfileInt reads them: the leading
// digits after blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fw::watch {

inline constexpr std::uint32_t DefaultTimeoutSeconds = 600;

struct WatchSettings {
  std::uint32_t TimeoutSeconds = DefaultTimeoutSeconds;
  bool Active = true;
};

// overrideSeconds: --timeout, which holds over both keys for one run.
WatchSettings ReadWatchSettings(std::string_view profileText, std::optional<std::uint32_t> overrideSeconds);

// The profile file's settings now.
WatchSettings CurrentWatchSettings(std::optional<std::uint32_t> overrideSeconds);

}  // namespace fw::watch
