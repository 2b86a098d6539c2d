// One surface over every output, following outputs as they come, move
// and go. The surface over the primary output is the saver window's; the
// others cover their outputs. Input on any of them is the saver's, in the
// saver window's client coordinates: the primary output's device pixels,
// its place their origin (the other outputs' points lie around it, at the
// primary one's scale).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/wayland/activation.h"
#include "framework/wayland/connection.h"
#include "framework/wayland/keyboard_input.h"
#include "framework/wayland/output_surface.h"

namespace fw::wayland {

class SurfaceSet final : private SurfaceEvents {
 public:
  // paint: show a picture of the surface's size on it: the saver's on the
  // primary one, the cover's on the others. Asked after each configure
  // that changes its size and when a surface becomes or stops being the
  // primary one.
  using Painter = std::function<void(OutputSurface& surface, bool primary)>;
  SurfaceSet(Connection& connection, Activation& activation, MessageSink sink, Painter paint);
  ~SurfaceSet();
  SurfaceSet(const SurfaceSet&) = delete;
  SurfaceSet& operator=(const SurfaceSet&) = delete;

  // Opens a surface over every output known, and over those to come.
  void Open();

  const std::vector<std::unique_ptr<OutputSurface>>& All() const { return surfaces_; }
  OutputSurface* PrimarySurface() const;
  // The primary output's logical place: where the saver window lies.
  TRect PrimaryPlace() const;
  std::optional<TPoint> OriginOf(wl_surface* surface) const;
  // A point of a surface (its logical coordinates) in the saver window's
  // client coordinates; none when the surface is none of these.
  std::optional<TPoint> ClientPoint(wl_surface* surface, double x, double y) const;
  // The saver window's size: the primary surface's device size once it is
  // configured, else the primary output's estimated one (0 by 0 without).
  TSize PrimaryDeviceSize() const;

  // After each batch of events: what closed, and activation.
  void Settle();
  // Whether an output came, went, moved or changed its scale since the
  // last call.
  bool TakeOutputsChanged();
  // Told after the primary output or any output's place changed.
  std::function<void()> LayoutChanged;

 private:
  void Configured(OutputSurface& surface) override;
  void Closed(OutputSurface& surface) override;
  void CloseRequested(OutputSurface& surface) override;
  void Activated(OutputSurface& surface, bool activated) override;

  void Add(const Output& output);
  void Remove(const Output& output);
  void Changed(const Output& output);
  void Relayout();

  Connection& connection_;
  Activation& activation_;
  MessageSink sink_;
  Painter paint_;
  std::vector<std::unique_ptr<OutputSurface>> surfaces_;
  const Output* primary_ = nullptr;
  TRect primaryPlace_;
  bool outputsChanged_ = false;
};

}  // namespace fw::wayland
