// Where the profile functions keep the user's settings on a POSIX system:
// a WIN.INI-format file, by default $XDG_CONFIG_HOME/orvalie/win.ini
// (~/.config/orvalie/win.ini when that is unset), in a folder only the
// user may enter, readable and writable by the user alone.
#pragma once

#include <string>

namespace fw::posix {

// An empty path goes back to the default.
void SetProfilePath(const std::string& path);
std::string ProfilePath();

// For this run only, reading the key (in any section, its name matched
// without regard to case) gives text instead of what the file holds; the
// file itself is neither read for it nor written. Settings given on the
// command line use it.
void SetProfileOverride(const std::string& key, const std::string& text);
void ClearProfileOverrides();

}  // namespace fw::posix
