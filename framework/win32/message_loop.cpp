// The message loop's primitives on the thread's real queue.
#include "framework/win32/win32_api.h"
#include "framework/win32/window_binding.h"

namespace fw::win32 {
namespace {

// The message PeekAndRemove took last, so that Dispatch hands on the very
// record the queue gave (its time and cursor point included).
MSG LastRemoved{};

bool IsLastRemoved(const TQueuedMessage& msg) {
  return FromHwnd(LastRemoved.hwnd) == msg.Window && LastRemoved.message == msg.Message &&
         LastRemoved.wParam == msg.wParam && LastRemoved.lParam == msg.lParam;
}

bool PeekAndRemove(TQueuedMessage& msg) {
  MSG record{};
  const bool removed = PeekMessageA(&record, nullptr, 0, 0, PM_REMOVE) != 0;
  // PeekMessage delivers messages sent from other threads on its way.
  RethrowPendingException();
  if (!removed) return false;
  LastRemoved = record;
  msg = {FromHwnd(record.hwnd), record.message, record.wParam, record.lParam};
  return true;
}

void Dispatch(const TQueuedMessage& msg) {
  MSG record{};
  if (IsLastRemoved(msg)) {
    record = LastRemoved;
  } else {
    record.hwnd = ToHwnd(msg.Window);
    record.message = msg.Message;
    record.wParam = msg.wParam;
    record.lParam = msg.lParam;
  }
  TranslateMessage(&record);
  DispatchMessageA(&record);
  RethrowPendingException();
}

void WaitForMessage() {
  WaitMessage();
  RethrowPendingException();
}

void PostQuit(int exitCode) { PostQuitMessage(exitCode); }

bool PostWindowMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  return PostMessageA(ToHwnd(window), message, wParam, lParam) != 0;
}

}  // namespace

const backend::QueueOps QueueOps = {PeekAndRemove, Dispatch, WaitForMessage, PostQuit, PostWindowMessage};

}  // namespace fw::win32
