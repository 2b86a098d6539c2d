// Run by hand without DISPLAY, the tests start their own X server: Xvfb on
// the first free display (-displayfd) with openbox as window manager, as
// scripts/xsession.sh does for the whole test run.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "framework/x11/xlib.h"

namespace {

pid_t Spawn(const char* const* arguments, int keepOpen) {
  const pid_t child = fork();
  if (child == 0) {
    const int nowhere = open("/dev/null", O_RDWR);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    if (keepOpen >= 0) fcntl(keepOpen, F_SETFD, 0);
    execvp(arguments[0], const_cast<char* const*>(arguments));
    _exit(127);
  }
  return child;
}

bool WindowManagerRuns() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0,
                     1, False, XA_WINDOW, &type, &format, &count, &after, &data);
  const bool found = data && count == 1;
  if (data) XFree(data);
  XCloseDisplay(display);
  return found;
}

// Openbox names itself on the root a moment before it maps the windows it
// is asked to: ready is when a window of ours gets mapped (asked again
// every tenth of a second, a request made too early being lost).
bool WindowManagerMapsWindows() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const ::Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  bool mapped = false;
  for (int attempt = 0; attempt < 100 && !mapped; ++attempt) {
    XMapWindow(display, probe);
    for (int check = 0; check < 10 && !mapped; ++check) {
      usleep(10000);
      XWindowAttributes attributes{};
      mapped = XGetWindowAttributes(display, probe, &attributes) && attributes.map_state == IsViewable;
    }
  }
  XDestroyWindow(display, probe);
  XCloseDisplay(display);
  return mapped;
}

class PrivateDisplay : public ::testing::Environment {
 public:
  void SetUp() override {
    if (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) return;
    int number[2];
    if (pipe2(number, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    const std::string fd = std::to_string(number[1]);
    const char* const xvfb[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                nullptr};
    Server = Spawn(xvfb, number[1]);
    close(number[1]);
    std::string name;
    char c = 0;
    while (read(number[0], &c, 1) == 1 && c != '\n') name += c;
    close(number[0]);
    if (name.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + name).c_str(), 1);
    const char* const openbox[] = {"openbox", "--sm-disable", nullptr};
    WindowManager = Spawn(openbox, -1);
    for (int attempt = 0; attempt < 100 && !WindowManagerRuns(); ++attempt) usleep(100000);
    if (!WindowManagerMapsWindows()) throw std::runtime_error("openbox does not manage windows on " + name);
  }
  void TearDown() override {
    for (pid_t child : {WindowManager, Server}) {
      if (child <= 0) continue;
      kill(child, SIGTERM);
      waitpid(child, nullptr, 0);
    }
  }

 private:
  pid_t Server = -1;
  pid_t WindowManager = -1;
};

[[maybe_unused]] ::testing::Environment* const TheDisplay = ::testing::AddGlobalTestEnvironment(new PrivateDisplay);

}  // namespace
