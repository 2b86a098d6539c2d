#include "framework/wayland/session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "framework/linux/display_wait.h"
#include "framework/program.h"
#include "framework/wayland/gnome_display_config.h"
#include "framework/wayland/message_queue.h"
#include "framework/wayland/surface_scale.h"
#include "framework/wayland/toplevel_activation.h"

namespace fw::wayland {
namespace {

struct Session {
  Connection Link;
  WindowHandle Target = nullptr;
  std::unique_ptr<Activation> Active;
  std::unique_ptr<SurfaceSet> Surfaces;
  std::unique_ptr<SeatInput> Seat;
  std::unique_ptr<ToplevelActivation> Raise;  // toplevels only
  bool Raised = false;  // activated once since it asked
  cairo_surface_t* Picture = nullptr;  // the window's, owned by it
  // The window's last paint drew straight into the primary surface's
  // buffer (its picture is then not up to date).
  bool DrawsOnSurface = false;
  OutputSurface* Drawing = nullptr;  // the surface a paint draws on now
  // Pictures of the session's own (the covers' black, the window's picture
  // fitted to a surface), by the surface showing them.
  std::map<const OutputSurface*, cairo_surface_t*> Owned;
};

Session* Current = nullptr;

// _Exit runs no destructors or atexit handlers, so nothing tries to use the broken connection on
// the way out.
[[noreturn]] void Lost(const char* what) {
  std::fprintf(stderr, "%s: %s\n", ProgramName(), what);
  std::fflush(stderr);
  std::_Exit(1);
}

// Messages are queued, not delivered from inside a Wayland callback. Without a target they are
// dropped.
void ToWindow(const input_messages::InputMessage& message) {
  if (Current && Current->Target) QueueInput({Current->Target, message.Message, message.WParamValue, message.LParamValue});
}

void DropOwned(Session& session) {
  for (auto& [surface, picture] : session.Owned) cairo_surface_destroy(picture);
  session.Owned.clear();
}

// How long a toplevel asked to be activated may stay inactive with a
// keyboard on the seat: GNOME Shell's overview, refusing the activation,
// keeps it as a thumbnail that no one sees and that gets no keys.
constexpr auto ActivationWait = std::chrono::seconds(2);

void ExpectActivation(Session& session) {
  if (!session.Raise || session.Raised || !session.Raise->Asked()) return;
  if (session.Active->Active()) {
    session.Raised = true;
    return;
  }
  if (!(session.Link.Bound().SeatCapabilities & WL_SEAT_CAPABILITY_KEYBOARD)) return;
  if (std::chrono::steady_clock::now() - session.Raise->AskedAt() >= ActivationWait) {
    Lost("the compositor does not activate the saver (GNOME's overview?): it would run unseen");
  }
}

// After a batch of events: the pointer's events read against the outputs'
// new places once no output is amid a change (an enter comes before the
// new place of the output under it, sometimes in a later batch), then
// what closed.
void SettleBatch(Session& session) {
  if (!session.Surfaces) return;
  if (session.Seat && !session.Link.OutputList().Changing()) {
    session.Seat->Settle(session.Surfaces->TakeOutputsChanged());
  }
  session.Surfaces->Settle();
  ExpectActivation(session);
}

// Shows picture on surface, owned by the session until the surface shows
// another.
void ShowOwned(Session& session, OutputSurface& surface, cairo_surface_t* picture) {
  const TSize size = surface.Size();
  surface.Present(picture, {0, 0, size.cx, size.cy});
  auto& kept = session.Owned[&surface];
  if (kept) cairo_surface_destroy(kept);
  kept = picture;
}

// A black picture of the surface's size with what there is of the window's
// picture at its top left.
cairo_surface_t* Fitted(OutputSurface& surface, cairo_surface_t* picture) {
  const TSize size = surface.Size();
  cairo_surface_t* fitted = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.cx, size.cy);
  cairo_t* cr = cairo_create(fitted);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  if (picture) {
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  return fitted;
}

bool FitsSurface(cairo_surface_t* picture, const OutputSurface& surface) {
  return picture &&
         surface.Size() == TSize{cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture)};
}

// The primary surface shows the window's picture; one of another size (the
// window not yet told of a new size) is shown fitted, so that the surface
// is shown at its configured size whatever happens: a toplevel with no
// buffer is never mapped, and the saver would hold the session unseen.
void ShowWindowPicture(Session& session, OutputSurface& surface, const TRect& damage) {
  if (FitsSurface(session.Picture, surface)) {
    surface.Present(session.Picture, damage);
  } else {
    ShowOwned(session, surface, Fitted(surface, session.Picture));
  }
}

// A surface shows something at its configured size at once: the window's
// picture on the primary one (unless its last picture still fits: the
// window repaints it all anyway), black on the others.
void Paint(OutputSurface& surface, bool primary) {
  Session& session = *Current;
  if (primary) {
    const TSize size = surface.Size();
    // What the window drew on the surface still fits it (a new scale of
    // the same device size): shown again at once, at the new scale.
    if (!session.DrawsOnSurface || !surface.ShowsPicture() || !surface.ShowAgain()) {
      ShowWindowPicture(session, surface, {0, 0, size.cx, size.cy});
    }
    // Once it has a picture: a toplevel is mapped by its first buffer.
    if (session.Raise && !surface.IsLayer()) session.Raise->Ask(surface.Surface());
    // The window's WM_SIZE and paint bring a picture of a new size.
    NoteDesktopChanged();
    return;
  }
  if (!surface.ShowBlack()) {
    ShowOwned(session, surface, Fitted(surface, nullptr));
    return;
  }
  if (auto kept = session.Owned.find(&surface); kept != session.Owned.end()) {
    cairo_surface_destroy(kept->second);
    session.Owned.erase(kept);
  }
}

}  // namespace

// The desktop's own primary, where it tells one, before the first layout.
void Connected(Session& session) { NameGnomePrimary(session.Link.OutputList()); }

Connection& TheConnection() {
  if (!Current) {
    Current = new Session;
    if (!Current->Link.Open()) Lost("no Wayland compositor with a layer shell or xdg-shell answers");
    Connected(*Current);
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
  Connected(*Current);
  return true;
}

TRect DesktopRect() {
  Connection& link = TheConnection();
  if (Current->Surfaces) {
    const TSize size = Current->Surfaces->PrimaryDeviceSize();
    return {0, 0, size.cx, size.cy};
  }
  const Output* primary = link.OutputList().Primary();
  if (!primary) return {0, 0, 0, 0};
  const TSize size = EstimatedDeviceSize(
      {static_cast<std::int32_t>(primary->Place.Width()), static_cast<std::int32_t>(primary->Place.Height())},
      primary->ModeSize);
  return {0, 0, size.cx, size.cy};
}

void ShowSurfaces(WindowHandle window) {
  Connection& link = TheConnection();
  Session& session = *Current;
  session.Target = window;
  session.Active = std::make_unique<Activation>(ToWindow);
  if (!link.Bound().LayerShell) {
    session.Raise = std::make_unique<ToplevelActivation>(link.Bound().XdgActivation, link.Bound().Seat);
  }
  session.Surfaces = std::make_unique<SurfaceSet>(link, *session.Active, ToWindow, Paint);
  session.Surfaces->LayoutChanged = [] { NoteDesktopChanged(); };
  if (link.Bound().Seat) {
    session.Seat = std::make_unique<SeatInput>(
        link, [](wl_surface* surface) { return Current->Surfaces->OriginOf(surface); },
        [](wl_surface* surface, double x, double y) { return Current->Surfaces->ClientPoint(surface, x, y); },
        *session.Active, ToWindow);
  }
  session.Surfaces->Open();
  if (!link.Roundtrip()) Lost("the connection to the Wayland compositor was lost");
}

void HideSurfaces() {
  if (!Current) return;
  Session& session = *Current;
  session.Seat.reset();
  session.Surfaces.reset();
  session.Raise.reset();
  session.Raised = false;
  DropOwned(session);
  session.Active.reset();
  session.Target = nullptr;
  session.Picture = nullptr;
  session.DrawsOnSurface = false;
  session.Drawing = nullptr;
  wl_display_flush(session.Link.Display());
}

cairo_surface_t* BeginSurfacePaint(const TSize& client, std::span<const TRect> clip) {
  if (!Current || !Current->Surfaces) return nullptr;
  OutputSurface* primary = Current->Surfaces->PrimarySurface();
  if (!primary || !primary->IsConfigured() || primary->Size() != client) return nullptr;
  cairo_surface_t* image = primary->BeginDrawing(clip);
  if (image) Current->Drawing = primary;
  return image;
}

void EndSurfacePaint(std::span<const TRect> clip) {
  if (!Current) return;
  OutputSurface* drawing = std::exchange(Current->Drawing, nullptr);
  // The surface may have gone with its output during the paint.
  if (!drawing || !Current->Surfaces || drawing != Current->Surfaces->PrimarySurface()) return;
  drawing->EndDrawing(clip);
  Current->DrawsOnSurface = true;
  Current->Picture = nullptr;  // the window lets its picture go
  // And the surface what it showed before the window had its size.
  if (auto kept = Current->Owned.find(drawing); kept != Current->Owned.end()) {
    cairo_surface_destroy(kept->second);
    Current->Owned.erase(kept);
  }
  wl_display_flush(Current->Link.Display());
}

bool PrimaryAwaitsFrame() {
  if (!Current || !Current->Surfaces) return false;
  const OutputSurface* primary = Current->Surfaces->PrimarySurface();
  return primary && primary->AwaitsFrame();
}

void PresentPicture(cairo_surface_t* picture, const TRect& damage) {
  if (!Current || !Current->Surfaces) return;
  Current->Picture = picture;
  Current->DrawsOnSurface = false;
  if (OutputSurface* primary = Current->Surfaces->PrimarySurface()) {
    if (primary->IsConfigured()) ShowWindowPicture(*Current, *primary, damage);
  }
  wl_display_flush(Current->Link.Display());
}

void DispatchReceived() {
  if (!Current) return;
  if (!Current->Link.DispatchReceived()) Lost("the connection to the Wayland compositor was lost");
  SettleBatch(*Current);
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
  SettleBatch(*Current);
  // Events dispatched before the wait count as what the display gave.
  return {ready.Display || dispatched, ready.Signal};
}

}  // namespace fw::wayland
