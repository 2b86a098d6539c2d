/*
 * Creates a surface for each output and keeps track of which output is primary and where it lies.
 * The output callbacks that Open installs add, rescale or remove surfaces and then run Relayout,
 * the one place that updates the primary, repaints surfaces whose role changed and calls
 * LayoutChanged. Events from the surfaces go to the painter, the sink or the activation. A surface
 * that reports itself closed stays in the list until Settle erases it.
 */
#include "framework/wayland/surface_set.h"

#include <algorithm>
#include <utility>

#include "framework/constants.h"
#include "framework/wayland/surface_scale.h"

namespace fw::wayland {

SurfaceSet::SurfaceSet(Connection& connection, Activation& activation, MessageSink sink, Painter paint)
    : connection_(connection), activation_(activation), sink_(std::move(sink)), paint_(std::move(paint)) {}

// The callbacks capture this, so they are cleared before the set goes.
SurfaceSet::~SurfaceSet() {
  Outputs& outputs = connection_.OutputList();
  outputs.Appeared = nullptr;
  outputs.Moved = nullptr;
  outputs.Gone = nullptr;
  outputs.PrimaryNamed = nullptr;
}

void SurfaceSet::Open() {
  Outputs& outputs = connection_.OutputList();
  outputs.Appeared = [this](const Output& output) {
    Add(output);
    Relayout();
  };
  outputs.Moved = [this](const Output& output) { Changed(output); };
  outputs.Gone = [this](const Output& output) {
    Remove(output);
    Relayout();
  };
  outputs.PrimaryNamed = [this] { Relayout(); };
  for (const auto& output : outputs.All()) {
    if (output->Ready) Add(*output);
  }
  Relayout();
  // The outputs as they are at the start change nothing.
  outputsChanged_ = false;
}

void SurfaceSet::Add(const Output& output) {
  surfaces_.push_back(std::make_unique<OutputSurface>(connection_.Bound(), output, static_cast<SurfaceEvents&>(*this)));
}

// The keyboard may have gone with the surface: the others take it back.
void SurfaceSet::Remove(const Output& output) {
  // Outputs are matched by address. Activation is told inside the predicate, while the surface
  // still exists.
  const std::size_t removed = std::erase_if(surfaces_, [this, &output](const auto& surface) {
    if (&surface->Over() != &output) return false;
    activation_.ToplevelGone(surface.get());
    return true;
  });
  if (removed == 0) return;
  for (const auto& surface : surfaces_) surface->ClaimKeyboard();
}

// A new scale is a new device size; a new place may be a new primary.
void SurfaceSet::Changed(const Output& output) {
  for (const auto& surface : surfaces_) {
    if (&surface->Over() == &output) surface->FollowOutputScale();
  }
  Relayout();
}

OutputSurface* SurfaceSet::PrimarySurface() const {
  for (const auto& surface : surfaces_) {
    if (&surface->Over() == primary_) return surface.get();
  }
  return nullptr;
}

TRect SurfaceSet::PrimaryPlace() const { return primaryPlace_; }

std::optional<TPoint> SurfaceSet::OriginOf(wl_surface* handle) const {
  for (const auto& surface : surfaces_) {
    if (surface->Surface() != handle) continue;
    const TRect& place = surface->Over().Place;
    return TPoint{place.left - primaryPlace_.left, place.top - primaryPlace_.top};
  }
  return std::nullopt;
}

std::optional<TPoint> SurfaceSet::ClientPoint(wl_surface* handle, double x, double y) const {
  const OutputSurface* primary = PrimarySurface();
  const std::uint32_t primaryScale = primary ? primary->Scale() : ScaleDenominator;
  for (const auto& surface : surfaces_) {
    if (surface->Surface() != handle) continue;
    const TRect& place = surface->Over().Place;
    // Other outputs use the primary's scale too: with the primary at 0 and scale 180, x 10 on an
    // output at 1280 gives 1290 * 1.5 = 1935.
    return DevicePoint(place.left - primaryPlace_.left + x, place.top - primaryPlace_.top + y, primaryScale);
  }
  return std::nullopt;
}

TSize SurfaceSet::PrimaryDeviceSize() const {
  if (const OutputSurface* primary = PrimarySurface(); primary && primary->IsConfigured()) return primary->Size();
  // Before the first Relayout primary_ is null, so the connection's choice stands in.
  const Output* output = primary_ ? primary_ : connection_.OutputList().Primary();
  if (!output) return {};
  return EstimatedDeviceSize({static_cast<std::int32_t>(output->Place.Width()),
                              static_cast<std::int32_t>(output->Place.Height())},
                             output->ModeSize);
}

bool SurfaceSet::TakeOutputsChanged() { return std::exchange(outputsChanged_, false); }

void SurfaceSet::Relayout() {
  // Set even when the primary stays as it was, since another output may have moved or rescaled.
  outputsChanged_ = true;
  const Output* primary = connection_.OutputList().Primary();
  const TRect place = primary ? primary->Place : TRect{};
  if (primary == primary_ && place == primaryPlace_) {
    if (LayoutChanged) LayoutChanged();
    return;
  }
  // Only compared by address below, never read through. When the primary merely moved, before
  // equals primary_ and its surface is painted again.
  const Output* before = primary_;
  primary_ = primary;
  primaryPlace_ = place;
  // A surface that changed roles shows the other picture.
  for (const auto& surface : surfaces_) {
    const Output* over = &surface->Over();
    // A surface not configured yet is skipped here; Configured paints it later with the role it
    // has by then.
    if ((over == before || over == primary_) && surface->IsConfigured()) paint_(*surface, over == primary_);
  }
  if (LayoutChanged) LayoutChanged();
}

void SurfaceSet::Settle() {
  // A surface still here after its closed event lost its output no more
  // than it kept it: the compositor took it away.
  const auto closed = std::remove_if(surfaces_.begin(), surfaces_.end(), [](const auto& s) { return s->IsClosed(); });
  if (closed != surfaces_.end()) {
    // Told once however many surfaces closed, and before activation settles.
    activation_.SurfaceClosed();
    surfaces_.erase(closed, surfaces_.end());
  }
  activation_.Settle();
}

void SurfaceSet::Configured(OutputSurface& surface) { paint_(surface, &surface.Over() == primary_); }

// The surface is still delivering its event here, so it is left for Settle to find through
// IsClosed.
void SurfaceSet::Closed(OutputSurface&) {}

// Only asks the saver to close; no surface is removed here.
void SurfaceSet::CloseRequested(OutputSurface&) { sink_({Wm::SysCommand, Sc::Close, 0}); }

void SurfaceSet::Activated(OutputSurface& surface, bool activated) {
  activation_.ToplevelActivated(&surface, activated);
}

}  // namespace fw::wayland
