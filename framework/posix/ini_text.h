// The text of a WIN.INI-format file, read and edited as Windows' profile
// functions do: section and key names match without regard to ASCII case,
// blanks around names and values do not count, the first section of a
// name and its first key of a name are the ones that count, and an edit
// changes one line and keeps every other line of the text as it was
// (comments and lines that are neither section nor key included).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw::ini {

// The key's value, or nothing when the section or the key is missing. A
// value in matching single or double quotes loses them.
std::optional<std::string> FindValue(std::string_view text, std::string_view section, std::string_view key);

// The text with the key's line replaced in place, or added after the last
// line of its section, or with the section added at the end. The value is
// written up to its first line break, which would end the line.
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

// The text without the key's line; without the section's header and lines.
std::string WithoutKey(std::string_view text, std::string_view section, std::string_view key);
std::string WithoutSection(std::string_view text, std::string_view section);

}  // namespace fw::ini
