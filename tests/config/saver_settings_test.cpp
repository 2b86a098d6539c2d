// Fetching and storing the settings texts, and what the saver loads from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "config/settings.h"
#include "framework/profile.h"
#include "tests/config/profile_fixture.h"

namespace {

using SettingsStoreTest = ProfileTest;

// A default text stands in only for a key that is absent. Once "" is stored, the fetch returns ""
// and not "3 2", so clearing a value and never setting it are different states. Vitesse is
// untouched by that store and still gives its own default.
TEST_F(SettingsStoreTest, MissingKeyGivesTheDefaultTextAndAStoredEmptyValueStaysEmpty) {
  EXPECT_EQ(FetchSetting(RotationsSetting), "3 2");
  EXPECT_TRUE(StoreSetting(RotationsSetting, ""));
  EXPECT_EQ(FetchSetting(RotationsSetting), "");
  EXPECT_EQ(FetchSetting(VitesseSetting), "30");
}

TEST_F(SettingsStoreTest, StoresTheTextAsTypedInTheSaversSection) {
  ASSERT_TRUE(StoreSetting(NombreSetting, "12abc"));
  EXPECT_EQ(FetchSetting(NombreSetting), "12abc");
  // Reads back through the framework with the section and key spelled out. StoreSetting and
  // FetchSetting could agree with each other on a wrong name; "none" would then turn up here.
  char buffer[SettingFetchBufferSize];
  fw::GetProfileText("Ecrandeveille_Sorbel", "Nombre", "none", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "12abc");
}

TEST_F(SettingsStoreTest, FetchSeesAtMostThirtyOneCharacters) {
  // Forty digits are stored with success and thirty-one come back, so a long text is cut without
  // any sign to the caller.
  const std::string forty(40, '7');
  ASSERT_TRUE(StoreSetting(VitesseSetting, forty.c_str()));
  EXPECT_EQ(FetchSetting(VitesseSetting), std::string(31, '7'));
}

// The loader with no section at all behaves as with the default texts.
TEST_F(SettingsStoreTest, LoaderWithoutTheSectionUsesTheDefaults) {
  // The round without a file has to come first, because the file written in the second round
  // stays. In that round Nombre=7 sits in another section, so LeafCount must still be 20 and not
  // 7.
  for (const bool fileExists : {false, true}) {
    if (fileExists) WriteProfile("[Desktop]\nScreenSaveActive=1\n\n[Other]\nNombre=7\n");
    const SaverSettings loaded = LoadSaverSettings();
    EXPECT_EQ(loaded.RotationA, 3);
    EXPECT_EQ(loaded.RotationB, 2);
    EXPECT_EQ(loaded.TargetSpeed, 30);
    EXPECT_EQ(loaded.LeafCount, 20);
    EXPECT_EQ(loaded.ZeroCpuAfterSeconds, 0);
  }
}

// One key is stored per case and the other three stay absent, so Expected is a whole settings
// value: the defaults with the effect of that one key.
struct LoaderCase {
  const char* Name;
  const SettingKey* Key;
  const char* Text;
  SaverSettings Expected;
};

// What every field holds with the four default texts; a case changes one key.
SaverSettings Defaults() { return {3, 2, 30, 0, 20}; }
// The member pointer chooses the field to change: With(Leaves, 50) gives rotations 3 and 2, speed
// 30, 0 seconds and 50 leaves.
SaverSettings With(std::int32_t SaverSettings::*field, std::int32_t value) {
  SaverSettings s = Defaults();
  s.*field = value;
  return s;
}
// The Rotations text fills two fields at once, which a single member pointer cannot express.
SaverSettings WithRotations(std::int32_t a, std::int32_t b) {
  SaverSettings s = Defaults();
  s.RotationA = a;
  s.RotationB = b;
  return s;
}

// ProfileTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LoaderTest : public ProfileTest, public ::testing::WithParamInterface<LoaderCase> {};

// Comparing all five fields also catches a key whose text ends up in the wrong field. If the store
// fails, the test stops, since the loader would then only show defaults.
TEST_P(LoaderTest, ConvertsAndClampsAsTheSaverNeeds) {
  const LoaderCase& c = GetParam();
  ASSERT_TRUE(StoreSetting(*c.Key, c.Text));
  const SaverSettings loaded = LoadSaverSettings();
  EXPECT_EQ(loaded.RotationA, c.Expected.RotationA);
  EXPECT_EQ(loaded.RotationB, c.Expected.RotationB);
  EXPECT_EQ(loaded.TargetSpeed, c.Expected.TargetSpeed);
  EXPECT_EQ(loaded.ZeroCpuAfterSeconds, c.Expected.ZeroCpuAfterSeconds);
  EXPECT_EQ(loaded.LeafCount, c.Expected.LeafCount);
}

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
const auto Leaves = &SaverSettings::LeafCount;
const auto Seconds = &SaverSettings::ZeroCpuAfterSeconds;
const auto Speed = &SaverSettings::TargetSpeed;

// The leaf count is held to 1 through 50, and a text without a number gives 3, not the 20 of an
// absent key. "0x30" stops at the x, reads as 0 and becomes 1; "99999999999" first becomes the
// 32-bit maximum and then 50. Speed and seconds have no such clamp: -12 stays -12. A rotation that
// is not read keeps its default, so "4,7" gives 4 and 2.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LoaderTest,
    ::testing::Values(
        LoaderCase{"Count75", &NombreSetting, "75", With(Leaves, 50)},
        LoaderCase{"Count50", &NombreSetting, "50", With(Leaves, 50)},
        LoaderCase{"Count1", &NombreSetting, "1", With(Leaves, 1)},
        LoaderCase{"Count0", &NombreSetting, "0", With(Leaves, 1)},
        LoaderCase{"CountMinus4", &NombreSetting, "-4", With(Leaves, 1)},
        LoaderCase{"CountWord", &NombreSetting, "feuilles", With(Leaves, 3)},
        LoaderCase{"CountEmpty", &NombreSetting, "", With(Leaves, 3)},
        LoaderCase{"CountBlanks", &NombreSetting, "   ", With(Leaves, 3)},
        LoaderCase{"CountBlank12Word", &NombreSetting, " 12 feuilles", With(Leaves, 12)},
        LoaderCase{"CountHex", &NombreSetting, "0x30", With(Leaves, 1)},
        LoaderCase{"CountDecimal", &NombreSetting, "2.9", With(Leaves, 2)},
        LoaderCase{"CountHuge", &NombreSetting, "99999999999", With(Leaves, 50)},
        LoaderCase{"CountHugeNegative", &NombreSetting, "-99999999999", With(Leaves, 1)},
        LoaderCase{"SecondsWord", &NbSec0CpuSetting, "jamais", With(Seconds, 0)},
        LoaderCase{"SecondsEmpty", &NbSec0CpuSetting, "", With(Seconds, 0)},
        LoaderCase{"Seconds1", &NbSec0CpuSetting, "1", With(Seconds, 1)},
        LoaderCase{"SecondsHuge", &NbSec0CpuSetting, "4294967296", With(Seconds, Int32Max)},
        LoaderCase{"RotationsComma", &RotationsSetting, "4,7", WithRotations(4, 2)},
        LoaderCase{"RotationsThree", &RotationsSetting, "4 7 9", WithRotations(4, 7)},
        LoaderCase{"RotationsSigned", &RotationsSetting, "+4   -7", WithRotations(4, -7)},
        LoaderCase{"RotationsEmptyFirstField", &RotationsSetting, " 2", WithRotations(2, 2)},
        LoaderCase{"RotationsEmptyFirstField5", &RotationsSetting, " 5", WithRotations(5, 2)},
        LoaderCase{"RotationsWord", &RotationsSetting, "vite", WithRotations(3, 2)},
        LoaderCase{"RotationsHuge", &RotationsSetting, "-5000000000 5000000000", WithRotations(Int32Min, Int32Max)},
        LoaderCase{"SpeedWord", &VitesseSetting, "lent", With(Speed, 30)},
        LoaderCase{"SpeedEmpty", &VitesseSetting, "", With(Speed, 30)},
        LoaderCase{"SpeedZero", &VitesseSetting, "0", With(Speed, 0)},
        LoaderCase{"SpeedNegative", &VitesseSetting, "-12", With(Speed, -12)},
        LoaderCase{"SpeedHuge", &VitesseSetting, "2147483648", With(Speed, Int32Max)}),
    [](const ::testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.Name); });

// The saver reads the keys in a fixed order, and every other value of a
// hand-edited file in the section changes nothing.
TEST_F(SettingsStoreTest, LoaderReadsEveryKeyOfAHandEditedSection) {
  // The section name is in lower case and the lines end in CR LF: names must match whatever their
  // case, and the CR must not disturb the values.
  WriteProfile(
      "[ecrandeveille_sorbel]\r\n"
      "Rotations=-4 0\r\n"
      "Vitesse=45\r\n"
      "NbSec0CPU=12\r\n"
      "Nombre=7\r\n"
      "Autre=99\r\n");
  const SaverSettings loaded = LoadSaverSettings();
  EXPECT_EQ(loaded.RotationA, -4);
  // A second rotation of 0 is a real value here and must not fall back to the default 2.
  EXPECT_EQ(loaded.RotationB, 0);
  EXPECT_EQ(loaded.TargetSpeed, 45);
  EXPECT_EQ(loaded.ZeroCpuAfterSeconds, 12);
  EXPECT_EQ(loaded.LeafCount, 7);
}

}  // namespace
