// The cairo GDI as the GDI part of a backend's table (backend_table.h),
// for the backends that draw with it; such a backend gives it its images
// through the table's CairoImageOps.
#pragma once

#include "framework/backend_table.h"

namespace fw::cairo_gdi {

extern const backend::GdiOps GdiOps;

}  // namespace fw::cairo_gdi
