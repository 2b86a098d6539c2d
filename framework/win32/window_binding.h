// Internal to the Win32 backend: which framework object a window handle
// belongs to, and the delivery of one message to that object.
//
// The window procedure of framework windows and the dialog procedure of
// framework dialogs both go through DeliverMessage. A dialog's window is
// bound with WindowKind::Dialog: its default processing is the dialog
// manager's, which runs after the dialog procedure returns FALSE, so
// DefaultWindowProcessing only notes that it was reached.
#pragma once

#include "framework/backend_table.h"
#include "framework/win32/win32_api.h"
#include "framework/window.h"

namespace fw::win32 {

enum class WindowKind { Ordinary, Dialog };

// Binds the handle to the object (the object's GetHandle() returns it from
// now on). Every message the handle receives then goes to that object.
void BindWindow(HWND handle, TWindow& window, WindowKind kind);
// Forgets the handle; the object, if it still holds this handle, lets go
// of it. Called once the window has had WM_NCDESTROY.
void UnbindWindow(HWND handle);
// The object bound to the handle, or null.
TWindow* BoundWindow(HWND handle);
bool IsDialogWindow(HWND handle);

struct TDeliveryResult {
  LRESULT Result = 0;
  // DefaultWindowProcessing ran for this very message: no table handled
  // it, or its handler asked for default processing. For a dialog window
  // this means "not handled": the dialog procedure returns FALSE.
  bool ReachedDefault = false;
};

// Builds the framework message and hands it to window.ReceiveMessage.
// Re-entrant: a handler that sends messages of its own gets a fresh
// record for each of them. Never throws: an exception from a handler
// cannot travel through the window manager's frames, so it is kept (the
// message's result is then 0) until RethrowPendingException.
TDeliveryResult DeliverMessage(TWindow& window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

// Throws the exception a handler raised, if any, once the call into the
// window manager that delivered the message (DispatchMessage,
// CreateWindowEx, DialogBoxParam, ...) has returned.
void RethrowPendingException();

// Marks the message being delivered to this handle as having reached
// default processing; false when no delivery to it is in progress.
bool NoteDefaultReached(HWND handle, UINT message);

// The windows and queue parts of the backend's table (windows.cpp,
// message_loop.cpp).
extern const backend::WindowOps WindowOps;
extern const backend::QueueOps QueueOps;

}  // namespace fw::win32
