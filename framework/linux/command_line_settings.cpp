/*
 * Collects option values per settings key, either as whole texts or as single words, and merges
 * the words into the setting's default text only when Texts is called.
 */
#include "framework/linux/command_line_settings.h"

#include <sstream>
#include <vector>

namespace fw::linux_saver {

std::string OptionName(const std::string& word) {
  // Tested before the single dash, or "--name" would give "-name".
  if (word.size() > 2 && word[0] == '-' && word[1] == '-') return word.substr(2);
  if (word.size() > 1 && word[0] == '-') return word.substr(1);
  return {};
}

const TCommandLineSetting* CommandLineSettings::Find(const std::string& optionName) {
  for (const TCommandLineSetting& setting : SaverProgramFacts().CommandLineSettings) {
    if (optionName == setting.Option) return &setting;
  }
  return nullptr;
}

void CommandLineSettings::Take(const TCommandLineSetting& setting, const std::string& value) {
  // A negative Word means the option sets the key's whole text.
  if (setting.Word < 0) {
    Whole[setting.Key] = value;
    return;
  }
  Words[setting.Key][setting.Word] = value;
  WordDefaults[setting.Key] = setting.DefaultText ? setting.DefaultText : "";
}

std::map<std::string, std::string> CommandLineSettings::Texts() const {
  std::map<std::string, std::string> texts = Whole;
  for (const auto& [key, given] : Words) {
    std::vector<std::string> words;
    std::istringstream defaults(WordDefaults.at(key));
    for (std::string word; defaults >> word;) words.push_back(word);
    for (const auto& [index, value] : given) {
      if (static_cast<std::size_t>(index) >= words.size()) words.resize(static_cast<std::size_t>(index) + 1);
      // With defaults "10 20 30", the value 5 at index 1 gives "10 5 30".
      words[static_cast<std::size_t>(index)] = value;
    }
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) text += (i ? " " : "") + words[i];
    // Replaces a whole text taken for the same key, whichever option came first.
    texts[key] = text;
  }
  return texts;
}

}  // namespace fw::linux_saver
