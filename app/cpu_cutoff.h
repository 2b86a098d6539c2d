// The processor cut-off, one value for the whole process.
#pragma once

#include <cstdint>

// Seconds of animation after which no more frames are drawn; 0: never.
// Set by the leaf window when it reads the settings, read by the idle hook.
extern std::int32_t ZeroCpuAfterSeconds;
