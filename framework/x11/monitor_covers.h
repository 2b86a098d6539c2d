// Black windows over the parts of the screen that the saver's window does
// not cover: the other monitors and what lies between and beside them.
// Override-redirect like the saver's window, they select no input and
// hold no grab: the saver's pointer grab reports what happens over them
// to the saver's window, in its coordinates, so that input on any monitor
// is input to the saver. The server paints them (their background).
#pragma once

#include <vector>

#include "framework/types.h"

namespace fw::x11 {

// Lays covers over places (root coordinates), moving the ones there are,
// and maps them; none for an empty list.
void LayCovers(const std::vector<TRect>& places);
void RemoveCovers();
// The covers' X windows.
const std::vector<unsigned long>& Covers();

}  // namespace fw::x11
