#include "framework/wayland/session.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "framework/linux/display_wait.h"
#include "framework/program.h"
#include "framework/wayland/message_queue.h"

namespace fw::wayland {
namespace {

struct Session {
  Connection Link;
  WindowHandle Target = nullptr;
  std::unique_ptr<Activation> Active;
  std::unique_ptr<SurfaceSet> Surfaces;
  std::unique_ptr<SeatInput> Seat;
  cairo_surface_t* Picture = nullptr;  // the window's, owned by it
  std::map<const OutputSurface*, cairo_surface_t*> Black;
};

Session* Current = nullptr;

[[noreturn]] void Lost(const char* what) {
  std::fprintf(stderr, "%s: %s\n", ProgramName(), what);
  std::fflush(stderr);
  std::_Exit(1);
}

void ToWindow(const input_messages::InputMessage& message) {
  if (Current && Current->Target) QueueInput({Current->Target, message.Message, message.WParamValue, message.LParamValue});
}

void DropBlack(Session& session) {
  for (auto& [surface, picture] : session.Black) cairo_surface_destroy(picture);
  session.Black.clear();
}

void Paint(OutputSurface& surface, bool primary) {
  Session& session = *Current;
  const TSize size = surface.Size();
  if (primary) {
    if (session.Picture && cairo_image_surface_get_width(session.Picture) == size.cx &&
        cairo_image_surface_get_height(session.Picture) == size.cy) {
      surface.Present(session.Picture, {0, 0, size.cx, size.cy});
    }
    // Otherwise the window's WM_SIZE and paint bring a picture of the size.
    NoteDesktopChanged();
    return;
  }
  cairo_surface_t* black = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.cx, size.cy);
  cairo_t* cr = cairo_create(black);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  surface.Present(black, {0, 0, size.cx, size.cy});
  auto& kept = session.Black[&surface];
  if (kept) cairo_surface_destroy(kept);
  kept = black;
}

}  // namespace

Connection& TheConnection() {
  if (!Current) {
    Current = new Session;
    if (!Current->Link.Open()) Lost("no Wayland compositor with a layer shell or xdg-shell answers");
  }
  return Current->Link;
}

bool IsConnected() { return Current != nullptr; }

bool CompositorAnswers() {
  if (Current) return true;
  auto* session = new Session;
  if (!session->Link.Open()) {
    delete session;
    return false;
  }
  Current = session;
  return true;
}

TRect DesktopRect() {
  const Output* primary = TheConnection().OutputList().Primary();
  if (!primary) return {0, 0, 0, 0};
  return {0, 0, static_cast<std::int32_t>(primary->Place.Width()), static_cast<std::int32_t>(primary->Place.Height())};
}

void ShowSurfaces(WindowHandle window) {
  Connection& link = TheConnection();
  Session& session = *Current;
  session.Target = window;
  session.Active = std::make_unique<Activation>(ToWindow);
  session.Surfaces = std::make_unique<SurfaceSet>(link, *session.Active, ToWindow, Paint);
  session.Surfaces->LayoutChanged = [] { NoteDesktopChanged(); };
  if (link.Bound().Seat) {
    session.Seat = std::make_unique<SeatInput>(
        link, [](wl_surface* surface) { return Current->Surfaces->OriginOf(surface); }, *session.Active, ToWindow);
  }
  session.Surfaces->Open();
  if (!link.Roundtrip()) Lost("the connection to the Wayland compositor was lost");
}

void HideSurfaces() {
  if (!Current) return;
  Session& session = *Current;
  session.Seat.reset();
  session.Surfaces.reset();
  DropBlack(session);
  session.Active.reset();
  session.Target = nullptr;
  session.Picture = nullptr;
  wl_display_flush(session.Link.Display());
}

void PresentPicture(cairo_surface_t* picture, const TRect& damage) {
  if (!Current || !Current->Surfaces) return;
  Current->Picture = picture;
  if (OutputSurface* primary = Current->Surfaces->PrimarySurface()) {
    if (primary->IsConfigured() && primary->Size() == TSize{cairo_image_surface_get_width(picture),
                                                            cairo_image_surface_get_height(picture)}) {
      primary->Present(picture, damage);
    }
  }
  wl_display_flush(Current->Link.Display());
}

void DispatchReceived() {
  if (!Current) return;
  if (!Current->Link.DispatchReceived()) Lost("the connection to the Wayland compositor was lost");
  if (Current->Surfaces) Current->Surfaces->Settle();
}

window_rules::Readiness WaitForCompositor(const window_rules::WaitLimit& limit) {
  if (!Current) return linux_saver::WaitOnDisplay(-1, limit);
  Connection& link = Current->Link;
  bool dispatched = false;
  if (!link.BeginWait(dispatched)) Lost("the connection to the Wayland compositor was lost");
  // What was dispatched may have queued input: look, but do not sleep.
  const window_rules::Readiness ready =
      linux_saver::WaitOnDisplay(link.Fd(), dispatched ? window_rules::WaitLimit::ForMilliseconds(0) : limit);
  if (!link.EndWait(ready.Display)) Lost("the connection to the Wayland compositor was lost");
  if (Current->Surfaces) Current->Surfaces->Settle();
  // Events dispatched before the wait count as what the display gave.
  return {ready.Display || dispatched, ready.Signal};
}

}  // namespace fw::wayland
