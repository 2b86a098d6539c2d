// The inhibitors programs hold through org.freedesktop.ScreenSaver: each
// Inhibit gives a cookie, held until its caller gives it back or leaves
// the bus. A cookie is given back only by the caller that holds it, so
// that one program cannot release another's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fw::watch {

struct Inhibitor {
  std::uint32_t Cookie;
  std::string Sender;  // the caller's unique bus name
  std::string Application;
  std::string Reason;
};

class InhibitorSet {
 public:
  // A cookie no held inhibitor has, never 0.
  std::uint32_t Add(const std::string& sender, const std::string& application, const std::string& reason);
  // False when the sender holds no such cookie.
  bool Remove(const std::string& sender, std::uint32_t cookie);
  // Every inhibitor of a caller that left the bus; how many went.
  std::size_t RemoveSender(const std::string& sender);
  bool HoldsAny(const std::string& sender) const;
  bool Empty() const { return Held.empty(); }
  const std::vector<Inhibitor>& All() const { return Held; }

 private:
  std::vector<Inhibitor> Held;
  std::uint32_t LastCookie = 0;
};

}  // namespace fw::watch
