// The program's command-line settings (framework/program.h) as a Linux
// saver reads them: "-name value" or "--name value", for one run.
#pragma once

#include <map>
#include <string>

#include "framework/program.h"

namespace fw::linux_saver {

// "-name" or "--name": the name; anything else: empty.
std::string OptionName(const std::string& word);

class CommandLineSettings {
 public:
  // The program's setting of that option name, or null.
  static const TCommandLineSetting* Find(const std::string& optionName);

  void Take(const TCommandLineSetting& setting, const std::string& value);
  // Key -> text for every key an option was given for.
  std::map<std::string, std::string> Texts() const;

 private:
  std::map<std::string, std::string> Whole;
  // Key -> the words options gave, by place.
  std::map<std::string, std::map<int, std::string>> Words;
  std::map<std::string, const char*> WordDefaults;
};

}  // namespace fw::linux_saver
