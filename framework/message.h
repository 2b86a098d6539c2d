// One window message as a handler sees it, with its result.
#pragma once

#include "framework/types.h"

namespace fw {

struct TMessage {
  WindowHandle Window = nullptr;
  std::uint32_t Message = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  LResult Result = 0;

  // The mouse point of a mouse message: signed 16-bit x and y widened to 32 bits.
  TPoint Point() const {
    return {SignedLowWord(static_cast<std::uintptr_t>(lParam)), SignedHighWord(static_cast<std::uintptr_t>(lParam))};
  }
  // The client size of WM_SIZE, read the same way.
  TSize Size() const {
    return {SignedLowWord(static_cast<std::uintptr_t>(lParam)), SignedHighWord(static_cast<std::uintptr_t>(lParam))};
  }
  // The control or command id of WM_COMMAND.
  int CommandId() const { return LowWord(wParam); }
};

// A message as it waits in the queue (MSG).
struct TQueuedMessage {
  WindowHandle Window = nullptr;
  std::uint32_t Message = 0;
  WParam wParam = 0;
  LParam lParam = 0;
};

}  // namespace fw
