// Counts, as a watching client, the frames a program shows in its window,
// without asking anything of the program: the DAMAGE extension reports the
// first drawing into the window after each XDamageSubtract, so a frame
// brings at least one report. Reports less than SameFrameMs after the
// previous one (server time) belong to the same frame: a frame drawn in
// several requests may bring several. That holds for programs whose frames
// are more than twice as far apart (the saver's, more than 50 ms). Used by
// peers_measure.sh.
//   x11_frame_rate SECONDS [CLASS | root]   (default: the class Orvalie)
// Counts for SECONDS, or until the window is destroyed; prints
// "FRAMES_PER_SECOND REPORTS_PER_SECOND FRAMES REPORTS", and on standard
// error the shortest, median and longest time between frame starts.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "process_timing.h"
#include "saver_window.h"

namespace {

constexpr Time SameFrameMs = 25;

// The watched window may go before the count ends; its damage goes with
// it, and the last subtraction fails harmlessly.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

void PrintGaps(const std::vector<Time>& starts) {
  std::vector<Time> gaps;
  for (std::size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
  if (gaps.empty()) {
    std::fputs("x11_frame_rate: fewer than two frames\n", stderr);
    return;
  }
  std::sort(gaps.begin(), gaps.end());
  std::fprintf(stderr, "x11_frame_rate: between frame starts %lu ms shortest, %lu median, %lu longest\n",
               gaps.front(), gaps[gaps.size() / 2], gaps.back());
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
  const char* target = argc > 2 ? argv[2] : "Orvalie";
  if (seconds <= 0) {
    std::fputs("usage: x11_frame_rate SECONDS [CLASS | root]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("x11_frame_rate: cannot open the display\n", stderr);
    return 2;
  }
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fputs("x11_frame_rate: the server has no DAMAGE extension\n", stderr);
    return 2;
  }
  const Window window = std::strcmp(target, "root") == 0 ? DefaultRootWindow(display)
                                                         : bench::AwaitViewableWindowOfClass(display, target);
  if (!window) {
    std::fprintf(stderr, "x11_frame_rate: no window of class %s\n", target);
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  XSelectInput(display, window, StructureNotifyMask);
  const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  XDamageSubtract(display, damage, None, None);
  // The server reports a viewable window whole at the damage's creation:
  // not a frame.
  XSync(display, True);

  const double end = bench::NowMs() + seconds * 1000.0;
  long reports = 0;
  std::vector<Time> frameStarts;
  Time lastReport = 0;
  bool windowGone = false;
  for (double now = bench::NowMs(); now < end && !windowGone; now = bench::NowMs()) {
    while (XPending(display) > 0 && !windowGone) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
        windowGone = true;
      } else if (event.type == damageEvent + XDamageNotify) {
        const Time at = reinterpret_cast<XDamageNotifyEvent&>(event).timestamp;
        if (reports == 0 || at - lastReport >= SameFrameMs) frameStarts.push_back(at);
        lastReport = at;
        ++reports;
        XDamageSubtract(display, damage, None, None);
        XFlush(display);
      }
    }
    if (windowGone) break;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, std::max(1, static_cast<int>(end - bench::NowMs())));
  }
  if (!windowGone) XDamageDestroy(display, damage);
  XCloseDisplay(display);
  PrintGaps(frameStarts);
  const auto frames = static_cast<long>(frameStarts.size());
  std::printf("%.2f %.2f %ld %ld\n", static_cast<double>(frames) / seconds, static_cast<double>(reports) / seconds,
              frames, reports);
  return 0;
}
