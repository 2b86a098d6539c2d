// Finding a program's full-screen window from another client, as the
// native tools here watch the saver (or a stand-in) on the display.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstring>

namespace bench {

// The first viewable top-level window whose WM_CLASS class is CLASS, or 0.
inline Window FindViewableWindowOfClass(Display* display, const char* windowClass) {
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
    if (hint.res_class && std::strcmp(hint.res_class, windowClass) == 0 &&
        XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
      found = children[i];
    }
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  if (children) XFree(children);
  return found;
}

// Waits up to 10 s for that window; 0 if none appeared.
inline Window AwaitViewableWindowOfClass(Display* display, const char* windowClass) {
  Window found = 0;
  for (int attempt = 0; attempt < 200 && !(found = FindViewableWindowOfClass(display, windowClass)); ++attempt) {
    usleep(50000);
  }
  return found;
}

}  // namespace bench
