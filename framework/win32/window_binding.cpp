/*
 * Maps window handles to framework objects and runs messages through them. A delivery pushes a
 * frame, calls ReceiveMessage and pops the frame; default processing reached meanwhile marks it
 * through NoteDefaultReached. A handler's exception is parked until the backend rethrows it. The
 * map, the frame stack and the parked exception are shared without a lock, so all calls belong on
 * one thread.
 */
#include "framework/win32/window_binding.h"

#include <exception>
#include <unordered_map>
#include <utility>

namespace fw::win32 {

namespace {

struct TBinding {
  TWindow* Window = nullptr;
  WindowKind Kind = WindowKind::Ordinary;
};

std::unordered_map<HWND, TBinding>& Bindings() {
  static std::unordered_map<HWND, TBinding> bindings;
  return bindings;
}

// One record per message being delivered, innermost first; they live on
// the stack of DeliverMessage.
struct TDeliveryFrame {
  HWND Handle;
  UINT Message;
  bool ReachedDefault;
  TDeliveryFrame* Outer;
};
TDeliveryFrame* InnermostDelivery = nullptr;

std::exception_ptr& PendingException() {
  static std::exception_ptr pending;
  return pending;
}

}  // namespace

void BindWindow(HWND handle, TWindow& window, WindowKind kind) {
  Bindings()[handle] = {&window, kind};
  WindowBinding::Bind(window, FromHwnd(handle));
}

void UnbindWindow(HWND handle) {
  const auto found = Bindings().find(handle);
  if (found == Bindings().end()) return;
  TWindow* window = found->second.Window;
  Bindings().erase(found);
  // The object may have been bound to another handle since; that newer binding is left alone.
  if (window->GetHandle() == FromHwnd(handle)) WindowBinding::Bind(*window, nullptr);
}

TWindow* BoundWindow(HWND handle) {
  const auto found = Bindings().find(handle);
  return found == Bindings().end() ? nullptr : found->second.Window;
}

bool IsDialogWindow(HWND handle) {
  const auto found = Bindings().find(handle);
  return found != Bindings().end() && found->second.Kind == WindowKind::Dialog;
}

TDeliveryResult DeliverMessage(TWindow& window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  TDeliveryFrame frame{handle, message, false, InnermostDelivery};
  InnermostDelivery = &frame;
  TDeliveryResult result;
  try {
    TMessage msg{FromHwnd(handle), message, wParam, lParam, 0};
    result.Result = window.ReceiveMessage(msg);
  } catch (...) {
    // The first exception wins; later ones raised before the rethrow are dropped.
    if (!PendingException()) PendingException() = std::current_exception();
    result.Result = 0;
  }
  InnermostDelivery = frame.Outer;
  result.ReachedDefault = frame.ReachedDefault;
  return result;
}

void RethrowPendingException() {
  // Emptied before the throw, so that it is raised only once.
  if (std::exception_ptr pending = std::exchange(PendingException(), nullptr)) std::rethrow_exception(pending);
}

bool NoteDefaultReached(HWND handle, UINT message) {
  for (TDeliveryFrame* frame = InnermostDelivery; frame; frame = frame->Outer) {
    if (frame->Handle != handle) continue;
    // Only the innermost delivery to this handle counts: default processing called for another
    // message must not mark the one being handled.
    if (frame->Message != message) return false;
    frame->ReachedDefault = true;
    return true;
  }
  return false;
}

}  // namespace fw::win32
