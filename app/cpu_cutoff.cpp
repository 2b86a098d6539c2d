/*
 * Holds the process-wide cut-off, which starts at zero: no limit.
 */
#include "app/cpu_cutoff.h"

std::int32_t ZeroCpuAfterSeconds = 0;
