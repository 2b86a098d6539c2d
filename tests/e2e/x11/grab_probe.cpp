// A tiny X client for the end-to-end tests:
//   x11_grab_probe           exits 0 when it can grab both the pointer and
//                            the keyboard (no other client holds them), 1
//                            when it cannot;
//   x11_grab_probe hold MS   holds the pointer, as an open menu does, for
//                            MS milliseconds, then lets go and exits 0 (1
//                            when it could not grab it);
// 2 without a display.
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Window root = DefaultRootWindow(display);
  const bool pointer = XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                                    CurrentTime) == GrabSuccess;
  if (argc == 3 && std::strcmp(argv[1], "hold") == 0) {
    XSync(display, False);
    const long milliseconds = std::strtol(argv[2], nullptr, 10);
    const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
    XCloseDisplay(display);
    return pointer ? 0 : 1;
  }
  const bool keyboard = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
  XUngrabPointer(display, CurrentTime);
  XUngrabKeyboard(display, CurrentTime);
  XCloseDisplay(display);
  return pointer && keyboard ? 0 : 1;
}
