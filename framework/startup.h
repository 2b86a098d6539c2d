// Start-up: what the process was started with, and the call of the
// program's entry.
#pragma once

#include <string>

#include "framework/constants.h"
#include "framework/types.h"

// The program's entry, defined by the program. Its result is the exit status.
int SaverMain(int argc, char** argv);

namespace fw {

struct TStartupRecord {
  InstanceHandle Instance = nullptr;
  int ShowCommand = Sw::ShowDefault;
  std::string CommandLineText;  // the command line without the program name
};

// The record made at start-up (empty before).
const TStartupRecord& Startup();
void RecordStartup(InstanceHandle instance, int showCommand, std::string commandLineText);

// The caption of the start-up's error box: the application's name, which
// TApplication records when it is built.
void SetMessageBoxCaption(std::string caption);

// Removes the program name from a full command line: leading blanks and
// tabs, the name (up to its closing quote when it starts with one,
// otherwise up to the next blank or tab), and the blanks and tabs after it.
std::string StripProgramName(const char* commandLine);

// Rebuilds a command line's text from arguments (for platforms that pass
// an argument vector): the arguments after the program's name joined by
// one blank, those with blanks or tabs quoted.
std::string JoinArguments(int argc, char** argv);

// Calls the entry; an exception that escapes it is reported in a message
// box and gives exit status 1.
int RunProgramEntry(int (*entry)(int, char**), int argc, char** argv);

// RunProgramEntry of SaverMain. Inline, so that the caller (the backend's
// process entry) names SaverMain itself and the linker takes it from the
// program's library whatever the order of the libraries; the framework's
// library then needs no SaverMain, and tests link without one.
inline int RunSaverMain(int argc, char** argv) { return RunProgramEntry(SaverMain, argc, argv); }

}  // namespace fw
