// The clock part of the Linux display backends' tables: the monotonic
// tick clock, the idle hook's wake-up hint that the displays' waits take
// (display_wait.h), and idle priority.
#pragma once

#include "framework/backend_table.h"

namespace fw::linux_saver {

extern const backend::ClockOps ClockOps;

}  // namespace fw::linux_saver
