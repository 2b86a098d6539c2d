#include "framework/x11/command_line.h"

#include <array>
#include <cctype>

namespace fw::x11 {
namespace {

// The settings options: the stored key each stands in for. The two
// rotation rates share "Rotations", which holds both.
struct SettingOption {
  const char* Name;
  const char* Key;
};
constexpr std::array<SettingOption, 5> SettingOptions = {{
    {"vitesse", "Vitesse"},
    {"nombre", "Nombre"},
    {"rotation-a", "Rotations"},
    {"rotation-b", "Rotations"},
    {"nbsec0cpu", "NbSec0CPU"},
}};

// A rate left out takes its default, as XScreenSaver leaves out the
// options that are at their default.
constexpr const char* DefaultRotationA = "3";
constexpr const char* DefaultRotationB = "2";

// "-name" or "--name": the name; anything else: empty.
std::string OptionName(const std::string& word) {
  if (word.size() > 2 && word[0] == '-' && word[1] == '-') return word.substr(2);
  if (word.size() > 1 && word[0] == '-') return word.substr(1);
  return {};
}

const SettingOption* FindSetting(const std::string& name) {
  for (const SettingOption& option : SettingOptions) {
    if (name == option.Name) return &option;
  }
  return nullptr;
}

}  // namespace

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
  std::optional<std::string> rotationA;
  std::optional<std::string> rotationB;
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
    const SettingOption* setting = FindSetting(name);
    if (name == "window-id" || setting) {
      if (i + 1 >= arguments.size()) {
        options.Error = word + " needs a value";
        return options;
      }
      const std::string& value = arguments[++i];
      if (setting) {
        if (name == "rotation-a") rotationA = value;
        else if (name == "rotation-b") rotationB = value;
        else options.Settings[setting->Key] = value;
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
  if (rotationA || rotationB) {
    options.Settings["Rotations"] = rotationA.value_or(DefaultRotationA) + " " + rotationB.value_or(DefaultRotationB);
  }
  return options;
}

}  // namespace fw::x11
