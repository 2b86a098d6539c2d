// How many device pixels a surface covers: its logical size (what the
// compositor configures) times the scale it is drawn at, a whole one
// (wl_surface.set_buffer_scale, the output's wl_output.scale) or a
// fractional one (wp_fractional_scale_v1, shown through wp_viewporter).
// Scales are in 120ths, as the fractional-scale protocol sends them.
#pragma once

#include <cstdint>

#include "framework/types.h"

namespace fw::wayland {

inline constexpr std::uint32_t ScaleDenominator = 120;

// A whole scale (wl_output.scale) in 120ths; at least 1.
std::uint32_t WholeScale(std::int32_t factor);

// The buffer size for a logical size at a scale in 120ths, rounded half
// away from zero as the fractional-scale protocol asks; at least 1 by 1.
// A scale of 0 is none.
TSize DeviceSize(TSize logical, std::uint32_t scale);

// A surface-local point (logical, fractional) in device pixels.
TPoint DevicePoint(double x, double y, std::uint32_t scale);

// The scale at which a surface of that logical size covering an output
// of that mode (its device pixels) shows them one for one, where the
// compositor scales by a fraction and says only a whole scale
// (wl_output.scale rounds up: sway at 1.5 says 2): the mode over the
// logical size; whole where that holds already, where no mode is known,
// or where the surface does not cover the whole mode at one scale.
std::uint32_t CoveringScale(TSize logical, TSize mode, std::uint32_t whole);

// The output's device size before any configure says: its current mode,
// turned to the orientation of its logical place (a rotated output's mode
// is the panel's); the place itself when no mode is known.
TSize EstimatedDeviceSize(TSize logical, TSize mode);

}  // namespace fw::wayland
