#include "config/program_facts.h"

#include "config/settings.h"
#include "framework/program.h"

namespace {

// The settings a screen-saver host may pass for one run. The two rotation
// rates share "Rotations", which holds both; a rate given alone takes the
// other from the default text.
constexpr fw::TCommandLineSetting CommandLineSettings[] = {
    {"vitesse", VitesseSetting.Name},
    {"nombre", NombreSetting.Name},
    {"rotation-a", RotationsSetting.Name, 0, RotationsSetting.DefaultText},
    {"rotation-b", RotationsSetting.Name, 1, RotationsSetting.DefaultText},
    {"nbsec0cpu", NbSec0CpuSetting.Name},
};

constexpr fw::TProgramFacts Facts{"orvalie", "Orvalie", CommandLineSettings};

}  // namespace

const fw::TProgramFacts& SaverProgramFacts() { return Facts; }
