// Xlib and its extensions, for the backend's own sources. Include it after
// every framework header: Xlib's macros (None, Bool, Status, ...) would
// otherwise rename the framework's names.
#pragma once

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
