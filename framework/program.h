// What the framework needs to know of the program: its name, its window
// class and the settings it takes from the command line. The program
// declares them by defining SaverProgramFacts, as it defines SaverMain.
#pragma once

#include <span>

namespace fw {

// An option that stands in for a stored setting for one run: "-Option N"
// or "--Option N".
struct TCommandLineSetting {
  const char* Option;  // without its dashes
  const char* Key;     // the profile key
  // -1: the value is the key's whole text. Otherwise the value is that
  // word (0 first) of a text of blank-separated words, whose other words
  // come from the options of the same key given with it or else from
  // DefaultText.
  int Word = -1;
  const char* DefaultText = nullptr;
};

struct TProgramFacts {
  const char* Name;       // lower case: messages' prefix, the settings folder
  const char* ClassName;  // the window class a desktop groups its windows by
  std::span<const TCommandLineSetting> CommandLineSettings;
};

}  // namespace fw

// Defined by the program.
const fw::TProgramFacts& SaverProgramFacts();

namespace fw {
inline const char* ProgramName() { return SaverProgramFacts().Name; }
}  // namespace fw
