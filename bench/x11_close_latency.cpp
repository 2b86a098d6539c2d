// Measures, as a watching client, how long the running native saver takes
// to take its window off the screen after a pointer movement: from just
// before an XTest motion is sent to the UnmapNotify (or DestroyNotify) of
// the saver's window. Prints the milliseconds; used by x11_measure.sh.
//   x11_close_latency    (on DISPLAY, with orvalie running)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The viewable top-level window of class "Orvalie", or 0.
Window FindSaver(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XClassHint hint{};
    if (!XGetClassHint(display, children[i], &hint)) continue;
    XWindowAttributes attributes{};
    if (hint.res_class && std::strcmp(hint.res_class, "Orvalie") == 0 &&
        XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
      found = children[i];
    }
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("x11_close_latency: cannot open the display\n", stderr);
    return 2;
  }
  Window saver = 0;
  for (int attempt = 0; attempt < 200 && !(saver = FindSaver(display)); ++attempt) usleep(50000);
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

  const double sent = NowMs();
  XTestFakeMotionEvent(display, DefaultScreen(display), (x + 7) % DisplayWidth(display, DefaultScreen(display)),
                       (y + 5) % DisplayHeight(display, DefaultScreen(display)), CurrentTime);
  XFlush(display);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if ((event.type == UnmapNotify && event.xunmap.window == saver) ||
          (event.type == DestroyNotify && event.xdestroywindow.window == saver)) {
        std::printf("%.3f\n", NowMs() - sent);
        XCloseDisplay(display);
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
