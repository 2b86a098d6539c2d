// A stand-in with a known frame rate, to check x11_frame_rate against: a
// full-screen override-redirect window of class "PacedDrawer" that shows
// FRAMES frames, RATE a second on the monotonic clock, beginning 1 s after
// it is mapped, then ends. Each frame is drawn in PARTS requests (bands of
// the screen), flushed 1 ms apart, as a program drawing a frame piecewise
// would send them.
//   x11_paced_drawer RATE FRAMES PARTS
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

void SleepUntil(const timespec& when) {
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) != 0) {
  }
}

timespec After(timespec from, double seconds) {
  const auto nanoseconds = static_cast<long long>(seconds * 1e9) + from.tv_nsec;
  from.tv_sec += static_cast<time_t>(nanoseconds / 1000000000);
  from.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
  return from;
}

timespec Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now;
}

}  // namespace

int main(int argc, char** argv) {
  const double rate = argc > 3 ? std::atof(argv[1]) : 0;
  const int frames = argc > 3 ? std::atoi(argv[2]) : 0;
  const int parts = argc > 3 ? std::atoi(argv[3]) : 0;
  if (rate <= 0 || frames <= 0 || parts <= 0) {
    std::fputs("usage: x11_paced_drawer RATE FRAMES PARTS\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("x11_paced_drawer: cannot open the display\n", stderr);
    return 2;
  }
  const int screen = DefaultScreen(display);
  const auto width = static_cast<unsigned>(DisplayWidth(display, screen));
  const auto height = static_cast<unsigned>(DisplayHeight(display, screen));
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixmap = None;
  attributes.event_mask = StructureNotifyMask;
  const Window window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, CopyFromParent,
                                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixmap | CWEventMask,
                                      &attributes);
  XClassHint hint{};
  char name[] = "paced_drawer";
  char windowClass[] = "PacedDrawer";
  hint.res_name = name;
  hint.res_class = windowClass;
  XSetClassHint(display, window, &hint);
  XMapWindow(display, window);
  for (XEvent event; XNextEvent(display, &event), event.type != MapNotify;) {
  }
  GC context = XCreateGC(display, window, 0, nullptr);
  const unsigned band = (height + static_cast<unsigned>(parts) - 1) / static_cast<unsigned>(parts);

  const timespec first = After(Now(), 1.0);
  for (int frame = 0; frame < frames; ++frame) {
    SleepUntil(After(first, frame / rate));
    XSetForeground(display, context, (frame % 2) ? WhitePixel(display, screen) : BlackPixel(display, screen));
    for (int part = 0; part < parts; ++part) {
      if (part > 0) SleepUntil(After(Now(), 0.001));
      XFillRectangle(display, window, context, 0, static_cast<int>(band * static_cast<unsigned>(part)), width, band);
      XFlush(display);
    }
    XSync(display, False);
  }
  SleepUntil(After(Now(), 0.5));
  XFreeGC(display, context);
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
