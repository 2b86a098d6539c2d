/*
 * Takes a saver process from its arguments to its exit status. The reader passed in turns the
 * arguments into options, which are then handled in a fixed order: warnings, help or version, a
 * misused option, the watcher, and last the program itself, once its settings overrides and
 * start-up record are in place.
 */
#include "framework/linux/process_entry.h"

#include <cstdio>

#include "framework/constants.h"
#include "framework/backend_table.h"
#include "framework/posix/profile_path.h"
#include "framework/linux/signals.h"
#include "framework/linux/start_options.h"
#include "framework/program.h"
#include "framework/startup.h"

namespace fw::linux_saver {
namespace {

constexpr int BadOptionStatus = 2;

std::string ProgramText(const char* programName, const std::vector<std::string>& words) {
  std::vector<char*> argv{const_cast<char*>(programName)};
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  return JoinArguments(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

int RunSaverProcess(int argc, char** argv, ReadArguments read, int (*entry)(int, char**)) {
  InstallTerminationSignals();
  const StartArguments options = read(std::vector<std::string>(argv + 1, argv + argc));
  // Warnings do not stop the run; they are printed even when help or an error ends it next.
  for (const std::string& warning : options.Warnings) std::fprintf(stderr, "%s: %s\n", ProgramName(), warning.c_str());
  // Asked how to run it: an answer, and no window, no display.
  if (options.Help || options.Version) {
    std::fputs((options.Help ? UsageText(HostUsage) : VersionText()).c_str(), stdout);
    // Flushing here lets a failed write, such as one to a full disk, show in the status.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (!options.Error.empty()) {
    std::fprintf(stderr, "%s: %s\n", ProgramName(), options.Error.c_str());
    return BadOptionStatus;
  }
  // The watcher shows nothing itself: it starts savers as children.
  if (options.Watch) return watch::RunWatcher(*options.Watch, backend::CurrentBackend().Name);
  for (const auto& [key, text] : options.Settings) posix::SetProfileOverride(key, text);
  // The record gets the reduced words, while the entry is still passed the full argc and argv.
  RecordStartup(nullptr, Sw::ShowDefault, ProgramText(argv[0], options.ProgramWords));
  const int status = RunProgramEntry(entry, argc, argv);
  return backend::CurrentBackend().Dialogs.FailedToShow() ? 1 : status;
}

}  // namespace fw::linux_saver
