// The process entry of the native saver: termination signals first; then
// what the screen-saver hosts pass (host window, settings for this run);
// then the start-up record with the rest of the command line, rebuilt
// from the arguments, and the program's entry.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/posix/profile_path.h"
#include "framework/startup.h"
#include "framework/x11/command_line.h"
#include "framework/x11/dialog_loader.h"
#include "framework/x11/host_window.h"
#include "framework/x11/signals.h"
#include "framework/x11/usage.h"

namespace {

constexpr int BadOptionStatus = 2;

std::string ProgramText(const char* programName, const std::vector<std::string>& words) {
  std::vector<char*> argv{const_cast<char*>(programName)};
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  return fw::JoinArguments(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

int main(int argc, char** argv) {
  fw::x11::InstallTerminationSignals();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const fw::x11::StartOptions options = fw::x11::ReadStartOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  for (const std::string& warning : options.Warnings) std::fprintf(stderr, "orvalie: %s\n", warning.c_str());
  // Asked how to run it: an answer, and no window, no display.
  if (options.Help || options.Version) {
    std::fputs(options.Help ? fw::x11::UsageText() : fw::x11::VersionText(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (!options.Error.empty()) {
    std::fprintf(stderr, "orvalie: %s\n", options.Error.c_str());
    return BadOptionStatus;
  }
  if (options.Host) {
    std::string error;
    if (!fw::x11::UseHostWindow(*options.Host, error)) {
      std::fprintf(stderr, "orvalie: %s\n", error.c_str());
      return BadOptionStatus;
    }
  }
  for (const auto& [key, text] : options.Settings) fw::posix::SetProfileOverride(key, text);
  fw::RecordStartup(nullptr, fw::Sw::ShowDefault, ProgramText(argv[0], options.ProgramWords));
  const int status = fw::RunSaverMain(argc, argv);
  return fw::x11::ADialogFailedToShow() ? 1 : status;
}
