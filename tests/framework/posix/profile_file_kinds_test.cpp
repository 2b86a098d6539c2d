// The profile functions over whatever stands in the place of the file:
// only a regular file of at most 1 MiB is read, symbolic links are
// followed (and stay links when the file they lead to is replaced), and
// anything else reads as the defaults and is never written. Also where
// the file is when HOME or XDG_CONFIG_HOME is relative.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "framework/headless/headless.h"
#include "framework/posix/profile_path.h"
#include "framework/profile.h"

namespace {

namespace fs = std::filesystem;

// Tests the profile functions on real files. For each kind of file, the fixture makes a temporary
// folder and points the profile there; the row's Make then puts something in the file's place, the
// test reads Vitesse, writes Nombre, and CheckAfter looks at what is on disk. The second suite
// sets no path and checks which one ProfilePath works out from the environment. The profile path
// and the environment outlast a single test, so each fixture puts back what it changed.
constexpr char Section[] = "Ecrandeveille_Sorbel";
// 1,048,576 bytes, the longest file that is still read.
constexpr std::size_t Bound = std::size_t{1} << 20;

// 41 differs from the default of 30 that the test passes, so the value read tells whether the file
// was used.
std::string Settings() { return std::string("[") + Section + "]\nVitesse=41\n"; }

// Settings padded with a comment to exactly size bytes.
std::string SettingsOfSize(std::size_t size) {
  std::string text = Settings() + ";";
  // Leaves room for the final line break. The settings take 34 bytes and the semicolon one, so for
  // 1,048,576 bytes 1,048,540 letters are added. A size below 36 would make the unsigned
  // subtraction wrap round.
  text.append(size - text.size() - 1, 'x');
  return text + "\n";
}

std::string TextOf(const fs::path& path) {
  // Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is written out and closed by the end of the statement.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

int ModeOf(const fs::path& path) {
  struct stat status {};
  // stat follows links, so this is the mode of the file at their end. The mask drops the file type
  // bits, and -1 equals no mode.
  return stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
}

// The profile at dir/config/win.ini, links into dir/dotfiles.
struct Place {
  fs::path Dir;
  fs::path Ini;
  // SetUp only names this folder; a row that needs it must create it.
  fs::path Dotfiles;
};

struct KindCase {
  const char* Name;
  std::function<void(const Place&)> Make;
  const char* VitesseRead;  // what reading Vitesse (default 30) gives
  bool Saves;               // whether writing Nombre=7 succeeds
  std::function<void(const Place&)> CheckAfter;
};

// Joins the names of all entries, so a temporary file left behind by a save would make the string
// longer and fail the test.
void ExpectOnlyFile(const fs::path& folder, const char* name) {
  std::string names;
  for (const auto& entry : fs::directory_iterator(folder)) names += entry.path().filename().string() + " ";
  EXPECT_EQ(names, std::string(name) + " ") << "in " << folder;
}

// Some rows would hang a plain read: opening a FIFO waits for a writer, and /dev/zero never ends.
const KindCase KindCases[] = {
    {"Regular", [](const Place& p) { WriteText(p.Ini, Settings()); }, "41", true,
     [](const Place& p) {
       // symlink_status looks at the entry itself, where status would follow a link.
       EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p.Ini)));
       EXPECT_EQ(TextOf(p.Ini), Settings() + "Nombre=7\n");
       ExpectOnlyFile(p.Ini.parent_path(), "win.ini");
     }},
    {"Fifo", [](const Place& p) { ASSERT_EQ(mkfifo(p.Ini.c_str(), 0600), 0); }, "30", false,
     [](const Place& p) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(p.Ini))); }},
    {"DeviceLink", [](const Place& p) { fs::create_symlink("/dev/zero", p.Ini); }, "30", false,
     [](const Place& p) { EXPECT_EQ(fs::read_symlink(p.Ini), "/dev/zero"); }},
    {"Folder", [](const Place& p) { fs::create_directory(p.Ini); }, "30", false,
     [](const Place& p) { EXPECT_TRUE(fs::is_empty(p.Ini)); }},
    // win.ini -> ../dotfiles/current -> real/orvalie.ini, both relative.
    {"LinkChain",
     [](const Place& p) {
       fs::create_directories(p.Dotfiles / "real");
       WriteText(p.Dotfiles / "real" / "orvalie.ini", Settings());
       // Differs from the 0600 that a newly made file gets below, so finding 0640 after the save
       // shows that the replaced file's mode was carried over.
       fs::permissions(p.Dotfiles / "real" / "orvalie.ini", static_cast<fs::perms>(0640));
       // A relative target is resolved from the folder that holds the link: this one from
       // dotfiles, the next from config.
       fs::create_symlink("real/orvalie.ini", p.Dotfiles / "current");
       fs::create_symlink("../dotfiles/current", p.Ini);
     },
     "41", true,
     [](const Place& p) {
       EXPECT_EQ(fs::read_symlink(p.Ini), "../dotfiles/current");
       EXPECT_EQ(fs::read_symlink(p.Dotfiles / "current"), "real/orvalie.ini");
       EXPECT_EQ(TextOf(p.Dotfiles / "real" / "orvalie.ini"), Settings() + "Nombre=7\n");
       EXPECT_EQ(ModeOf(p.Dotfiles / "real" / "orvalie.ini"), 0640);
       // Checks both the target's folder and the link's, since a leftover could lie in either.
       ExpectOnlyFile(p.Dotfiles / "real", "orvalie.ini");
       ExpectOnlyFile(p.Ini.parent_path(), "win.ini");
     }},
    {"AbsoluteLink",
     [](const Place& p) {
       fs::create_directories(p.Dotfiles);
       WriteText(p.Dotfiles / "orvalie.ini", Settings());
       fs::create_symlink(p.Dotfiles / "orvalie.ini", p.Ini);
     },
     "41", true,
     [](const Place& p) {
       EXPECT_TRUE(fs::is_symlink(p.Ini));
       EXPECT_EQ(TextOf(p.Dotfiles / "orvalie.ini"), Settings() + "Nombre=7\n");
     }},
    // The file the link names is made in its folder, which must exist.
    {"DanglingLink",
     [](const Place& p) {
       // Only the folder is made. The read finds nothing and gives the default, while the write
       // can create the file.
       fs::create_directories(p.Dotfiles);
       fs::create_symlink("../dotfiles/absent.ini", p.Ini);
     },
     "30", true,
     [](const Place& p) {
       EXPECT_EQ(fs::read_symlink(p.Ini), "../dotfiles/absent.ini");
       EXPECT_EQ(TextOf(p.Dotfiles / "absent.ini"), std::string("[") + Section + "]\nNombre=7\n");
       EXPECT_EQ(ModeOf(p.Dotfiles / "absent.ini"), 0600);
     }},
    {"DanglingLinkIntoNoFolder",
     [](const Place& p) { fs::create_symlink("../dotfiles/absent.ini", p.Ini); }, "30", false,
     [](const Place& p) {
       EXPECT_TRUE(fs::is_symlink(p.Ini));
       // The failed save must not have created the folder on its way.
       EXPECT_FALSE(fs::exists(p.Dotfiles));
     }},
    {"LinkLoop",
     [](const Place& p) {
       // The two links name each other, so following them never reaches a file.
       fs::create_symlink("other.ini", p.Ini);
       fs::create_symlink("win.ini", p.Ini.parent_path() / "other.ini");
     },
     "30", false, [](const Place& p) { EXPECT_EQ(fs::read_symlink(p.Ini), "other.ini"); }},
    {"AtTheBound", [](const Place& p) { WriteText(p.Ini, SettingsOfSize(Bound)); }, "41", true,
     [](const Place& p) { EXPECT_EQ(TextOf(p.Ini).size(), Bound + std::string("Nombre=7\n").size()); }},
    {"TooLong", [](const Place& p) { WriteText(p.Ini, SettingsOfSize(Bound + 1)); }, "30", false,
     [](const Place& p) { EXPECT_EQ(TextOf(p.Ini), SettingsOfSize(Bound + 1)); }},
};

class ProfileFileKindTest : public ::testing::TestWithParam<KindCase> {
 protected:
  void SetUp() override {
    // mkdtemp writes the real name over the six X's in place, so it needs a string it may change,
    // and the string is used as the path only afterwards.
    std::string pattern = fs::temp_directory_path() / "orvalie-kinds-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    At.Dir = pattern;
    At.Ini = At.Dir / "config" / "win.ini";
    At.Dotfiles = At.Dir / "dotfiles";
    fs::create_directories(At.Ini.parent_path());
    fw::headless::SetProfilePath(At.Ini);
  }
  void TearDown() override {
    // The path must not go on pointing into a folder that is about to be removed.
    fw::headless::SetProfilePath("");
    fs::remove_all(At.Dir);
  }
  Place At;
};

TEST_P(ProfileFileKindTest, ReadsOnlyARegularFileAndSavesThroughLinks) {
  const KindCase& c = GetParam();
  c.Make(At);
  char buffer[32] = {};
  // Reads before the write below, so that it sees the file just as Make left it.
  fw::GetProfileText(Section, "Vitesse", "30", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, c.VitesseRead);
  EXPECT_EQ(fw::WriteProfileText(Section, "Nombre", "7"), c.Saves);
  c.CheckAfter(At);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProfileFileKindTest, ::testing::ValuesIn(KindCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- where the file is --------------------------------------------------------

struct HomeCase {
  const char* Name;
  const char* Home;        // null: unset
  const char* ConfigHome;  // null: unset
  const char* Expected;    // null: the password database's home + /.config/orvalie/win.ini
};

// An absolute XDG_CONFIG_HOME takes the place of HOME/.config, so /srv/conf gives
// /srv/conf/orvalie/win.ini. If neither is absolute, the home depends on the user running the test
// and cannot stand in the table.
const HomeCase HomeCases[] = {
    {"AbsoluteHome", "/srv/someone", nullptr, "/srv/someone/.config/orvalie/win.ini"},
    {"AbsoluteConfigHome", "/srv/someone", "/srv/conf", "/srv/conf/orvalie/win.ini"},
    {"RelativeHome", "relhome", nullptr, nullptr},
    {"RelativeHomeAndConfigHome", "relhome", "relconfig", nullptr},
    {"EmptyHome", "", nullptr, nullptr},
    {"NoHome", nullptr, nullptr, nullptr},
};

class ProfilePlaceTest : public ::testing::TestWithParam<HomeCase> {
 protected:
  // Null removes the variable, which is not the same as setting it empty; the rows EmptyHome and
  // NoHome need both.
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      const char* value = std::getenv(name);
      // Copies the value, since the pointer from getenv may no longer hold it once the variable is
      // changed. No value records that it was unset.
      Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    fw::headless::SetProfilePath("");
  }
  void TearDown() override {
    // Variables that were unset before are removed again rather than left empty.
    for (const auto& [name, value] : Saved) Set(name, value ? value->c_str() : nullptr);
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> Saved;
};

TEST_P(ProfilePlaceTest, ARelativeHomeGivesWayToThePasswordDatabase) {
  const HomeCase& c = GetParam();
  Set("HOME", c.Home);
  // Set or removed in each row, so that the value of whoever runs the tests cannot change the
  // result.
  Set("XDG_CONFIG_HOME", c.ConfigHome);
  const passwd* entry = getpwuid(getuid());
  // A user id may have no entry, and its home is read on the next line.
  ASSERT_NE(entry, nullptr);
  const std::string expected = c.Expected ? c.Expected : std::string(entry->pw_dir) + "/.config/orvalie/win.ini";
  EXPECT_EQ(fw::posix::ProfilePath(), expected);
}

INSTANTIATE_TEST_SUITE_P(Homes, ProfilePlaceTest, ::testing::ValuesIn(HomeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
