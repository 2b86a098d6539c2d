// Whether a dialog could not be shown (no display for GTK, no dialog
// module): the Linux savers' "-c" then ends with status 1, as the manual
// says.
#pragma once

namespace fw::gtk {

bool ADialogFailedToShow();

}  // namespace fw::gtk
