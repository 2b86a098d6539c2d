/*
 * Opens one X connection on first demand and keeps it for the process, with both error handlers
 * installed right after opening. Protocol errors only raise a counter, which WithoutProtocolError
 * compares before and after a call, while a lost connection ends the process. The root's event
 * mask is kept here as one combined value, since each XSelectInput replaces the client's previous
 * mask.
 */
#include "framework/program.h"
#include "framework/x11/display.h"
#include "framework/x11/xlib.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fw::x11 {
namespace {

Display* TheDisplay = nullptr;
unsigned long ErrorCount = 0;
long SelectedOnRoot = NoEventMask;

int OnProtocolError(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  ++ErrorCount;
  return 0;
}

void SelectOnRoot(long mask) {
  // Does not open the connection itself: before that, a request is dropped and not remembered.
  if (mask == SelectedOnRoot || !IsConnected()) return;
  SelectedOnRoot = mask;
  XSelectInput(Connection(), Root(), SelectedOnRoot);
}

[[noreturn]] void LeaveOnLostConnection() {
  std::fprintf(stderr, "%s: lost the connection to the X server\n", ProgramName());
  std::fflush(stderr);
  // exit() would run destructors that talk to the dead connection.
  _exit(1);
}

int OnConnectionLost(Display* display) {
  (void)display;
  // Must not return: Xlib would then call exit() itself.
  LeaveOnLostConnection();
}

}  // namespace

Display* Connection() {
  if (TheDisplay) return TheDisplay;
  TheDisplay = XOpenDisplay(nullptr);
  if (!TheDisplay) {
    const char* name = std::getenv("DISPLAY");
    // X11 is also what a Wayland session falls back to when its compositor
    // did not answer: then the line says both.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* forced = std::getenv("ORVALIE_BACKEND");
    // With x11 forced, nothing fell back, so the Wayland display goes unmentioned.
    const bool fellBack = wayland && *wayland && !(forced && std::strcmp(forced, "x11") == 0);
    std::fprintf(stderr, "%s: cannot open the X display \"%s\"%s%s%s\n", ProgramName(), name ? name : "",
                 fellBack ? ", and no Wayland compositor answers at WAYLAND_DISPLAY \"" : "", fellBack ? wayland : "",
                 fellBack ? "\"" : "");
    std::exit(1);
  }
  XSetErrorHandler(OnProtocolError);
  XSetIOErrorHandler(OnConnectionLost);
  return TheDisplay;
}

bool IsConnected() { return TheDisplay != nullptr; }

unsigned long Root() { return DefaultRootWindow(Connection()); }

int ScreenWidth() {
  Display* display = Connection();
  return DisplayWidth(display, DefaultScreen(display));
}

int ScreenHeight() {
  Display* display = Connection();
  return DisplayHeight(display, DefaultScreen(display));
}

int ConnectionFd() { return ConnectionNumber(Connection()); }

unsigned long InternAtom(const char* name) { return XInternAtom(Connection(), name, False); }

void WantRootEvents(long mask) { SelectOnRoot(SelectedOnRoot | mask); }

// Bits are not counted per part: one dropped here is gone for everyone who wanted it.
void DropRootEvents(long mask) { SelectOnRoot(SelectedOnRoot & ~mask); }

bool WithoutProtocolError(const std::function<void()>& call) {
  const unsigned long before = ErrorCount;
  call();
  // Requests are buffered and their errors arrive later; the round trip makes the server answer
  // them all, so the handler has counted them before the comparison.
  XSync(Connection(), False);
  return ErrorCount == before;
}

}  // namespace fw::x11
