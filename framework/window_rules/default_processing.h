// DefWindowProc for the backends without Windows: what a window that its
// object does not answer does with a message.
#pragma once

#include "framework/message.h"

namespace fw {
class TWindow;
}

namespace fw::window_rules {

// How the backend does the three things default processing needs.
struct WindowActions {
  void (*Destroy)(WindowHandle window);
  LResult (*Send)(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);
  void (*Validate)(WindowHandle window);
};

// SendMessage to a live window: to its bound object, or, before binding
// and after WM_NCDESTROY, to default processing.
LResult Deliver(TWindow* object, const TMessage& msg);

// WM_NCCREATE lets creation go on; WM_CLOSE destroys the window; the close
// command (WM_SYSCOMMAND SC_CLOSE) sends WM_CLOSE; WM_PAINT validates the
// window; everything else gives 0.
LResult DefaultProcessing(const TMessage& msg, const WindowActions& actions);

}  // namespace fw::window_rules
