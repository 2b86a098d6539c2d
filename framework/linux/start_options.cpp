#include "framework/linux/start_options.h"

#include <cctype>

#include "framework/linux/command_line_settings.h"

namespace fw::linux_saver {

std::optional<unsigned long> ParseWindowId(const std::string& text) {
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
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<unsigned long>(value);
}

StartOptions ReadStartOptions(const std::vector<std::string>& arguments, const char* xscreensaverWindow) {
  StartOptions options;
  CommandLineSettings settings;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    const std::string name = OptionName(word);
    if (name == "root") {
      const std::string named = xscreensaverWindow ? xscreensaverWindow : "";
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
    const TCommandLineSetting* setting = CommandLineSettings::Find(name);
    if (name == "window-id" || setting) {
      if (i + 1 >= arguments.size()) {
        options.Error = word + " needs a value";
        return options;
      }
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
  return options;
}

const HostOptionsUsage HostUsage{
    "[--root | --window-id ID]",
    "  --root            draw into the window named by XSCREENSAVER_WINDOW,\n"
    "                    or on the root window when it is unset\n"
    "  --window-id ID    draw into the window ID (decimal, or hex with 0x)\n"};

}  // namespace fw::linux_saver
