// Whether a dialog could not be shown (no display for GTK, no dialog
// module): "orvalie -c" then ends with status 1, as the manual says, while
// the program, as on Windows, returns 0 however its dialog went.
#pragma once

namespace fw::x11 {

bool ADialogFailedToShow();

}  // namespace fw::x11
