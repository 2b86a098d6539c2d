/*
 * Decides the display system by trying the sources in order of strength: the forced value, the
 * host window options, then the Wayland session.
 */
#include "framework/posix/display_choice.h"

#include <string_view>

#include "framework/posix/command_line_settings.h"

namespace fw::posix {
namespace {

bool NamesHostWindow(const std::vector<std::string>& arguments) {
  for (const std::string& word : arguments) {
    const std::string name = OptionName(word);
    if (name == "root" || name == "window-id") return true;
  }
  return false;
}

}  // namespace

DisplayChoice ChooseDisplay(const std::vector<std::string>& arguments, const char* forced,
                            const char* waylandDisplay, const std::function<bool()>& compositorAnswers) {
  DisplayChoice choice;
  if (forced && *forced) {
    const std::string_view value = forced;
    if (value == "wayland") return {DisplaySystem::Wayland, {}};
    if (value == "x11") return {DisplaySystem::X11, {}};
    choice.Warning = "ORVALIE_BACKEND=" + std::string(value) + " is neither wayland nor x11, ignored";
  }
  // An ignored forced value still reaches the caller, since choice carries its warning through
  // every return below.
  if (NamesHostWindow(arguments)) return choice;
  // The compositor is asked last, so an unset or empty waylandDisplay never causes the call.
  if (waylandDisplay && *waylandDisplay && compositorAnswers()) choice.System = DisplaySystem::Wayland;
  return choice;
}

}  // namespace fw::posix
