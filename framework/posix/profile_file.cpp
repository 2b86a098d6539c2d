// The profile functions on a per-user WIN.INI-format file. Every call reads
// the file afresh; every write replaces it whole and atomically, so that an
// interrupted write leaves the old file or the new one. Only a regular file
// of at most 1 MiB is read; anything else in its place (a FIFO, a device, a
// folder, a larger file) reads as the defaults and is never written. A
// symbolic link is followed, and the file it leads to is the one replaced.
#include <fcntl.h>
#include <glib.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/posix/ini_text.h"
#include "framework/posix/profile_path.h"
#include "framework/posix/profile_ops.h"
#include "framework/program.h"

namespace fw {
namespace {

std::string& ChosenPath() {
  static std::string* path = new std::string;
  return *path;
}

std::vector<std::pair<std::string, std::string>>& Overrides() {
  static auto* overrides = new std::vector<std::pair<std::string, std::string>>;
  return *overrides;
}

const std::string* OverrideOf(const char* key) {
  for (const auto& [name, text] : Overrides()) {
    if (g_ascii_strcasecmp(name.c_str(), key) == 0) return &text;
  }
  return nullptr;
}

// The user's home: HOME when it is absolute, else the password
// database's. A relative HOME would put the settings under whatever folder
// the saver was started in. Empty when neither is known.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  const passwd* entry = getpwuid(getuid());
  if (entry && entry->pw_dir && entry->pw_dir[0] == '/') return entry->pw_dir;
  return {};
}

// $XDG_CONFIG_HOME/<program>/win.ini, ~/.config/<program>/win.ini without it
// (a relative XDG_CONFIG_HOME counts as unset, as the XDG rules say).
std::string DefaultProfilePath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome && configHome[0] == '/') return std::string(configHome) + "/" + ProgramName() + "/win.ini";
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.config/" + ProgramName() + "/win.ini";
}

// A settings file is a few hundred bytes. One larger than this is not
// read at all (its settings are the defaults) and never replaced, so that
// a save cannot cut off what lies beyond the bound.
constexpr std::size_t LargestProfileFile = std::size_t{1} << 20;

struct FileText {
  bool Exists = false;
  bool Readable = false;
  std::string Text;
};

bool ReadAtMost(int fd, std::size_t limit, std::string& text) {
  char chunk[65536];
  for (;;) {
    const ssize_t count = read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
    text.append(chunk, static_cast<std::size_t>(count));
    if (text.size() > limit) return false;
  }
}

bool IsSmallRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= LargestProfileFile;
}

// Only a regular file is read. Anything else is not even opened (opening
// a serial line or a tape has effects of its own), and the opening does
// not block, so that a FIFO or a device that takes the file's place in
// between cannot hold the process; such a file exists but cannot be read,
// and is never replaced.
FileText ReadWhole(const std::string& path) {
  FileText file;
  struct stat status;
  if (stat(path.c_str(), &status) == 0 && !IsSmallRegularFile(status)) {
    file.Exists = true;
    return file;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    file.Exists = errno != ENOENT;
    return file;
  }
  file.Exists = true;
  if (fstat(fd, &status) == 0 && IsSmallRegularFile(status)) {
    file.Readable = ReadAtMost(fd, LargestProfileFile, file.Text);
  }
  close(fd);
  if (!file.Readable) file.Text.clear();
  return file;
}

// Where a save goes: the path, or through symbolic links (relative ones
// and chains too) the file they lead to, so that a link into a dotfiles
// folder stays a link. A link that leads nowhere gives the missing file
// it names.
struct SaveTarget {
  std::string Path;
  bool ThroughLink = false;
  bool Resolved = true;  // false for a loop of links
};

std::string FolderOf(const std::string& path) {
  gchar* folder = g_path_get_dirname(path.c_str());
  std::string result = folder;
  g_free(folder);
  return result;
}

SaveTarget FollowLinks(const std::string& path) {
  constexpr int MostLinks = 40;  // the kernel's own limit
  SaveTarget target{path};
  for (int hop = 0; hop <= MostLinks; ++hop) {
    struct stat status;
    if (lstat(target.Path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    char link[PATH_MAX];
    const ssize_t length = readlink(target.Path.c_str(), link, sizeof link);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof link) break;
    const std::string next(link, static_cast<std::size_t>(length));
    target.Path = next[0] == '/' ? next : FolderOf(target.Path) + "/" + next;
    target.ThroughLink = true;
  }
  target.Resolved = false;
  return target;
}

// A file without any write permission bit is read-only, for root as well
// (as the read-only attribute is on Windows).
bool MayReplace(const std::string& path, int& mode) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return false;
  mode = static_cast<int>(status.st_mode & 0777);
  return (status.st_mode & 0222) != 0 && access(path.c_str(), W_OK) == 0;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = write(fd, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

// Writes a new file beside the old one and renames it over it: a crash
// leaves the old file or the new one. The new file gets the old one's
// mode whatever the umask. The folder is made only for the profile's own
// place; a link's target folder must exist.
bool ReplaceWhole(const std::string& path, const std::string& text, int mode, bool makeFolder) {
  const std::string folder = FolderOf(path);
  if (makeFolder && g_mkdir_with_parents(folder.c_str(), 0700) != 0) return false;
  std::string temporary = path + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool written = fchmod(fd, static_cast<mode_t>(mode)) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (written && rename(temporary.c_str(), path.c_str()) == 0) {
    if (const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
      fsync(folderFd);
      close(folderFd);
    }
    return true;
  }
  unlink(temporary.c_str());
  return false;
}

// How much of text fits in limit bytes without splitting a UTF-8
// character: a cut never leaves half a letter such as "é" behind. Bytes
// that are not UTF-8 at all count one each.
std::size_t CutAtCharacter(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t cut = limit;
  // Back over continuation bytes (10xxxxxx) to the start of their character.
  std::size_t back = 0;
  while (cut > 0 && back < 3 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) {
    --cut;
    ++back;
  }
  if (back == 0) return limit;
  // Only a lead byte that opens a character longer than what is left of it
  // is dropped; a stray continuation byte is kept as it was.
  const auto lead = static_cast<unsigned char>(text[cut]);
  const std::size_t length = lead >= 0xF0u ? 4 : lead >= 0xE0u ? 3 : lead >= 0xC0u ? 2 : 1;
  return length > 1 && length > back ? cut : limit;
}

// Windows drops trailing blanks of the default text.
std::string DefaultText(const char* defaultText) {
  std::string text = defaultText ? defaultText : "";
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

namespace {

int ReadProfileText(const char* section, const char* key, const char* defaultText, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string result;
  // Without a section or key Windows lists names; that is not offered.
  if (section && key && OverrideOf(key)) {
    result = *OverrideOf(key);
  } else if (section && key) {
    const std::optional<std::string> found =
        ini::FindValue(ReadWhole(posix::ProfilePath()).Text, section, key);
    result = found ? *found : DefaultText(defaultText);
  }
  const std::size_t copied = CutAtCharacter(result, static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, result.data(), copied);
  buffer[copied] = '\0';
  return static_cast<int>(copied);
}

// As WriteProfileString: a null value removes the key, a null key the
// whole section.
bool WriteProfileTextToFile(const char* section, const char* key, const char* value) {
  if (!section) return false;
  const std::string path = posix::ProfilePath();
  if (path.empty()) return false;
  const SaveTarget target = FollowLinks(path);
  if (!target.Resolved) return false;
  const FileText old = ReadWhole(target.Path);
  int mode = 0600;
  if (old.Exists && (!old.Readable || !MayReplace(target.Path, mode))) return false;
  const std::string text = !key     ? ini::WithoutSection(old.Text, section)
                           : !value ? ini::WithoutKey(old.Text, section, key)
                                    : ini::WithValue(old.Text, section, key, value);
  return ReplaceWhole(target.Path, text, mode, !target.ThroughLink);
}

}  // namespace

}  // namespace fw

namespace fw::posix {

const backend::ProfileOps ProfileOps = {ReadProfileText, WriteProfileTextToFile};


void SetProfilePath(const std::string& path) { fw::ChosenPath() = path; }

void SetProfileOverride(const std::string& key, const std::string& text) {
  for (auto& [name, value] : fw::Overrides()) {
    if (g_ascii_strcasecmp(name.c_str(), key.c_str()) == 0) {
      value = text;
      return;
    }
  }
  fw::Overrides().emplace_back(key, text);
}

void ClearProfileOverrides() { fw::Overrides().clear(); }

std::string ProfilePath() {
  const std::string& chosen = fw::ChosenPath();
  return chosen.empty() ? fw::DefaultProfilePath() : chosen;
}

}  // namespace fw::posix
