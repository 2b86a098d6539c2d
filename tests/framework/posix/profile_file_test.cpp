// The profile functions on their file: what they read, how they write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/headless/headless.h"
#include "framework/profile.h"

namespace {

namespace fs = std::filesystem;

// A scratch directory of the test's own, the profile at dir/orvalie/win.ini.
class ProfileFileTest : public ::testing::Test {
 protected:
  // mkdtemp fills in the X's of pattern in place, so Dir is taken from it only after the call. The
  // orvalie directory is deliberately left unmade: a test starts with neither file nor directory,
  // until WriteFile or a profile write creates them.
  void SetUp() override {
    std::string pattern = fs::temp_directory_path() / "orvalie-profile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
    Path = Dir / "orvalie" / "win.ini";
    fw::headless::SetProfilePath(Path);
  }
  // The path goes back to the default first, so later code no longer points into a directory about
  // to vanish. The permissions come next, because remove_all could not empty a directory that a
  // test has left read-only.
  void TearDown() override {
    fw::headless::SetProfilePath("");
    fs::permissions(Dir, fs::perms::owner_all, fs::perm_options::add);
    if (fs::exists(Path.parent_path())) fs::permissions(Path.parent_path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(Dir);
  }

  // Replaces the whole file. The unnamed stream is closed at the end of its statement, so the text
  // has reached the file before the next profile call reads it. Binary mode keeps line ends as
  // given.
  void WriteFile(const std::string& text) {
    fs::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << text;
  }
  std::string FileText() const {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Shows whether a write left a temporary file behind. The iteration order is unspecified, so
  // comparing with a list is sound only while a single name is expected.
  std::vector<std::string> FilesBeside() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path.parent_path())) names.push_back(entry.path().filename());
    return names;
  }
  // Reads through a buffer of size characters and checks that the returned count leaves out the
  // terminator: size 32 yields at most 31 characters. The size must be at least 1, as the buffer
  // is then read as a terminated string.
  static std::string Get(const char* key, const char* defaultText, int size = 32) {
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '#');
    const int count = fw::GetProfileText("Ecrandeveille_Sorbel", key, defaultText, buffer.data(), size);
    EXPECT_EQ(count, static_cast<int>(std::string(buffer.data()).size()));
    return buffer.data();
  }

  fs::path Dir;
  fs::path Path;
};

TEST_F(ProfileFileTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(Get("Nombre", "20"), "20");
  EXPECT_EQ(Get("Nombre", nullptr), "");
  EXPECT_EQ(Get("Nombre", "3 2  "), "3 2");  // Windows drops trailing blanks of a default
  // Reading alone must not create the file.
  EXPECT_FALSE(fs::exists(Path));
}

// The second WriteFile is seen without any reload call, so values may not be cached between calls.
// The first text also shows that section and key match without regard to case, that blanks around
// key and value are dropped, and that an empty stored value wins over the default.
TEST_F(ProfileFileTest, ReadsTheFileAtEveryCall) {
  WriteFile("[ecrandeveille_sorbel]\nNombre=\nVitesse = 45 \n");
  EXPECT_EQ(Get("Nombre", "20"), "");
  EXPECT_EQ(Get("VITESSE", "30"), "45");
  WriteFile("[Ecrandeveille_Sorbel]\nVitesse=46\n");
  EXPECT_EQ(Get("Vitesse", "30"), "46");
}

// One place is reserved for the terminator: 32 leaves 31 digits, 1 leaves none, and a default is
// cut the same way, 4 giving "123". Size 0 has no room even for the terminator, so nothing may be
// written.
TEST_F(ProfileFileTest, CopyIsCutToTheBufferAndTerminated) {
  WriteFile("[Ecrandeveille_Sorbel]\nNombre=" + std::string(40, '7') + "\n");
  EXPECT_EQ(Get("Nombre", "20"), std::string(31, '7'));
  EXPECT_EQ(Get("Nombre", "20", 1), "");
  EXPECT_EQ(Get("Absent", "123456", 4), "123");
  char untouched = '#';
  EXPECT_EQ(fw::GetProfileText("Ecrandeveille_Sorbel", "Nombre", "20", &untouched, 0), 0);
  EXPECT_EQ(untouched, '#');
}

// A value cut to the buffer never ends inside a UTF-8 character.
TEST_F(ProfileFileTest, CutKeepsWholeCharacters) {
  // Stored is written as the value, and Read is what must come back through a buffer of 32, that
  // is, from at most 31 bytes.
  struct Case {
    const char* Name;
    std::string Stored;
    std::string Read;
  };
  const std::string a30(30, 'a');
  const std::string a29(29, 'a');
  const std::string a28(28, 'a');
  // With 30 letters before it, a two-byte character would take bytes 31 and 32; only its first
  // byte fits, so the cut moves back to 30. With 29 letters it ends at byte 31 and stays. Bytes
  // that form no valid character are cut plainly at 31.
  const Case cases[] = {
      {"two-byte letter across the cut", a30 + "\xC3\xA9z", a30},
      {"two-byte letter just inside", a29 + "\xC3\xA9z", a29 + "\xC3\xA9"},
      {"three-byte sign across the cut", a29 + "\xE2\x82\xAC", a29},
      {"three-byte sign one byte in", a30 + "\xE2\x82\xAC", a30},
      {"four-byte sign across the cut", a28 + "\xF0\x9F\x8D\x82", a28},
      {"four-byte sign just inside", std::string(27, 'a') + "\xF0\x9F\x8D\x82z", std::string(27, 'a') + "\xF0\x9F\x8D\x82"},
      {"stray continuation bytes are kept", std::string(40, '\x80'), std::string(31, '\x80')},
      {"Latin-1 bytes are kept", std::string(40, '\xE9'), std::string(31, '\xE9')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile("[Ecrandeveille_Sorbel]\nVitesse=" + c.Stored + "\n");
    EXPECT_EQ(Get("Vitesse", "30"), c.Read);
  }
}

// Settings given for one run answer in place of the file's, which is
// neither needed nor written for them.
TEST_F(ProfileFileTest, OverridesStandInForTheFileForThisRun) {
  WriteFile("[Ecrandeveille_Sorbel]\nNombre=12\nVitesse=45\n");
  // Override keys ignore case too: the later "Nombre" replaces this "NOMBRE" instead of standing
  // beside it.
  fw::posix::SetProfileOverride("NOMBRE", "40");
  fw::posix::SetProfileOverride("Rotations", std::string(40, '5'));
  fw::posix::SetProfileOverride("Nombre", "41");  // the last one counts
  EXPECT_EQ(Get("Nombre", "20"), "41");
  EXPECT_EQ(Get("Rotations", "3 2"), std::string(31, '5'));  // cut as a stored value is
  EXPECT_EQ(Get("Vitesse", "30"), "45");                      // other keys come from the file
  ASSERT_TRUE(fw::WriteProfileText("Ecrandeveille_Sorbel", "Vitesse", "46"));
  // Nombre is still 12 here: writing another key must not carry the override of 41 into the file.
  EXPECT_EQ(FileText(), "[Ecrandeveille_Sorbel]\nNombre=12\nVitesse=46\n");
  // TearDown makes no such call, so the test clears the overrides itself; the stored 12 then shows
  // again.
  fw::posix::ClearProfileOverrides();
  EXPECT_EQ(Get("Nombre", "20"), "12");
}

TEST_F(ProfileFileTest, WriteCreatesThePrivateDirectoryAndTheFile) {
  ASSERT_TRUE(fw::WriteProfileText("Ecrandeveille_Sorbel", "Nombre", "12"));
  ASSERT_TRUE(fw::WriteProfileText("Ecrandeveille_Sorbel", "Vitesse", ""));
  EXPECT_EQ(FileText(), "[Ecrandeveille_Sorbel]\nNombre=12\nVitesse=\n");
  // The mask keeps the nine read, write and execute bits, so equality means 0700: nothing for
  // group or others.
  EXPECT_EQ(fs::status(Path.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(Get("Nombre", "20"), "12");
  EXPECT_EQ(Get("Vitesse", "30"), "");
}

// The kept part holds a comment, a foreign section, a line without an equals sign and a blank
// line, all with CR LF ends, and must come back byte for byte. The key is given as "nombre", yet
// the file's own spelling stays.
TEST_F(ProfileFileTest, WriteKeepsTheRestOfTheFile) {
  const std::string others = "; notes\r\n[Desktop]\r\nWallpaper=(none)\r\nnot a key\r\n\r\n";
  WriteFile(others + "[Ecrandeveille_Sorbel]\r\nNombre=3\r\n");
  ASSERT_TRUE(fw::WriteProfileText("Ecrandeveille_Sorbel", "nombre", "50"));
  EXPECT_EQ(FileText(), others + "[Ecrandeveille_Sorbel]\r\nNombre=50\r\n");
  EXPECT_EQ(FilesBeside(), std::vector<std::string>{"win.ini"});
}

// A null value takes out one line only; a null key takes out the section's header with whatever is
// left in it. The section that follows must survive both.
TEST_F(ProfileFileTest, NullValueRemovesTheKeyAndNullKeyTheSection) {
  WriteFile("[Ecrandeveille_Sorbel]\nNombre=3\nVitesse=4\n[Desktop]\nx=1\n");
  ASSERT_TRUE(fw::WriteProfileText("Ecrandeveille_Sorbel", "Nombre", nullptr));
  EXPECT_EQ(FileText(), "[Ecrandeveille_Sorbel]\nVitesse=4\n[Desktop]\nx=1\n");
  ASSERT_TRUE(fw::WriteProfileText("Ecrandeveille_Sorbel", nullptr, nullptr));
  EXPECT_EQ(FileText(), "[Desktop]\nx=1\n");
}

// Renaming a new file over an old one needs write permission on the directory only, so the file's
// own mode has to be respected separately. There is no skip for root here: the refusal is expected
// whoever runs the test.
TEST_F(ProfileFileTest, ReadOnlyFileIsNotReplaced) {
  WriteFile("[Ecrandeveille_Sorbel]\nNombre=3\n");
  fs::permissions(Path, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(fw::WriteProfileText("Ecrandeveille_Sorbel", "Nombre", "9"));
  EXPECT_EQ(FileText(), "[Ecrandeveille_Sorbel]\nNombre=3\n");
}

TEST_F(ProfileFileTest, ReadOnlyDirectoryFailsTheWriteAndLeavesTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  WriteFile("[Ecrandeveille_Sorbel]\nNombre=3\n");
  // Without the write bit no file can be created beside the old one; read and execute stay, so
  // that FileText and FilesBeside still work.
  fs::permissions(Path.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(fw::WriteProfileText("Ecrandeveille_Sorbel", "Nombre", "9"));
  EXPECT_EQ(FileText(), "[Ecrandeveille_Sorbel]\nNombre=3\n");
  EXPECT_EQ(FilesBeside(), std::vector<std::string>{"win.ini"});
}

// The write runs out of room halfway (as on a full disk, by a file-size
// limit that binds root as well): the old file stays whole and the
// temporary file is gone.
TEST_F(ProfileFileTest, WriteThatFailsHalfwayLeavesTheOldFileWhole) {
  // 143 bytes in all, and as long again with the 9 in place of the 3, so the new text cannot fit
  // under the 64-byte limit set below.
  const std::string old = "[Desktop]\n" + std::string(100, 'x') + "\n[Ecrandeveille_Sorbel]\nNombre=3\n";
  WriteFile(old);
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The default action of SIGXFSZ ends the process; when it is ignored, the write past the limit
  // fails with an error instead.
  const sighandler_t savedSignal = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so an unprivileged process can raise it again afterwards.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = fw::WriteProfileText("Ecrandeveille_Sorbel", "Nombre", "9");
  // The limit holds for the whole process, so it is lifted before the first expectation, whose
  // report may itself be written to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, savedSignal);
  EXPECT_FALSE(written);
  EXPECT_EQ(FileText(), old);
  EXPECT_EQ(FilesBeside(), std::vector<std::string>{"win.ini"});
}

// A regular file already has the directory's name, so the directory cannot be created. Reading
// under the same condition falls back to the default instead of failing.
TEST_F(ProfileFileTest, DirectoryThatCannotBeMadeFailsTheWrite) {
  std::ofstream(Dir / "orvalie") << "a file where the directory should be";
  EXPECT_FALSE(fw::WriteProfileText("Ecrandeveille_Sorbel", "Nombre", "9"));
  EXPECT_EQ(Get("Nombre", "20"), "20");
}

// The default place of the profile follows the XDG rules.
class DefaultPathTest : public ::testing::Test {
 protected:
  // The empty path drops any chosen one, so that ProfilePath works from the environment.
  void SetUp() override {
    fw::headless::SetProfilePath("");
    Save("XDG_CONFIG_HOME", SavedConfig);
    Save("HOME", SavedHome);
  }
  void TearDown() override {
    Restore("XDG_CONFIG_HOME", SavedConfig);
    Restore("HOME", SavedHome);
  }
  // An unset variable leaves the optional empty, which Restore needs to tell it from one set to
  // the empty text. The value is copied, since a later setenv may invalidate getenv's pointer.
  static void Save(const char* name, std::optional<std::string>& saved) {
    if (const char* value = std::getenv(name)) saved = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& saved) {
    if (saved) {
      setenv(name, saved->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  std::optional<std::string> SavedConfig;
  std::optional<std::string> SavedHome;
};

// The path is worked out anew at each call, so changes to the environment show at once. A chosen
// path goes before both variables until it is set back to the empty text.
TEST_F(DefaultPathTest, FollowsXdgConfigHomeThenHome) {
  setenv("HOME", "/home/someone", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/config-here", 1);
  EXPECT_EQ(fw::headless::ProfilePath(), "/tmp/config-here/orvalie/win.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(fw::headless::ProfilePath(), "/home/someone/.config/orvalie/win.ini");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
  EXPECT_EQ(fw::headless::ProfilePath(), "/home/someone/.config/orvalie/win.ini");
  fw::headless::SetProfilePath("/tmp/chosen.ini");
  EXPECT_EQ(fw::headless::ProfilePath(), "/tmp/chosen.ini");
  fw::headless::SetProfilePath("");
  EXPECT_EQ(fw::headless::ProfilePath(), "/home/someone/.config/orvalie/win.ini");
}

}  // namespace
