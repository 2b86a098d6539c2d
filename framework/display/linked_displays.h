// The display backends a build links, in the order they are preferred
// when none was chosen; each backend folder defines its table.
#pragma once

#include <vector>

#include "framework/display/display_backend.h"

namespace fw::display {

const std::vector<const DisplayBackend*>& LinkedDisplays();

}  // namespace fw::display
