/*
 * Puts the cheap tests before the costly one: a host's window option settles the matter at once,
 * then the variable's text, and the connection attempt comes last.
 */
#include "framework/linux/display_choice.h"

#include "framework/linux/command_line_settings.h"

namespace fw::linux_saver {
namespace {

bool NamesHostWindow(const std::vector<std::string>& arguments) {
  for (const std::string& word : arguments) {
    const std::string name = OptionName(word);
    if (name == "root" || name == "window-id") return true;
  }
  return false;
}

}  // namespace

bool WantsWayland(const std::vector<std::string>& arguments, const char* waylandDisplay,
                  const std::function<bool()>& compositorAnswers) {
  if (NamesHostWindow(arguments)) return false;
  // An unset and an empty variable count alike, and neither gets as far as asking the compositor.
  return waylandDisplay && *waylandDisplay && compositorAnswers();
}

}  // namespace fw::linux_saver
