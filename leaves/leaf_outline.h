// The leaf outline, mirror-symmetric about x = 0, y growing downward;
// points 21 to 24 are the stalk. Joined in this order, the last back to
// the first. The saver draws every leaf from it and tools/make_icon draws
// the program's icon from it.
#pragma once

#include <array>

#include "framework/types.h"

inline constexpr std::array<fw::TPoint, 25> LeafOutline = {{
    {70, -72},  {50, -55},  {135, -45},  {100, -15}, {150, 25},  {90, 28},   {90, 58},
    {30, 20},   {50, 110},  {25, 85},    {0, 140},   {-25, 85},  {-50, 110}, {-30, 20},
    {-90, 58},  {-90, 28},  {-150, 25},  {-100, -15}, {-135, -45}, {-50, -55}, {-70, -72},
    {3, -72},   {3, -91},   {-3, -91},   {-3, -72},
}};
