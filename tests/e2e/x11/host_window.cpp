// A stand-in for a screen-saver host in the embedded-mode tests: it makes
// a window, prints its id (0x hex) on a line, and then obeys one command
// a line on its standard input:
//   resize W H   resize the window
//   destroy      destroy the window (the saver in it must end)
//   unmap, map   hide or show it again (a preview pane hidden and shown)
//   raise        put it on top of its siblings
//   cursor       give it a cursor of its own (the crosshair)
//   quit         close the connection and end
//   host_window [WIDTH HEIGHT [X Y]]
#include <X11/Xlib.h>
#include <X11/cursorfont.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  const unsigned width = argc > 2 ? static_cast<unsigned>(std::atoi(argv[1])) : 320;
  const unsigned height = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 240;
  const int x = argc > 4 ? std::atoi(argv[3]) : 100;
  const int y = argc > 4 ? std::atoi(argv[4]) : 100;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "host_window: no display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  // Grey, so that a test tells the saver's black apart from the host's.
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, width, height, 0, 0, 0x808080);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;  // placed where asked, no frame
  XChangeWindowAttributes(display, window, CWOverrideRedirect, &attributes);
  XMapRaised(display, window);
  XSync(display, False);
  std::printf("0x%lx\n", window);
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "resize") {
      unsigned newWidth = 0;
      unsigned newHeight = 0;
      words >> newWidth >> newHeight;
      XResizeWindow(display, window, newWidth, newHeight);
    } else if (command == "destroy") {
      XDestroyWindow(display, window);
    } else if (command == "unmap") {
      XUnmapWindow(display, window);
    } else if (command == "map") {
      XMapWindow(display, window);
    } else if (command == "raise") {
      XRaiseWindow(display, window);
    } else if (command == "cursor") {
      XDefineCursor(display, window, XCreateFontCursor(display, XC_crosshair));
    } else if (command == "quit") {
      break;
    }
    XSync(display, False);
    std::printf("ok\n");
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
