// The process entry of the native saver: termination signals first, then
// the start-up record with the command-line text rebuilt from the
// arguments, then the program's entry.
#include "framework/constants.h"
#include "framework/startup.h"
#include "framework/x11/signals.h"

int main(int argc, char** argv) {
  fw::x11::InstallTerminationSignals();
  fw::RecordStartup(nullptr, fw::Sw::ShowDefault, fw::JoinArguments(argc, argv));
  return fw::RunSaverMain(argc, argv);
}
