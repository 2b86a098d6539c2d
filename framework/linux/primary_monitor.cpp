/*
 * Tries three choices in order; an empty list still gives 0, so callers must have a place before
 * indexing with the result.
 */
#include "framework/linux/primary_monitor.h"

namespace fw::monitors {

std::size_t PrimaryMonitor(std::span<const TRect> places, std::optional<std::size_t> named) {
  if (named && *named < places.size()) return *named;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i].left == 0 && places[i].top == 0) return i;
  }
  return 0;
}

}  // namespace fw::monitors
