/*
 * Keeps the start-up record and the error box's caption for the whole process, converts command
 * lines between their forms, and runs the program's entry behind a last catch for exceptions.
 */
#include "framework/startup.h"

#include <exception>

#include "framework/constants.h"
#include "framework/system.h"

namespace fw {

namespace {
// A static inside the function is built at first use, so the record can be used even while other
// files' globals are being built.
TStartupRecord& Record() {
  static TStartupRecord record;
  return record;
}
std::string& Caption() {
  static std::string caption;
  return caption;
}
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

const TStartupRecord& Startup() { return Record(); }

void RecordStartup(InstanceHandle instance, int showCommand, std::string commandLineText) {
  Record() = {instance, showCommand, std::move(commandLineText)};
}

void SetMessageBoxCaption(std::string caption) { Caption() = std::move(caption); }

std::string StripProgramName(const char* commandLine) {
  if (!commandLine) return {};
  const char* p = commandLine;
  while (IsBlank(*p)) ++p;
  // A quoted name may hold blanks: "C:\a b\x.exe" /c gives /c. Without a closing quote the name
  // runs to the end and the result is empty.
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p == '"') ++p;
  } else {
    while (*p && !IsBlank(*p)) ++p;
  }
  while (IsBlank(*p)) ++p;
  return p;
}

std::string JoinArguments(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    const std::string argument = argv[i];
    // Quotes keep an argument with blanks together in the joined text: the arguments a and b c
    // become a "b c".
    const bool quote = argument.find_first_of(" \t") != std::string::npos;
    text += quote ? '"' + argument + '"' : argument;
  }
  return text;
}

// The caption is read when the error is shown, so it is empty if the exception comes before
// SetMessageBoxCaption.
int RunProgramEntry(int (*entry)(int, char**), int argc, char** argv) {
  try {
    return entry(argc, argv);
  } catch (const std::exception& error) {
    ShowMessageBox(nullptr, error.what(), Caption().c_str(), Mb::Ok | Mb::IconError);
  } catch (...) {
    ShowMessageBox(nullptr, "Unknown error", Caption().c_str(), Mb::Ok | Mb::IconError);
  }
  return 1;
}

}  // namespace fw
