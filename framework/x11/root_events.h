// The root window's events, which several parts of the backend want at
// once (its children's stacking, its own size and monitors): X keeps one
// event mask per client and window, so each part adds and drops its own
// bits of it here.
#pragma once

namespace fw::x11 {

void WantRootEvents(long mask);
void DropRootEvents(long mask);

}  // namespace fw::x11
