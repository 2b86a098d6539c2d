// The saver's hold on input: keyboard and pointer grabbed for its
// full-screen window, and the pointer shown or hidden as the ShowCursor
// count says.
#pragma once

#include "framework/backend_table.h"
#include "framework/x11/window_registry.h"

namespace fw::x11 {

// Grabs keyboard and pointer for a shown full-screen window and gives it
// the input focus. Another client's grab (an open menu) may hold them for
// a moment: the grab is tried again for up to a second, and then once a
// frame while the saver runs (RetakeInput).
void TakeInput(WindowRecord& record);
// Tries once more for what another client held when the input was taken
// (one round trip, only while something is missing).
void RetakeInput(WindowRecord& record);
// Gives both grabs back (the window's destruction, the process's end).
void GiveBackInput(WindowRecord& record);

// ShowCursor's count: below 0 the pointer is invisible over every window
// of the saver, and during its grabs over the whole screen.
int ChangeCursorCount(bool show);
// Puts the cursor the count asks for on one window, or on a black cover.
void ApplyCursor(const WindowRecord& record);
void ApplyCoverCursor(unsigned long cover);

// The cursor part of the backend's table.
extern const backend::CursorOps CursorOps;

}  // namespace fw::x11
