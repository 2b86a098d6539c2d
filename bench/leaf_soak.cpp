// A long run, by hand and not in CI: 1,000,000 frames of fifty leaves on
// the headless platform, each frame's invalidated region painted as the
// message loop would, with the peak resident memory read at 10% and at
// 100% of the run. Flat memory means nothing grows per frame.
//   leaf_soak [FRAMES] [WIDTHxHEIGHT]      (default 1000000 1024x768)
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/settings.h"
#include "framework/constants.h"
#include "framework/headless/headless.h"
#include "framework/message.h"
#include "leaves/anim_window.h"
#include "leaves/random_source.h"

namespace {

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 1000000;
  int width = 1024;
  int height = 768;
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);

  fw::headless::Reset();
  fw::headless::SetDesktopSize(width, height);
  const std::string profile = "/tmp/orvalie-soak.ini";
  std::remove(profile.c_str());
  fw::headless::SetProfilePath(profile);
  StoreSetting(NombreSetting, "50");
  FixedSeedRandom random(1);
  ReplaceLeafRandom(&random);

  const int objectsBefore = fw::headless::LiveGdiObjects();
  long peakAtTenth = 0;
  {
    animWindow window(nullptr, "EncranVeille.Orvalie", nullptr);
    window.Create();
    window.Show(fw::Sw::Show);
    for (long frame = 1; frame <= frames; ++frame) {
      fw::headless::AdvanceTicks(51);
      window.AdvanceFrame();
      fw::TMessage paint{window.GetHandle(), fw::Wm::Paint};
      window.ReceiveMessage(paint);
      fw::headless::ClearLogs();
      if (frame == frames / 10) peakAtTenth = PeakResidentKilobytes();
    }
  }
  ReplaceLeafRandom(nullptr);
  std::remove(profile.c_str());
  const long peakAtEnd = PeakResidentKilobytes();
  std::printf("frames %ld, 50 leaves, %dx%d\n", frames, width, height);
  std::printf("peak resident memory at 10%%: %ld KiB\n", peakAtTenth);
  std::printf("peak resident memory at 100%%: %ld KiB\n", peakAtEnd);
  const int leftObjects = fw::headless::LiveGdiObjects() - objectsBefore;
  std::printf("GDI objects left: %d\n", leftObjects);
  return leftObjects == 0 && peakAtEnd == peakAtTenth ? 0 : 1;
}
