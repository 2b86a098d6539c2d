/*
 * Keeps the inhibitors in a plain list and searches it linearly; one sender may have several
 * entries, so removal by cookie takes one of them and removal by sender takes all of that
 * sender's.
 */
#include "framework/linux/watch/inhibitors.h"

#include <algorithm>

namespace fw::watch {

std::uint32_t InhibitorSet::Add(const std::string& sender, const std::string& application, const std::string& reason) {
  // After a wrap, skip 0 and the cookies still held.
  auto taken = [this](std::uint32_t cookie) {
    return std::any_of(Held.begin(), Held.end(), [cookie](const Inhibitor& held) { return held.Cookie == cookie; });
  };
  // With LastCookie at 4294967295 the increment gives 0, which is skipped; if 1 is still held, the
  // result is 2.
  do {
    ++LastCookie;
  } while (LastCookie == 0 || taken(LastCookie));
  Held.push_back({LastCookie, sender, application, reason});
  return LastCookie;
}

bool InhibitorSet::Remove(const std::string& sender, std::uint32_t cookie) {
  const auto found = std::find_if(Held.begin(), Held.end(), [&](const Inhibitor& held) {
    return held.Cookie == cookie && held.Sender == sender;
  });
  if (found == Held.end()) return false;
  Held.erase(found);
  return true;
}

std::size_t InhibitorSet::RemoveSender(const std::string& sender) {
  return std::erase_if(Held, [&](const Inhibitor& held) { return held.Sender == sender; });
}

bool InhibitorSet::HoldsAny(const std::string& sender) const {
  return std::any_of(Held.begin(), Held.end(), [&](const Inhibitor& held) { return held.Sender == sender; });
}

}  // namespace fw::watch
