/*
 * Cuts each monitor to the screen, picks the saver's place among the parts that remain and covers
 * the rest.
 */
#include "framework/linux/screen_layout.h"

#include "framework/linux/primary_monitor.h"

namespace fw::monitors {

ScreenLayout LayOutScreen(const TRect& screen, std::span<const TRect> monitors, std::optional<std::size_t> named) {
  std::vector<TRect> shown;
  std::optional<std::size_t> shownNamed;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const TRect part = Intersection(screen, monitors[i]);
    if (part.IsEmpty()) continue;
    // Dropped monitors shift the indexes: with monitor 0 off the screen, a named 1 becomes 0 in
    // shown.
    if (named == i) shownNamed = shown.size();
    shown.push_back(part);
  }
  if (shown.empty()) return {screen, {}};
  const TRect saver = shown[PrimaryMonitor(shown, shownNamed)];
  return {saver, PartsOutside(screen, saver)};
}

}  // namespace fw::monitors
