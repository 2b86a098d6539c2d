// The compositor's outputs with their logical places (xdg-output; the
// wl_output geometry and mode where xdg-output is missing), and which one
// is primary: the one the desktop names, else the output at the logical
// origin, else the first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/types.h"

struct wl_output;
struct zxdg_output_v1;
struct zxdg_output_manager_v1;

namespace fw::wayland {

class Outputs;

struct Output {
  Outputs* Owner = nullptr;
  std::uint32_t GlobalName = 0;
  wl_output* Handle = nullptr;
  zxdg_output_v1* Logical = nullptr;
  std::string Name;  // the connector's name (xdg-output), e.g. HEADLESS-1
  TRect Place;       // logical place in the compositor's space
  std::int32_t PlacedScale = 1;  // wl_output.scale (version 2 on) at the last done
  TSize PlacedMode;              // the current mode at the last done
  bool Ready = false;  // the place is known
  bool Changing = false;  // told something since its last done

  // What the compositor sent since its last done.
  TPoint PendingPosition;
  TSize PendingSize;
  TPoint GeometryPosition;  // wl_output's own, without xdg-output
  TSize ModeSize;
  std::int32_t Scale = 1;
};

class Outputs {
 public:
  Outputs() = default;
  ~Outputs();
  Outputs(const Outputs&) = delete;
  Outputs& operator=(const Outputs&) = delete;

  void Add(std::uint32_t globalName, wl_output* output);
  void Remove(std::uint32_t globalName);
  // Logical places from now on, for the outputs known and those to come.
  void UseManager(zxdg_output_manager_v1* manager);
  void Clear();

  // The outputs, in the order the compositor announced them.
  const std::vector<std::unique_ptr<Output>>& All() const { return outputs_; }
  // The primary among the ready outputs; null when none is ready.
  const Output* Primary() const;
  // The desktop's own primary, by connector name (empty: none named).
  void NamePrimary(std::string connector);

  // Told when an output's place is first known, when its place, scale or
  // mode changes, and before a removed output is destroyed.
  std::function<void(const Output&)> Appeared;
  std::function<void(const Output&)> Moved;
  std::function<void(const Output&)> Gone;
  // Told when the desktop names another primary.
  std::function<void()> PrimaryNamed;

  // Whether an output was told of a change that its done has not ended:
  // what lies on it is read once that done has come.
  bool Changing() const;

  // Called by the listeners.
  void Done(Output& output);
  bool UsesLogicalPlaces() const { return manager_ != nullptr; }

 private:
  void Describe(Output& output);

  std::vector<std::unique_ptr<Output>> outputs_;
  zxdg_output_manager_v1* manager_ = nullptr;
  std::string namedPrimary_;
};

}  // namespace fw::wayland
