// The profile service on the system's WIN.INI.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/profile.h"
#include "tests/framework/win32/win32_test_support.h"

namespace {

// A section of WIN.INI that belongs to these tests alone, removed before
// and after each of them.
constexpr const char* Section = "OrvalieWin32ProfileTest";

class ProfileTest : public ::testing::Test {
 protected:
  // A null key makes WriteProfileStringA delete the whole section with its entries, so a test that
  // expects a missing key or the default can't meet a value left by a test before it or by a run
  // that was broken off.
  void SetUp() override { WriteProfileStringA(Section, nullptr, nullptr); }
  void TearDown() override { WriteProfileStringA(Section, nullptr, nullptr); }

  // Fills the buffer with 0x7F instead of zeros, so that text ending early ends at a terminator
  // GetProfileText wrote itself; if it wrote none, the filler would show up in the returned text.
  // The size counts the terminator: 32 leaves room for 31 characters.
  static std::string Read(const char* section, const char* key, const char* defaultText, int size = 32) {
    std::string buffer(static_cast<std::size_t>(size), '\x7f');
    const int copied = fw::GetProfileText(section, key, defaultText, buffer.data(), size);
    const std::string text = buffer.c_str();
    EXPECT_EQ(copied, static_cast<int>(text.size())) << "the count is the length of the copied text";
    return text;
  }
};

struct TProfileCase {
  const char* Name;
  const char* StoredKey;  // null: nothing stored
  const char* StoredValue;
  const char* ReadSection;
  const char* ReadKey;
  const char* Expected;
  friend void PrintTo(const TProfileCase& c, std::ostream* os) { *os << c.Name; }
};

// ProfileTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ProfileReadTest : public ProfileTest, public ::testing::WithParamInterface<TProfileCase> {};

TEST_P(ProfileReadTest, ReadsWhatWasStoredOrTheDefault) {
  const TProfileCase& c = GetParam();
  // The value goes into Section whatever ReadSection says, so a case can read from another place
  // than it wrote to.
  if (c.StoredKey) {
    ASSERT_TRUE(fw::WriteProfileText(Section, c.StoredKey, c.StoredValue));
  }
  EXPECT_EQ(Read(c.ReadSection, c.ReadKey, "default"), c.Expected);
}

// An empty stored value still counts as found, so the default stays out. The last case stores 35
// characters and gets the first 31 back, with the terminator in the 32nd place.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(
        TProfileCase{"StoredValue", "Vitesse", "30", Section, "Vitesse", "30"},
        TProfileCase{"MissingKey", "Vitesse", "30", Section, "Nombre", "default"},
        TProfileCase{"MissingSection", nullptr, nullptr, "OrvalieWin32NoSuchSection", "Vitesse", "default"},
        TProfileCase{"EmptyValueStaysEmpty", "Rotations", "", Section, "Rotations", ""},
        TProfileCase{"KeyWithoutRegardToCase", "NbSec0CPU", "5", Section, "NBSEC0CPU", "5"},
        TProfileCase{"SectionWithoutRegardToCase", "Nombre", "12", "ORVALIEWIN32PROFILETEST", "Nombre", "12"},
        TProfileCase{"ThirtyOneCharactersKept", "Long", "1234567890123456789012345678901", Section, "Long",
                     "1234567890123456789012345678901"},
        TProfileCase{"LongerValuesCutToThirtyOne", "Long", "12345678901234567890123456789012345", Section, "Long",
                     "1234567890123456789012345678901"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ProfileTest, AStoredValueReplacesTheOldOneAndLandsInWinIni) {
  ASSERT_TRUE(fw::WriteProfileText(Section, "Vitesse", "30"));
  ASSERT_TRUE(fw::WriteProfileText(Section, "Vitesse", "45"));
  EXPECT_EQ(Read(Section, "Vitesse", "default"), "45");

  char directory[MAX_PATH] = {};
  ASSERT_GT(GetWindowsDirectoryA(directory, MAX_PATH), 0u);
  // Reads the file directly, past the profile functions, to show that the value is on disk and not
  // just in something the service remembers.
  std::ifstream file(std::string(directory) + "\\win.ini");
  ASSERT_TRUE(file) << "no WIN.INI in " << directory;
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_NE(content.str().find(std::string("[") + Section + "]"), std::string::npos);
  EXPECT_NE(content.str().find("Vitesse=45"), std::string::npos);
  // The old line must be gone: a second entry under the same key would leave "Vitesse=30" beside
  // the new one.
  EXPECT_EQ(content.str().find("Vitesse=30"), std::string::npos);
}

TEST_F(ProfileTest, ABufferOfOneHoldsOnlyTheTerminator) {
  ASSERT_TRUE(fw::WriteProfileText(Section, "Vitesse", "30"));
  // With a size of 1 no character fits, and Read's own check then also requires a returned count
  // of 0.
  EXPECT_EQ(Read(Section, "Vitesse", "default", 1), "");
}

}  // namespace
