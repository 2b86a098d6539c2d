/*
 * Gathers what the compositor says about each output and turns it into one logical place whenever
 * a done arrives. The listeners find their Output through the user data and write only its pending
 * fields; Outputs::Done then commits them and calls Appeared the first time and Moved for later
 * changes. The place comes from xdg-output once there is a manager, else from the wl_output's
 * geometry, mode and scale. Outputs and manager may come in either order: Add and UseManager both
 * attach the xdg output where it is still missing.
 */
#include "framework/wayland/outputs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/linux/primary_monitor.h"
#include "framework/wayland/protocols.h"

namespace fw::wayland {
namespace {

Output& Of(void* data) { return *static_cast<Output*>(data); }

// An event of a change, which a done ends (wl_output from version 2 on;
// older ones never say done, and have changes that end at once).
Output& Changed(void* data) {
  Output& output = Of(data);
  if (wl_output_get_version(output.Handle) >= WL_OUTPUT_DONE_SINCE_VERSION) output.Changing = true;
  return output;
}

void Geometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t,
              const char*, const char*, std::int32_t) {
  Changed(data).GeometryPosition = {x, y};
}

void Mode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t) {
  // Modes other than the current one neither store a size nor mark the output as changing.
  if (flags & WL_OUTPUT_MODE_CURRENT) Changed(data).ModeSize = {width, height};
}

void OutputDone(void* data, wl_output*) {
  Of(data).Owner->Done(Of(data));
}

void Scale(void* data, wl_output*, std::int32_t factor) { Changed(data).Scale = factor; }

void OutputName(void*, wl_output*, const char*) {}
void OutputDescription(void*, wl_output*, const char*) {}

const wl_output_listener OutputListener = {Geometry, Mode, OutputDone, Scale, OutputName, OutputDescription};

void LogicalPosition(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
  Changed(data).PendingPosition = {x, y};
}

void LogicalSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
  Changed(data).PendingSize = {width, height};
}

// From version 3 on, wl_output.done ends a change instead.
void LogicalDone(void* data, zxdg_output_v1* logical) {
  // OutputDone does not use its wl_output argument, so null will do. If both protocols send a
  // done, the second finds the same values and reports nothing.
  if (zxdg_output_v1_get_version(logical) < 3) OutputDone(data, nullptr);
}

void LogicalName(void* data, zxdg_output_v1*, const char* name) { Of(data).Name = name; }

void LogicalDescription(void*, zxdg_output_v1*, const char*) {}

const zxdg_output_v1_listener LogicalListener = {LogicalPosition, LogicalSize, LogicalDone, LogicalName,
                                                 LogicalDescription};

// The xdg output goes first, as it was made from the wl_output. Only newer versions have a release
// request; for older ones just the client's proxy is dropped.
void Destroy(Output& output) {
  if (output.Logical) zxdg_output_v1_destroy(output.Logical);
  if (wl_output_get_version(output.Handle) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
    wl_output_release(output.Handle);
  } else {
    wl_output_destroy(output.Handle);
  }
}

}  // namespace

Outputs::~Outputs() { Clear(); }

// Gone is not called here, unlike in Remove, and manager_ stays set.
void Outputs::Clear() {
  for (auto& output : outputs_) Destroy(*output);
  outputs_.clear();
}

void Outputs::Add(std::uint32_t globalName, wl_output* handle) {
  auto output = std::make_unique<Output>();
  output->Owner = this;
  output->GlobalName = globalName;
  output->Handle = handle;
  // The listener keeps this raw address. The Output lives on the heap, so it stays valid when
  // outputs_ grows and moves its pointers.
  wl_output_add_listener(handle, &OutputListener, output.get());
  outputs_.push_back(std::move(output));
  if (manager_) Describe(*outputs_.back());
}

void Outputs::Describe(Output& output) {
  output.Logical = zxdg_output_manager_v1_get_xdg_output(manager_, output.Handle);
  zxdg_output_v1_add_listener(output.Logical, &LogicalListener, &output);
}

void Outputs::UseManager(zxdg_output_manager_v1* manager) {
  manager_ = manager;
  for (auto& output : outputs_) {
    if (!output->Logical) Describe(*output);
  }
}

void Outputs::Remove(std::uint32_t globalName) {
  const auto found = std::find_if(outputs_.begin(), outputs_.end(),
                                  [globalName](const auto& output) { return output->GlobalName == globalName; });
  // A name that belongs to no output is ignored.
  if (found == outputs_.end()) return;
  // Taken out of the list before Gone runs, so a handler that asks for All or Primary no longer
  // finds it, while the reference it is given stays valid.
  std::unique_ptr<Output> output = std::move(*found);
  outputs_.erase(found);
  if (output->Ready && Gone) Gone(*output);
  Destroy(*output);
}

bool Outputs::Changing() const {
  return std::any_of(outputs_.begin(), outputs_.end(), [](const auto& output) { return output->Changing; });
}

void Outputs::Done(Output& output) {
  output.Changing = false;
  // At least 1, since the mode's size is divided by it below.
  const std::int32_t scale = std::max(1, output.Scale);
  TRect place;
  if (manager_) {
    // Wait for the logical place when it has not come yet.
    if (output.PendingSize.cx <= 0 || output.PendingSize.cy <= 0) return;
    place = {output.PendingPosition.x, output.PendingPosition.y, output.PendingPosition.x + output.PendingSize.cx,
             output.PendingPosition.y + output.PendingSize.cy};
  } else {
    if (output.ModeSize.cx <= 0 || output.ModeSize.cy <= 0) return;
    // A 3840x2160 mode at scale 2 and position 1920,0 gives left 1920, top 0, right 3840, bottom
    // 1080.
    place = {output.GeometryPosition.x, output.GeometryPosition.y,
             output.GeometryPosition.x + output.ModeSize.cx / scale,
             output.GeometryPosition.y + output.ModeSize.cy / scale};
  }
  const bool first = !output.Ready;
  // Scale and mode are compared too, as they can change while the logical place stays the same.
  // All fields are committed before the callbacks, so handlers read the new values.
  const bool moved = place != output.Place || scale != output.PlacedScale || output.ModeSize != output.PlacedMode;
  output.Place = place;
  output.PlacedScale = scale;
  output.PlacedMode = output.ModeSize;
  output.Ready = true;
  if (first) {
    if (Appeared) Appeared(output);
  } else if (moved && Moved) {
    Moved(output);
  }
}

const Output* Outputs::Primary() const {
  std::vector<TRect> places;
  std::vector<const Output*> ready;
  std::optional<std::size_t> named;
  for (const auto& output : outputs_) {
    if (!output->Ready) continue;
    // An index into ready and places, which grow together, not into outputs_: with one unready
    // output before it, the named one gets 0.
    if (!namedPrimary_.empty() && output->Name == namedPrimary_) named = ready.size();
    places.push_back(output->Place);
    ready.push_back(output.get());
  }
  if (ready.empty()) return nullptr;
  return ready[monitors::PrimaryMonitor(places, named)];
}

void Outputs::NamePrimary(std::string connector) {
  // Naming the same connector again does not call PrimaryNamed.
  if (connector == namedPrimary_) return;
  namedPrimary_ = std::move(connector);
  if (PrimaryNamed) PrimaryNamed();
}

}  // namespace fw::wayland
