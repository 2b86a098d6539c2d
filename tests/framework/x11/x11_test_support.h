// Helpers for the tests of the x11 backend on a real X server: a second
// client that watches and drives the server (XTest, XFixes, XGetImage,
// focus), the scripted application (tests/support/scripted_app.h), and
// the X window of a framework window.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/types.h"
#include "tests/support/scripted_app.h"

struct _XDisplay;
typedef struct _XDisplay Display;

namespace x11test {

// The X window behind a live framework window (0 for none).
unsigned long XidOf(fw::WindowHandle window);

// Another client of the same server, on its own connection, as a user's
// input devices, the window manager's neighbours or a screenshot tool
// would be. Every call waits until the server has done it (XSync).
class TWatcher {
 public:
  TWatcher();
  ~TWatcher();
  TWatcher(const TWatcher&) = delete;
  TWatcher& operator=(const TWatcher&) = delete;

  Display* Connection() const { return TheDisplay; }
  unsigned long Root() const;
  int ScreenWidth() const;
  int ScreenHeight() const;
  void Sync() const;

  // Input through XTest; keys by keysym. Whatever is pressed and not yet
  // released is released by the destructor, so that no test leaves a held
  // key or button to the next.
  void MovePointer(int x, int y);
  void PressButton(unsigned button);
  void ReleaseButton(unsigned button);
  void PressKey(unsigned long keysym);
  void ReleaseKey(unsigned long keysym);

  // A managed (window-manager framed) top-level window of this client,
  // filled with one colour, mapped and viewable on return.
  unsigned long MakeManagedWindow(int x, int y, int width, int height, unsigned long pixel);
  // An override-redirect window, mapped on return.
  unsigned long MakeOverrideWindow(int x, int y, int width, int height, unsigned long pixel);
  // The root's child that holds window (its window-manager frame, or the
  // window itself), and its place in the stacking order (0: bottom).
  unsigned long TopLevelOf(unsigned long window) const;
  int StackingIndex(unsigned long topLevel) const;

  // The pointer as the server shows it now: true when every pixel of the
  // cursor image is fully transparent.
  bool CursorInvisible() const;
  // Grabs the pointer for this client's root (and lets go at once); true
  // when no other client holds it.
  bool CanGrabPointer() const;
  // Holds the pointer for this client, as an open menu does, until
  // LetGoOfPointer (or the destructor).
  void HoldPointer();
  void LetGoOfPointer();
  // Pixels of the screen, 0x00RRGGBB, row after row.
  std::vector<std::uint32_t> ScreenPixels(int x, int y, int width, int height) const;

 private:
  Display* TheDisplay = nullptr;
  std::vector<unsigned> HeldButtons;
  std::vector<unsigned long> HeldKeys;
  std::vector<unsigned long> OwnWindows;
  bool HoldsPointer = false;
};

using fwtest::TScriptedApp;

// Handles whatever waits in the queue and drops a pending quit (an
// application's destructor posts one when it destroys its main window),
// so that one test's leftovers do not reach the next.
void DrainQueue();

// Handles messages as the loop does (with its short wait when the queue
// is empty) until done() holds or the time is up; returns done().
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// A fixture that drains the queue once the test's windows are gone.
class BackendTest : public ::testing::Test {
 protected:
  void TearDown() override { DrainQueue(); }
};

// Settings the tests leave alone: XDG_CONFIG_HOME points at a fresh empty
// folder for the life of the object.
class TScratchSettings {
 public:
  TScratchSettings();
  ~TScratchSettings();

 private:
  std::string Folder;
  std::string Saved;
  bool HadSaved = false;
};

}  // namespace x11test
