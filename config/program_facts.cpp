#include "config/program_facts.h"

#include "config/settings.h"
#include "framework/program.h"

namespace {

// The settings a screen-saver host may pass for one run. The two rotation
// rates share "Rotations", which holds both; a rate given alone takes the
// other from the default text.
constexpr fw::TCommandLineSetting CommandLineSettings[] = {
    {"vitesse", VitesseSetting.Name, -1, VitesseSetting.DefaultText, "depth speed"},
    {"nombre", NombreSetting.Name, -1, NombreSetting.DefaultText, "number of leaves, 1 to 50"},
    {"rotation-a", RotationsSetting.Name, 0, RotationsSetting.DefaultText, "turn in the leaf's plane, degrees a frame"},
    {"rotation-b", RotationsSetting.Name, 1, RotationsSetting.DefaultText, "tilt of the leaf's plane, degrees a frame"},
    {"nbsec0cpu", NbSec0CpuSetting.Name, -1, NbSec0CpuSetting.DefaultText,
     "seconds of animation before it stops drawing, 0 for never"},
};

constexpr char Summary[] =
    "Leaves coming toward the viewer, a screen saver. Started alone it covers\n"
    "the screen and ends at the first pointer movement, button or key; -c or\n"
    "/c alone opens its settings dialog.\n";

constexpr fw::TProgramFacts Facts{"orvalie", "Orvalie", Summary, CommandLineSettings};

}  // namespace

const fw::TProgramFacts& SaverProgramFacts() { return Facts; }
