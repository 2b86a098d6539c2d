// Prints the monitors as Wine's window manager reports them, one line
// each, "X Y WIDTH HEIGHT", the primary first.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

BOOL CALLBACK NoteMonitor(HMONITOR monitor, HDC, LPRECT place, LPARAM lines) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(monitor, &info);
  char line[80];
  std::snprintf(line, sizeof line, "%ld %ld %ld %ld", place->left, place->top, place->right - place->left,
                place->bottom - place->top);
  auto& all = *reinterpret_cast<std::vector<std::string>*>(lines);
  all.insert((info.dwFlags & MONITORINFOF_PRIMARY) ? all.begin() : all.end(), line);
  return TRUE;
}

}  // namespace

int main() {
  std::vector<std::string> lines;
  EnumDisplayMonitors(nullptr, nullptr, NoteMonitor, reinterpret_cast<LPARAM>(&lines));
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  return lines.empty() ? 1 : 0;
}
