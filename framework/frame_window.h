// TFrameWindow: a top-level window that can serve as the application's
// main window. Its size handling keeps Attr.W and Attr.H equal to the
// window's outer size whenever it is neither minimised nor maximised.
#pragma once

#include "framework/window.h"

namespace fw {

class TFrameWindow : public TWindow {
 public:
  // clientWindow and shrinkToClient are accepted for the shape of the
  // call; this framework has no client windows, so both must be empty.
  TFrameWindow(TWindow* parent, const char* title, TWindow* clientWindow = nullptr, bool shrinkToClient = false,
               TModule* module = nullptr);

 protected:
  bool LookupMessage(TMessage& msg) override;
  std::string WindowClassName() const override { return "FwFrameWindow"; }

  // WM_SIZE: record the outer size, then default processing.
  void EvSize(TMessage& msg);

 private:
  static const MessageEntry<TFrameWindow> Messages[];
};

}  // namespace fw
