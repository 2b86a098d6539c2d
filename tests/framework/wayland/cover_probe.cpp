// The Wayland layers on a real compositor: a surface over every output,
// the primary one green and the others blue, and one line on standard
// output for each thing the tests watch:
//   surface NAME WIDTHxHEIGHT primary|cover layer|toplevel   (each picture)
//   layout LEFT TOP RIGHT BOTTOM      the primary output's logical place
//   message 0xID 0xWPARAM 0xLPARAM    each input or activation message
// SIGTERM ends it with 0; a lost connection with 1 and a line on stderr.
#include <cairo.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

#include "framework/wayland/activation.h"
#include "framework/wayland/connection.h"
#include "framework/wayland/seat_input.h"
#include "framework/wayland/surface_set.h"

namespace {

using namespace fw::wayland;

int SignalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  (void)!write(SignalPipe[1], &byte, 1);
}

void Print(const fw::input_messages::InputMessage& message) {
  std::printf("message 0x%04x 0x%lx 0x%lx\n", message.Message, static_cast<unsigned long>(message.WParamValue),
              static_cast<unsigned long>(static_cast<std::uint32_t>(message.LParamValue)));
  std::fflush(stdout);
}

// One picture per surface, kept until the surface shows another.
std::map<const OutputSurface*, cairo_surface_t*> Pictures;

void Paint(OutputSurface& surface, bool primary) {
  const fw::TSize size = surface.Size();
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.cx, size.cy);
  cairo_t* cr = cairo_create(picture);
  if (primary) {
    cairo_set_source_rgb(cr, 0.0, 0.75, 0.0);
  } else {
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.75);
  }
  cairo_paint(cr);
  cairo_destroy(cr);
  surface.Present(picture, {0, 0, size.cx, size.cy});
  auto& kept = Pictures[&surface];
  if (kept) cairo_surface_destroy(kept);
  kept = picture;
  std::printf("surface %s %dx%d %s %s\n", surface.Over().Name.c_str(), size.cx, size.cy,
              primary ? "primary" : "cover", surface.IsLayer() ? "layer" : "toplevel");
  std::fflush(stdout);
}

}  // namespace

int main() {
  if (pipe(SignalPipe) != 0) return 1;
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);

  Connection connection;
  if (!connection.Open()) {
    std::fprintf(stderr, "cover_probe: no usable Wayland compositor\n");
    return 1;
  }
  Activation activation(Print);
  SurfaceSet surfaces(connection, activation, Print, Paint);
  surfaces.LayoutChanged = [&surfaces] {
    const fw::TRect place = surfaces.PrimaryPlace();
    std::printf("layout %d %d %d %d\n", place.left, place.top, place.right, place.bottom);
    std::fflush(stdout);
  };
  std::unique_ptr<SeatInput> seat;
  if (connection.Bound().Seat) {
    seat = std::make_unique<SeatInput>(
        connection, [&surfaces](wl_surface* surface) { return surfaces.OriginOf(surface); },
        [&surfaces](wl_surface* surface, double x, double y) { return surfaces.ClientPoint(surface, x, y); },
        activation, Print);
  }
  surfaces.Open();

  for (;;) {
    // What it dispatches is printed at once: nothing waits for the poll.
    bool dispatched = false;
    if (!connection.BeginWait(dispatched)) break;
    pollfd waits[2] = {{connection.Fd(), POLLIN, 0}, {SignalPipe[0], POLLIN, 0}};
    const int ready = poll(waits, 2, -1);
    const bool readable = ready > 0 && (waits[0].revents & (POLLIN | POLLHUP | POLLERR));
    if (!connection.EndWait(readable)) break;
    if (seat && !connection.OutputList().Changing()) seat->Settle(surfaces.TakeOutputsChanged());
    surfaces.Settle();
    if (ready > 0 && (waits[1].revents & POLLIN)) {
      for (auto& [surface, picture] : Pictures) cairo_surface_destroy(picture);
      Pictures.clear();
      return 0;
    }
  }
  std::fprintf(stderr, "cover_probe: the connection to the compositor was lost\n");
  return 1;
}
