// Measures, as a watching client, how long the running native saver takes
// to take its window off the screen after a pointer movement: from just
// before an XTest motion is sent to the UnmapNotify (or DestroyNotify) of
// the saver's window. Prints the milliseconds; used by
// linux_displays_measure.sh. Given the saver's PID, it then waits for the
// process to end too and prints both: "window-gone exit".
//   x11_close_latency [PID]    (on DISPLAY, with orvalie running)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "process_timing.h"
#include "saver_window.h"

int main(int argc, char** argv) {
  // Opened before the motion, while the process surely exists.
  const int process = argc > 1 ? bench::OpenProcess(std::atoi(argv[1])) : -1;
  if (argc > 1 && process < 0) {
    std::fputs("x11_close_latency: no such process\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("x11_close_latency: cannot open the display\n", stderr);
    return 2;
  }
  const Window saver = bench::AwaitViewableWindowOfClass(display, "Orvalie");
  if (!saver) {
    std::fputs("x11_close_latency: no saver window\n", stderr);
    return 2;
  }
  XSelectInput(display, saver, StructureNotifyMask);
  Window root = 0;
  Window child = 0;
  int x = 0;
  int y = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned mask = 0;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &mask);
  XSync(display, False);

  const double sent = bench::NowMs();
  XTestFakeMotionEvent(display, DefaultScreen(display), (x + 7) % DisplayWidth(display, DefaultScreen(display)),
                       (y + 5) % DisplayHeight(display, DefaultScreen(display)), CurrentTime);
  XFlush(display);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if ((event.type == UnmapNotify && event.xunmap.window == saver) ||
          (event.type == DestroyNotify && event.xdestroywindow.window == saver)) {
        const double gone = bench::NowMs() - sent;
        XCloseDisplay(display);
        if (process < 0) {
          std::printf("%.3f\n", gone);
          return 0;
        }
        if (!bench::WaitForExit(process)) {
          std::fputs("x11_close_latency: the saver still ran 5 s after its window went\n", stderr);
          return 1;
        }
        std::printf("%.3f %.3f\n", gone, bench::NowMs() - sent);
        return 0;
      }
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    if (poll(&connection, 1, 5000) == 0) {
      std::fputs("x11_close_latency: the saver window stayed 5 s after the motion\n", stderr);
      return 1;
    }
  }
}
