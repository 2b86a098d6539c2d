// The profile functions on a per-user WIN.INI-format file. Every call reads
// the file afresh; every write replaces it whole and atomically, so that an
// interrupted write leaves the old file or the new one.
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/posix/ini_text.h"
#include "framework/posix/profile_path.h"
#include "framework/profile.h"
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

// $XDG_CONFIG_HOME/<program>/win.ini, ~/.config/<program>/win.ini without it
// (a relative XDG_CONFIG_HOME counts as unset, as the XDG rules say).
std::string DefaultProfilePath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (configHome && configHome[0] == '/') {
    base = configHome;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : g_get_home_dir()) + "/.config";
  }
  return base + "/" + ProgramName() + "/win.ini";
}

struct FileText {
  bool Exists = false;
  bool Readable = false;
  std::string Text;
};

FileText ReadWhole(const std::string& path) {
  FileText file;
  gchar* contents = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  if (g_file_get_contents(path.c_str(), &contents, &length, &error)) {
    file.Exists = file.Readable = true;
    file.Text.assign(contents, length);
    g_free(contents);
  } else {
    file.Exists = !g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT);
    g_error_free(error);
  }
  return file;
}

// A file without any write permission bit is read-only, for root as well
// (as the read-only attribute is on Windows).
bool MayReplace(const std::string& path, int& mode) {
  struct stat status;
  if (g_stat(path.c_str(), &status) != 0) return false;
  mode = static_cast<int>(status.st_mode & 0777);
  return (status.st_mode & 0222) != 0 && g_access(path.c_str(), W_OK) == 0;
}

bool ReplaceWhole(const std::string& path, const std::string& text, int mode) {
  gchar* directory = g_path_get_dirname(path.c_str());
  const bool haveDirectory = g_mkdir_with_parents(directory, 0700) == 0;
  g_free(directory);
  if (!haveDirectory) return false;
  GError* error = nullptr;
  const auto flags =
      static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
  if (g_file_set_contents_full(path.c_str(), text.data(), static_cast<gssize>(text.size()), flags, mode, &error)) {
    return true;
  }
  g_error_free(error);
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

int GetProfileText(const char* section, const char* key, const char* defaultText, char* buffer, int size) {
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
bool WriteProfileText(const char* section, const char* key, const char* value) {
  if (!section) return false;
  const std::string path = posix::ProfilePath();
  const FileText old = ReadWhole(path);
  int mode = 0600;
  if (old.Exists && (!old.Readable || !MayReplace(path, mode))) return false;
  const std::string text = !key     ? ini::WithoutSection(old.Text, section)
                           : !value ? ini::WithoutKey(old.Text, section, key)
                                    : ini::WithValue(old.Text, section, key, value);
  return ReplaceWhole(path, text, mode);
}

}  // namespace fw

namespace fw::posix {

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
