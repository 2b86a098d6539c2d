// The profile part of the tables of the backends of POSIX systems
// (headless, x11, wayland): WIN.INI's texts in a per-user file of its
// format (profile_path.h says which).
#pragma once

#include "framework/backend_table.h"

namespace fw::posix {

extern const backend::ProfileOps ProfileOps;

}  // namespace fw::posix
