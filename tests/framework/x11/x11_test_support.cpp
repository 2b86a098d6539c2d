/*
 * Drives and observes the X server as a second client, over a connection of its own, so tests see
 * what the server holds rather than what the saver believes. Calls that inject input or change a
 * grab end in a round trip, so the server has handled the request when they return. Held buttons,
 * held keys and made windows are recorded for the destructor to undo. The queue helpers instead
 * run the backend's own queue on the calling thread, and the scratch settings redirect the
 * configuration folder through the process environment.
 */
#include "tests/framework/x11/x11_test_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/x11/message_queue.h"
#include "framework/x11/window_registry.h"
#include "framework/x11/xlib.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

namespace x11test {

// Gives 0 when the handle has no live record.
unsigned long XidOf(fw::WindowHandle window) {
  const fw::x11::WindowRecord* record = fw::x11::FindLiveRecord(window);
  return record ? record->Xid : 0;
}

TWatcher::TWatcher() : TheDisplay(XOpenDisplay(nullptr)) {
  if (!TheDisplay) throw std::runtime_error("the watching client cannot open the X display");
}

// Input faked through XTest stays pressed after its client disconnects, so leftover buttons and
// keys are released here or the next test would start with them down. A pointer grab needs no such
// step: the server ends it when the connection closes.
TWatcher::~TWatcher() {
  for (unsigned button : HeldButtons) XTestFakeButtonEvent(TheDisplay, button, False, CurrentTime);
  for (unsigned long keysym : HeldKeys) {
    XTestFakeKeyEvent(TheDisplay, XKeysymToKeycode(TheDisplay, keysym), False, CurrentTime);
  }
  for (unsigned long window : OwnWindows) XDestroyWindow(TheDisplay, window);
  XSync(TheDisplay, False);
  XCloseDisplay(TheDisplay);
}

unsigned long TWatcher::Root() const { return DefaultRootWindow(TheDisplay); }
int TWatcher::ScreenWidth() const { return DisplayWidth(TheDisplay, DefaultScreen(TheDisplay)); }
int TWatcher::ScreenHeight() const { return DisplayHeight(TheDisplay, DefaultScreen(TheDisplay)); }
void TWatcher::Sync() const { XSync(TheDisplay, False); }

void TWatcher::MovePointer(int x, int y) {
  XTestFakeMotionEvent(TheDisplay, DefaultScreen(TheDisplay), x, y, CurrentTime);
  Sync();
}

void TWatcher::PressButton(unsigned button) {
  XTestFakeButtonEvent(TheDisplay, button, True, CurrentTime);
  HeldButtons.push_back(button);
  Sync();
}

void TWatcher::ReleaseButton(unsigned button) {
  XTestFakeButtonEvent(TheDisplay, button, False, CurrentTime);
  // Removes all entries for the button, even after repeated presses, so the destructor does not
  // release it again.
  HeldButtons.erase(std::remove(HeldButtons.begin(), HeldButtons.end(), button), HeldButtons.end());
  Sync();
}

void TWatcher::PressKey(unsigned long keysym) {
  // The keysym just selects a physical key. No modifier is pressed with it, so XK_A and XK_a give
  // the same key.
  XTestFakeKeyEvent(TheDisplay, XKeysymToKeycode(TheDisplay, keysym), True, CurrentTime);
  HeldKeys.push_back(keysym);
  Sync();
}

void TWatcher::ReleaseKey(unsigned long keysym) {
  XTestFakeKeyEvent(TheDisplay, XKeysymToKeycode(TheDisplay, keysym), False, CurrentTime);
  HeldKeys.erase(std::remove(HeldKeys.begin(), HeldKeys.end(), keysym), HeldKeys.end());
  Sync();
}

namespace {

// Waits until the server shows the window, for at most a few seconds
// (the window manager maps a managed window once it has framed it).
void AwaitViewable(Display* display, ::Window window) {
  // 500 tries with 10 ms between them make about five seconds before giving up.
  for (int attempt = 0; attempt < 500; ++attempt) {
    XWindowAttributes attributes{};
    XSync(display, False);
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) return;
    usleep(10000);
  }
  throw std::runtime_error("a window of the watching client did not become viewable");
}

::Window MakeWindow(Display* display, int x, int y, int width, int height, unsigned long pixel, bool overrideRedirect) {
  XSetWindowAttributes attributes{};
  attributes.background_pixel = pixel;
  // Set at creation, before mapping, because a window manager decides at the map request whether
  // to manage the window.
  attributes.override_redirect = overrideRedirect ? True : False;
  const ::Window window =
      XCreateWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                    static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWBackPixel | CWOverrideRedirect, &attributes);
  XStoreName(display, window, "x11 backend test: another client");
  XMapRaised(display, window);
  AwaitViewable(display, window);
  return window;
}

}  // namespace

unsigned long TWatcher::MakeManagedWindow(int x, int y, int width, int height, unsigned long pixel) {
  const ::Window window = MakeWindow(TheDisplay, x, y, width, height, pixel, false);
  OwnWindows.push_back(window);
  return window;
}

unsigned long TWatcher::MakeOverrideWindow(int x, int y, int width, int height, unsigned long pixel) {
  const ::Window window = MakeWindow(TheDisplay, x, y, width, height, pixel, true);
  OwnWindows.push_back(window);
  return window;
}

// Climbs from the window to the ancestor whose parent is the root. For a client window inside a
// window manager's frame, the first pass finds the frame as parent and the second returns the
// frame; a direct child of the root returns itself. A failed query gives 0.
unsigned long TWatcher::TopLevelOf(unsigned long window) const {
  ::Window current = window;
  for (;;) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(TheDisplay, current, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root) return current;
    current = parent;
  }
}

// XQueryTree lists children from bottom to top, so a larger index means nearer the viewer. A
// window that is not a direct child of the root gives -1, which is why callers pass the result of
// TopLevelOf.
int TWatcher::StackingIndex(unsigned long topLevel) const {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(TheDisplay, Root(), &root, &parent, &children, &count)) return -1;
  int index = -1;
  for (unsigned i = 0; i < count; ++i) {
    if (children[i] == topLevel) index = static_cast<int>(i);
  }
  if (children) XFree(children);
  return index;
}

bool TWatcher::CursorInvisible() const {
  XFixesCursorImage* image = XFixesGetCursorImage(TheDisplay);
  if (!image) throw std::runtime_error("XFixes gives no cursor image");
  bool invisible = true;
  for (unsigned i = 0; i < static_cast<unsigned>(image->width) * image->height; ++i) {
    // Cursor pixels are ARGB: 0xFF000000 is opaque black and counts as visible, while 0x00000000
    // is transparent. One pixel with non-zero alpha is enough.
    if ((image->pixels[i] >> 24) & 0xFF) invisible = false;  // alpha
  }
  XFree(image);
  return invisible;
}

void TWatcher::HoldPointer() {
  HoldsPointer = XGrabPointer(TheDisplay, Root(), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                              CurrentTime) == GrabSuccess;
  Sync();
  if (!HoldsPointer) throw std::runtime_error("the watcher could not hold the pointer");
}

void TWatcher::LetGoOfPointer() {
  if (!HoldsPointer) return;
  HoldsPointer = false;
  XUngrabPointer(TheDisplay, CurrentTime);
  Sync();
}

// Probes by grabbing and at once letting go; the ungrab does nothing if another client holds the
// pointer. Ask a watcher that is not holding it itself: its own second grab would succeed and the
// ungrab would end its hold.
bool TWatcher::CanGrabPointer() const {
  const int result = XGrabPointer(TheDisplay, Root(), False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                                  None, CurrentTime);
  XUngrabPointer(TheDisplay, CurrentTime);
  Sync();
  return result == GrabSuccess;
}

// Reads the root, so the result shows the windows as they overlap on screen. Pixels are stored row
// by row: with width 200, column 5 of row 2 is at index 405. The area must lie within the screen.
std::vector<std::uint32_t> TWatcher::ScreenPixels(int x, int y, int width, int height) const {
  XImage* image = XGetImage(TheDisplay, Root(), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("XGetImage failed");
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Drops the bits above the 24 colour bits so that callers can compare with plain 0xRRGGBB
      // values.
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return pixels;
}

void DrainQueue() {
  const int wait = fw::x11::EmptyPeekWait();
  // With no wait, the first empty peek ends the loop at once instead of sleeping; the caller's
  // wait is put back afterwards.
  fw::x11::SetEmptyPeekWait(0);
  fw::TQueuedMessage msg;
  while (fw::backend::PeekAndRemove(msg)) {
    // A quit message is taken off the queue and dropped, here and in PumpUntil.
    if (msg.Message != fw::Wm::Quit) fw::backend::Dispatch(msg);
  }
  fw::x11::SetEmptyPeekWait(wait);
}

// The deadline is checked between peeks, so a long empty-peek wait can overrun the limit.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    fw::TQueuedMessage msg;
    if (fw::backend::PeekAndRemove(msg) && msg.Message != fw::Wm::Quit) fw::backend::Dispatch(msg);
  }
  // Asked again because the last dispatch may have met the condition just as the time ran out.
  return done();
}

TScratchSettings::TScratchSettings() {
  // A writable array, since mkdtemp replaces the X characters in place.
  char folder[] = "/tmp/orvalie-x11-test-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("cannot make a scratch settings folder");
  Folder = folder;
  if (const char* saved = std::getenv("XDG_CONFIG_HOME")) {
    // Copied before setenv, which may invalidate the pointer from getenv. HadSaved keeps a
    // variable that was set but empty apart from one that was unset.
    Saved = saved;
    HadSaved = true;
  }
  setenv("XDG_CONFIG_HOME", Folder.c_str(), 1);
}

TScratchSettings::~TScratchSettings() {
  if (HadSaved) {
    setenv("XDG_CONFIG_HOME", Saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  // The error_code overload reports failure without throwing, as a destructor needs.
  std::error_code ignored;
  std::filesystem::remove_all(Folder, ignored);
}

}  // namespace x11test
