// What the suites that run on every build need of the platform beneath
// them, with one implementation per backend: the headless platform's
// controls, or the real Windows API (under Wine).
#pragma once

#include <string>
#include <vector>

#include "framework/types.h"

namespace testbed {

// A fresh platform for a test whose windows will be width x height.
// Headless: reset, with a desktop (and screen image) of that size. Windows:
// the thread's queue drained; the desktop is the display's, and windows
// are placed afterwards with PlaceWindow.
void FreshPlatform(int width = 1024, int height = 768);

// Headless: the desktop (and screen image) becomes width x height, for
// windows created afterwards. Windows: nothing; see PlaceWindow.
void PrepareDesktop(int width, int height);

// Lays a created top-level window over (0, 0) to (width, height), without
// activating it, as the saver's set-up lays it over the desktop. Headless,
// where the desktop already has that size, it is left where set-up put it.
void PlaceWindow(fw::WindowHandle window, int width, int height);

// The settings come from a profile of the test's own, named after it.
// Headless: a scratch file. Windows: the system's WIN.INI, which lives in
// the build's scratch Wine prefix, with the saver's section removed before
// and after the test and the file's text put back as it was.
void UseScratchProfile(const std::string& testName);
void RemoveScratchProfile();
// Replaces the whole profile's text, as a hand edit would.
void WriteProfileFile(const std::string& content);

// What a shown window shows in its client rectangle (0, 0) to (width,
// height), row by row (Windows: GetDIBits of a copy of the window's
// context).
std::vector<fw::ColorRef> WindowPixels(fw::WindowHandle window, int width, int height);

// What a shown window shows at a client point, read back from the screen
// (headless: the screen image; Windows: GetPixel on the window's context).
fw::ColorRef WindowPixel(fw::WindowHandle window, int x, int y);
// Paints the whole window in one colour, past the program's own paints.
void FillWindow(fw::WindowHandle window, fw::ColorRef color);

// The screen itself, from its top left corner (headless: the screen
// image; Windows: the screen's device context).
fw::ColorRef ScreenPixel(int x, int y);
void FillScreen(fw::ColorRef color);

// The drawing objects a test makes must be gone when it ends. Headless:
// the platform counts them and reports misuse, which fails the test rather
// than aborting the run. Windows keeps no such account.
void StartGdiAccount();
void ExpectGdiAccountSettled();

}  // namespace testbed
