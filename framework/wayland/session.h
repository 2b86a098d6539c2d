// The Wayland backend's process-wide state: the connection (opened at its
// first use), the surfaces over the outputs while the saver's window is
// shown, input and activation as queued messages to that window.
#pragma once

#include <cairo.h>

#include <memory>
#include <span>

#include "framework/backend_table.h"
#include "framework/linux/display_wait.h"
#include "framework/types.h"
#include "framework/wayland/activation.h"
#include "framework/wayland/connection.h"
#include "framework/wayland/seat_input.h"
#include "framework/wayland/surface_set.h"

namespace fw::wayland {

// Connects to the compositor WAYLAND_DISPLAY names, for the choice of the
// display: false when none answers (the connection is then kept).
bool CompositorAnswers();

// The connection; the first call opens it (WAYLAND_DISPLAY), and one that
// cannot be opened ends the process with a one-line message and status 1,
// as a connection lost later does.
Connection& TheConnection();
bool IsConnected();

// The primary output's size: the desktop the saver window lies over.
TRect DesktopRect();

// Surfaces over every output for the window: its picture on the primary
// one, black on the others; input on any of them goes to it.
void ShowSurfaces(WindowHandle window);
void HideSurfaces();
// The window's picture changed within damage (client coordinates).
void PresentPicture(cairo_surface_t* picture, const TRect& damage);
// A paint of the window (of that client size) drawing clip straight into
// the primary surface's next buffer: its image, or null when the surface
// has no buffer of that size free now (the paint then draws the window's
// picture and presents it); EndSurfacePaint shows what was drawn.
cairo_surface_t* BeginSurfacePaint(const TSize& client, std::span<const TRect> clip);
void EndSurfacePaint(std::span<const TRect> clip);
// Whether the compositor has not yet shown the primary surface's last
// picture: the window is not painted again before it has.
bool PrimaryAwaitsFrame();

// Dispatches what has been read from the compositor, without reading.
void DispatchReceived();
// Sends what is unsent and sleeps until the compositor sends something
// (which is then read and dispatched) or the termination-signal pipe is
// readable, within limit; says which was readable.
window_rules::Readiness WaitForCompositor(const window_rules::WaitLimit& limit);

// The painting part of the backend's table and the cairo GDI's images
// (paint.cpp), and its cursor part (cursor.cpp).
extern const backend::PaintOps PaintOps;
extern const backend::CairoImageOps CairoImageOps;
extern const backend::CursorOps CursorOps;

}  // namespace fw::wayland
