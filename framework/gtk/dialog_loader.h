// The settings-dialog module's loader as the dialog part of the Linux
// display backends' tables: a dialog that could not be shown (no display
// for GTK, no dialog module) makes the Linux savers' "-c" end with status
// 1, as the manual says.
#pragma once

#include "framework/backend_table.h"

namespace fw::gtk {

extern const backend::DialogOps DialogOps;

}  // namespace fw::gtk
