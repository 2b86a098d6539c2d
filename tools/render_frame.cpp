// render_frame: renders one frame of a seeded leaf run to a PNG file, on
// the headless platform, for pictures of the saver.
//
//   render_frame [--seed S] [--frame N] [--size WxH] [--profile FILE]
//                [--setting KEY=TEXT]... --out FILE.png
//
// The run is what the saver does on a desktop of that size with the
// settings of the profile file, frames 51 ms apart, every draw from a
// generator seeded with S. Frame N is the picture after N frame steps.
// Without --profile the profile is a scratch file, removed afterwards, that
// holds only what --setting stores (e.g. --setting Nombre=50); with neither
// the saver's default texts apply.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/constants.h"
#include "framework/headless/headless.h"
#include "config/settings.h"
#include "framework/message.h"
#include "framework/profile.h"
#include "leaves/anim_window.h"
#include "leaves/random_source.h"

namespace {

struct Options {
  std::uint32_t Seed = 1;
  long Frames = 40;
  int Width = 1024;
  int Height = 768;
  std::string Profile;
  std::vector<std::pair<std::string, std::string>> Settings;  // key, text
  std::string Output;
};

constexpr std::uint32_t FramePeriod = 51;  // ms: the shortest the saver's pacing allows

int Usage() {
  std::fprintf(stderr,
               "usage: render_frame [--seed S] [--frame N] [--size WxH] [--profile FILE]\n"
               "                    [--setting KEY=TEXT]... --out FILE.png\n");
  return 2;
}

bool ParseNumber(const char* text, long least, long most, long& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || parsed < least || parsed > most) return false;
  value = parsed;
  return true;
}

bool ParseSize(const char* text, int& width, int& height) {
  const char* x = std::strchr(text, 'x');
  if (!x) return false;
  const std::string w(text, x);
  long parsedWidth = 0;
  long parsedHeight = 0;
  if (!ParseNumber(w.c_str(), 1, 16384, parsedWidth) || !ParseNumber(x + 1, 1, 16384, parsedHeight)) return false;
  width = static_cast<int>(parsedWidth);
  height = static_cast<int>(parsedHeight);
  return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    long number = 0;
    if (name == "--seed" && ParseNumber(value, 0, 0xFFFFFFFFL, number)) {
      options.Seed = static_cast<std::uint32_t>(number);
    } else if (name == "--frame" && ParseNumber(value, 0, 100000000L, number)) {
      options.Frames = number;
    } else if (name == "--size" && ParseSize(value, options.Width, options.Height)) {
    } else if (name == "--profile") {
      options.Profile = value;
    } else if (name == "--setting" && std::strchr(value, '=')) {
      const char* equals = std::strchr(value, '=');
      options.Settings.emplace_back(std::string(value, equals), std::string(equals + 1));
    } else if (name == "--out") {
      options.Output = value;
    } else {
      return false;
    }
  }
  return !options.Output.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();

  fw::headless::Reset();
  fw::headless::SetDesktopSize(options.Width, options.Height);
  const bool scratchProfile = options.Profile.empty();
  if (scratchProfile) {
    options.Profile = (std::filesystem::temp_directory_path() /
                       ("orvalie-render-frame-" + std::to_string(options.Seed) + "-" +
                        std::to_string(static_cast<long long>(std::time(nullptr))) + ".ini"))
                          .string();
    std::filesystem::remove(options.Profile);
  }
  fw::headless::SetProfilePath(options.Profile);
  for (const auto& [key, text] : options.Settings) {
    if (!fw::WriteProfileText(SettingsSection, key.c_str(), text.c_str())) {
      std::fprintf(stderr, "render_frame: cannot write the setting %s to %s\n", key.c_str(), options.Profile.c_str());
      return 1;
    }
  }
  FixedSeedRandom random(options.Seed);
  ReplaceLeafRandom(&random);

  int status = 0;
  {
    animWindow window(nullptr, "EncranVeille.Orvalie", nullptr);
    if (!window.Create()) {
      std::fprintf(stderr, "render_frame: the window could not be created\n");
      return 1;
    }
    window.Show(fw::Sw::Show);
    for (long frame = 0; frame < options.Frames; ++frame) {
      fw::headless::AdvanceTicks(FramePeriod);
      window.AdvanceFrame();
      fw::headless::ClearLogs();
    }
    fw::TMessage paint{window.GetHandle(), fw::Wm::Paint};
    window.ReceiveMessage(paint);
    if (!fw::headless::WriteScreenPng(options.Output)) {
      std::fprintf(stderr, "render_frame: cannot write %s\n", options.Output.c_str());
      status = 1;
    }
  }
  ReplaceLeafRandom(nullptr);
  if (scratchProfile) std::filesystem::remove(options.Profile);
  return status;
}
