/*
 * Sorts the command line into what the host, the watcher and the settings options ask for, and the
 * words the program itself still gets. ReadStartOptions walks the words once, left to right; an
 * option with a value takes the next word along, and a missing value or an unfit timeout ends the
 * reading at once with Error set. Settings texts, timeout and verbosity are gathered in locals and
 * handed over after the last word, so an early return leaves them out.
 */
#include "framework/linux/start_options.h"

#include <cctype>

#include "framework/linux/command_line_settings.h"

namespace fw::linux_saver {

std::optional<unsigned long> ParseWindowId(const std::string& text) {
  // "0x" alone is too short to count as hex; it is read as decimal and refused at the x.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::size_t start = hex ? 2 : 0;
  if (text.size() <= start) return std::nullopt;
  unsigned long long value = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    int digit = -1;
    if (std::isdigit(c)) digit = c - '0';
    else if (hex && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<unsigned>(digit);
    // Tested after each digit, so that value is at most 32 bits wide when the next digit is added
    // and cannot overflow, however long the text.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<unsigned long>(value);
}

std::optional<std::uint32_t> ParseTimeoutSeconds(const std::string& text) {
  constexpr std::uint32_t Longest = 24 * 60 * 60;
  // Five digits are enough for 86400, the longest time, and keep value at 99999 or less, far from
  // overflow.
  if (text.empty() || text.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value == 0 || value > Longest) return std::nullopt;
  return value;
}

StartOptions ReadStartOptions(const std::vector<std::string>& arguments, const char* xscreensaverWindow) {
  StartOptions options;
  CommandLineSettings settings;
  std::optional<std::uint32_t> timeout;
  bool verbose = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    const std::string name = OptionName(word);
    if (name == "root") {
      const std::string named = xscreensaverWindow ? xscreensaverWindow : "";
      // The last host option wins: a later --root or --window-id replaces this request, though the
      // words of both stay in ProgramWords.
      options.Host = HostWindowRequest{"XSCREENSAVER_WINDOW", named, named.empty()};
      options.ProgramWords.push_back(word);
      continue;
    }
    if (name == "help" || name == "h") {
      options.Help = true;
      continue;
    }
    if (name == "version") {
      options.Version = true;
      continue;
    }
    if (name == "watch") {
      if (!options.Watch) options.Watch.emplace();
      continue;
    }
    if (name == "verbose") {
      verbose = true;
      continue;
    }
    if (name == "timeout") {
      if (i + 1 >= arguments.size()) {
        options.Error = word + " needs a value";
        return options;
      }
      timeout = ParseTimeoutSeconds(arguments[++i]);
      if (!timeout) {
        options.Error = word + " takes a whole number of seconds from 1 to 86400, not " + arguments[i];
        return options;
      }
      continue;
    }
    const TCommandLineSetting* setting = CommandLineSettings::Find(name);
    if (name == "window-id" || setting) {
      if (i + 1 >= arguments.size()) {
        options.Error = word + " needs a value";
        return options;
      }
      // The next word is the value whatever it looks like: in "--window-id --root" the id's text
      // is "--root".
      const std::string& value = arguments[++i];
      if (setting) {
        settings.Take(*setting, value);
      } else {
        options.Host = HostWindowRequest{word, value, false};
        options.ProgramWords.push_back(word);
        options.ProgramWords.push_back(value);
      }
      continue;
    }
    // "-c" is the program's own; any other unknown option still reaches
    // the program, which runs the saver for it as for any other text.
    if (!name.empty() && word != "-c") options.Warnings.push_back("unknown option " + word + ", ignored");
    options.ProgramWords.push_back(word);
  }
  options.Settings = settings.Texts();
  // Settled after the loop, since --watch may come later on the line than --timeout or --verbose.
  if (options.Watch) {
    options.Watch->TimeoutSeconds = timeout;
    options.Watch->Verbose = verbose;
  } else if (timeout || verbose) {
    options.Error = std::string(timeout ? "--timeout" : "--verbose") + " is an option of --watch";
  }
  return options;
}

// The descriptions start after 20 characters, the width OptionCell in usage.cpp pads to, so that
// these lines and the settings' lines stand aligned in the help.
const HostOptionsUsage HostUsage{
    "[--root | --window-id ID]",
    "  --root            draw into the window named by XSCREENSAVER_WINDOW,\n"
    "                    or on the root window when it is unset\n"
    "  --window-id ID    draw into the window ID (decimal, or hex with 0x)\n",
    "[--timeout SECONDS] [--verbose]",
    "  --watch           start the saver whenever the user has been idle for\n"
    "                    ScreenSaveTimeOut seconds ([windows] of the settings\n"
    "                    file, default 600), until a signal ends it\n"
    "  --timeout SECONDS the idle time for this run of --watch\n"
    "  --verbose         with --watch: say on stderr what it chose and does\n"};

}  // namespace fw::linux_saver
