// Plasma's order of its outputs (kde_output_order_v1): the first one named
// is the desktop's primary, handed to Outputs::NamePrimary at each list's
// done. The names are wl_output's, which on KWin are the connector names
// xdg-output gives.
#pragma once

#include <string>

#include "framework/wayland/outputs.h"

struct kde_output_order_v1;

namespace fw::wayland {

class OutputOrder {
 public:
  OutputOrder(kde_output_order_v1* order, Outputs& outputs);
  ~OutputOrder();
  OutputOrder(const OutputOrder&) = delete;
  OutputOrder& operator=(const OutputOrder&) = delete;

 private:
  static void Named(void* data, kde_output_order_v1*, const char* name);
  static void Done(void* data, kde_output_order_v1*);

  kde_output_order_v1* order_;
  Outputs& outputs_;
  std::string first_;    // of the list being told
  bool listing_ = false;  // a name came since the last done
};

}  // namespace fw::wayland
