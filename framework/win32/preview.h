// Internal to the Win32 backend: preview mode. Windows' Screen Saver
// Settings start the saver as "/p N" (also "/p:N", "/P N") to draw it in
// the window N, the small monitor picture. When N names a live window the
// saver's window becomes a child of N filling its client area: the
// program is given N's client rectangle where it is otherwise given the
// desktop's, the pointer and the input stay the host's, and the saver
// ends when its window is destroyed with N. Any other command line, and
// an N that names no window, leaves the process as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/types.h"
#include "framework/win32/win32_api.h"

namespace fw::win32 {

// N of "/p N", "/p:N", "/P N" or "/P:N" (N decimal, blanks after it
// allowed), or nothing for any other text, for N = 0 and for an N too
// large for a handle.
std::optional<std::uintptr_t> PreviewHandleNamed(const std::string& commandLineText);

// Enters preview mode when the command line names a live window; called
// once, as the process starts.
void ChoosePreviewMode(const std::string& commandLineText);

bool InPreviewMode();
// The host's window N, or null outside preview mode.
HWND PreviewHost();

// The window the program takes for the desktop: N in preview mode.
HWND DesktopOrPreviewHost();
// N's client rectangle at the origin, which is where a child filling it
// lies; false unless window is the preview's host.
bool PreviewHostRectangle(HWND window, TRect& rect);

// Where a window is being created: its parent and styles.
struct TWindowPlace {
  HWND Parent;
  DWORD Style;
};
// The saver's top-level popup, in preview mode, becomes a child of N; true when the place was changed. Only the first such window is taken.
bool TakePreviewPlace(TWindowPlace& place);
// The window made in the preview's place; forgotten when it is destroyed.
void NotePreviewWindow(HWND window);
void ForgetPreviewWindow(HWND window);

// Input the preview leaves to its host: pointer, keys and activation
// messages that reach the preview's window go to default processing
// instead of the program's handlers, which would close the saver.
bool IsInputKeptFromPreview(HWND window, UINT message);

// The cursor's display count in preview mode, where the pointer is the
// host's and ShowCursor is not called.
int CountPreviewCursor(bool show);

}  // namespace fw::win32
