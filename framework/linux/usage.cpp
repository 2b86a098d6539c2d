/*
 * Builds the help and version texts from the program's facts and the host texts passed in.
 * UsageText walks the settings twice: once for the synopsis, wrapped to the line's width, and once
 * for the descriptions with their defaults. The watcher's parts appear where the host gives them.
 */
#include "framework/linux/usage.h"

#include <sstream>

#include "framework/program.h"

namespace fw::linux_saver {
namespace {

constexpr std::size_t OptionColumn = 20;

// "  -name N" padded to the column where its description starts.
std::string OptionCell(const std::string& text) {
  std::string cell = "  " + text;
  // A cell that already reaches the column still gets one space, so that it does not run into its
  // description.
  cell.append(cell.size() < OptionColumn ? OptionColumn - cell.size() : 1, ' ');
  return cell;
}

// The default a setting's value has: its word of the key's default text.
std::string DefaultOf(const TCommandLineSetting& setting) {
  if (!setting.DefaultText) return {};
  // A negative Word stands for the whole default text; otherwise words count from 0, so Word 1 of
  // "30 5" gives "5".
  if (setting.Word < 0) return setting.DefaultText;
  std::istringstream words(setting.DefaultText);
  std::string word;
  for (int i = 0; i <= setting.Word; ++i) {
    // A text with too few words gives no default, and UsageText then leaves out the "(default
    // ...)" part.
    if (!(words >> word)) return {};
  }
  return word;
}

}  // namespace

std::string UsageText(const HostOptionsUsage& host) {
  const std::string name = ProgramName();
  const std::string indent(name.size() + 8, ' ');
  std::string text = "Usage: " + name + " " + host.Synopsis;
  std::string line = text;
  for (const TCommandLineSetting& setting : SaverProgramFacts().CommandLineSettings) {
    const std::string word = std::string(" [-") + setting.Option + " N]";
    if (line.size() + word.size() > 78) {
      // Each word brings its own leading space, so the indent gives up one; the bracket then lands
      // under the start of the synopsis.
      text += "\n" + indent.substr(1);
      line = indent;
    }
    text += word;
    line += word;
  }
  text += " [WORD...]\n";
  if (host.WatchSynopsis) text += "       " + name + " --watch " + host.WatchSynopsis + "\n";
  text += "       " + name + " -c | /c\n";
  text += "       " + name + " --help | -h | --version\n\n";
  text += SaverProgramFacts().Summary;
  text += "\n";
  text += host.Lines;
  for (const TCommandLineSetting& setting : SaverProgramFacts().CommandLineSettings) {
    text += OptionCell(std::string("-") + setting.Option + " N") + setting.Help;
    const std::string byDefault = DefaultOf(setting);
    if (!byDefault.empty()) text += " (default " + byDefault + ")";
    text += "\n";
  }
  if (host.WatchLines) text += host.WatchLines;
  text += OptionCell("--help, -h") + "print this text and end\n";
  text += OptionCell("--version") + "print the version and end\n\n";
  text += "The settings options hold for this run only. See " + name + "(6).\n";
  return text;
}

std::string VersionText() { return std::string(ProgramName()) + " " ORVALIE_VERSION "\n"; }

}  // namespace fw::linux_saver
