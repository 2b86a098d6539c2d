/*
 * Gives the answers for messages that no window object handles, and picks object or default
 * processing for a delivery.
 */
#include "framework/window_rules/default_processing.h"

#include "framework/backend.h"
#include "framework/constants.h"
#include "framework/window.h"

namespace fw::window_rules {

LResult Deliver(TWindow* object, const TMessage& msg) {
  // ReceiveMessage writes Result, so it gets a copy and the caller's message stays unchanged.
  TMessage copy = msg;
  return object ? object->ReceiveMessage(copy) : backend::DefaultWindowProcessing(copy);
}

LResult DefaultProcessing(const TMessage& msg, const WindowActions& actions) {
  switch (msg.Message) {
    case Wm::NcCreate:
      return 1;
    case Wm::Close:
      actions.Destroy(msg.Window);
      return 0;
    case Wm::SysCommand:
      if ((msg.wParam & Sc::CommandMask) == Sc::Close) actions.Send(msg.Window, Wm::Close, 0, 0);
      return 0;
    case Wm::Paint:
      // An invalid region left as it is would make TakeNext produce the same paint again.
      actions.Validate(msg.Window);
      return 0;
    default:
      return 0;
  }
}

}  // namespace fw::window_rules
