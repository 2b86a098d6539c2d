/*
 * Adds size tracking to TWindow: LookupMessage tries this class's table before TWindow's, which
 * brings size messages to EvSize.
 */
#include "framework/frame_window.h"

#include <stdexcept>

#include "framework/system.h"

namespace fw {

const MessageEntry<TFrameWindow> TFrameWindow::Messages[] = {
    {Wm::Size, &TFrameWindow::EvSize},
};

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* clientWindow, bool shrinkToClient,
                           TModule* module)
    : TWindow(parent, title, module) {
  if (clientWindow || shrinkToClient) throw std::logic_error("frame windows have no client window here");
}

bool TFrameWindow::LookupMessage(TMessage& msg) {
  return DispatchFromTable(*this, Messages, msg) || TWindow::LookupMessage(msg);
}

// Minimised and maximised sizes are skipped, so Attr still holds the restored size; a failed
// rectangle query also leaves it unchanged. Default processing runs in each case.
void TFrameWindow::EvSize(TMessage& msg) {
  if (msg.wParam == SizeType::Restored) {
    TRect rect;
    if (GetWindowRectangle(GetHandle(), rect)) {
      Attr.W = static_cast<std::int32_t>(rect.Width());
      Attr.H = static_cast<std::int32_t>(rect.Height());
    }
  }
  DefaultProcessing(msg);
}

}  // namespace fw
