#include "framework/linux/screen_layout.h"

#include "framework/linux/primary_monitor.h"

namespace fw::monitors {

std::vector<TRect> PartsOutside(const TRect& outer, const TRect& inner) {
  const TRect middle = Intersection(outer, inner);
  if (middle.IsEmpty()) return outer.IsEmpty() ? std::vector<TRect>{} : std::vector<TRect>{outer};
  const TRect bands[] = {
      {outer.left, outer.top, outer.right, middle.top},
      {outer.left, middle.bottom, outer.right, outer.bottom},
      {outer.left, middle.top, middle.left, middle.bottom},
      {middle.right, middle.top, outer.right, middle.bottom},
  };
  std::vector<TRect> parts;
  for (const TRect& band : bands) {
    if (!band.IsEmpty()) parts.push_back(band);
  }
  return parts;
}

ScreenLayout LayOutScreen(const TRect& screen, std::span<const TRect> monitors, std::optional<std::size_t> named) {
  std::vector<TRect> shown;
  std::optional<std::size_t> shownNamed;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const TRect part = Intersection(screen, monitors[i]);
    if (part.IsEmpty()) continue;
    if (named == i) shownNamed = shown.size();
    shown.push_back(part);
  }
  if (shown.empty()) return {screen, {}};
  const TRect saver = shown[PrimaryMonitor(shown, shownNamed)];
  return {saver, PartsOutside(screen, saver)};
}

}  // namespace fw::monitors
