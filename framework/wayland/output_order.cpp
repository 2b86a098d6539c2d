/*
 * Takes in one list of output names at a time and passes on its first. Named stores that name and
 * ignores those after it; Done hands it to Outputs and resets both fields, so no list affects the
 * next.
 */
#include "framework/wayland/output_order.h"

#include "framework/wayland/protocols.h"

namespace fw::wayland {

OutputOrder::OutputOrder(kde_output_order_v1* order, Outputs& outputs) : order_(order), outputs_(outputs) {
  static const kde_output_order_v1_listener listener = {Named, Done};
  kde_output_order_v1_add_listener(order_, &listener, this);
}

OutputOrder::~OutputOrder() { kde_output_order_v1_destroy(order_); }

void OutputOrder::Named(void* data, kde_output_order_v1*, const char* name) {
  auto& self = *static_cast<OutputOrder*>(data);
  // For HDMI-A-1 followed by DP-1, first_ stays HDMI-A-1.
  if (!self.listing_) self.first_ = name;
  self.listing_ = true;
}

// An empty list names no primary: the origin rule decides again.
void OutputOrder::Done(void* data, kde_output_order_v1*) {
  auto& self = *static_cast<OutputOrder*>(data);
  self.outputs_.NamePrimary(self.listing_ ? self.first_ : std::string());
  self.first_.clear();
  self.listing_ = false;
}

}  // namespace fw::wayland
