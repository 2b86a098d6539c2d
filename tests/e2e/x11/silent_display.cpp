// An X display that never answers, for the end-to-end tests: it listens
// on 127.0.0.1 at the port of the first free display number from 100 on,
// prints that number, and takes every connection without ever replying,
// so that a client waits in its connection set-up until it is ended.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

int main() {
  constexpr int FirstDisplay = 100;
  constexpr int LastDisplay = 199;
  constexpr int XPortBase = 6000;
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  if (listener < 0) return 1;
  int display = FirstDisplay;
  for (;; ++display) {
    if (display > LastDisplay) return 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(XPortBase + display));
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
  }
  if (listen(listener, 8) != 0) return 1;
  std::printf("%d\n", display);
  std::fflush(stdout);
  std::vector<int> held;
  for (;;) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection >= 0) held.push_back(connection);
  }
}
