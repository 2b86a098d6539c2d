// Internal to the headless backend: window records for the parts of the
// backend that make windows without CreateWindowFor (the dialogs).
//
// A dialog window is an ordinary window record of the system dialog class
// "#32770" (IsDialog set): FindWindowByAtom(0x8002, title) finds it, the
// queue delivers its messages, ShowWindowHandle, SetWindowPosition,
// InvalidateWindowRect and BeginPaint/EndPaint work on it, and
// backend::DestroyWindowHandle destroys it (WM_DESTROY, then WM_NCDESTROY,
// after the windows it owns).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/backend_table.h"
#include "framework/constants.h"
#include "framework/headless/headless.h"

namespace fw::headless::detail {

// The class name of the system dialog-box class (atom 0x8002).
inline constexpr const char* DialogClassName = "#32770";

// The dialog manager's default processing of a message (DefDlgProc): it
// runs when a dialog window's message reaches default processing, after
// the message is logged in DefaultProcessed(). A WM_PAINT left invalid by
// it is validated afterwards, as any default paint handling does. Without
// a handler a dialog window's default processing does nothing and gives 0.
using DefaultHandler = std::function<LResult(const TMessage&)>;

struct DialogWindowRequest {
  std::string Title;
  std::uint32_t Style = Ws::Popup | Ws::Caption | Ws::SysMenu;
  std::uint32_t ExStyle = 0;
  TRect Rect;  // screen coordinates
  WindowHandle Owner = nullptr;
  // Bound (WindowBinding::Bind) before anything else happens; may be null,
  // then messages to the window go to default processing.
  TWindow* Object = nullptr;
  DefaultHandler Default;
};

// Makes a hidden window of the dialog class and binds its object. Sends
// nothing: the caller delivers WM_INITDIALOG and what follows itself, and
// shows the window with backend::ShowWindowHandle.
WindowHandle CreateDialogWindow(const DialogWindowRequest& request);

// SendMessage: delivers the message at once to the window's object
// (ReceiveMessage), or to default processing when no object is bound.
// Returns 0 for a destroyed or unknown window.
LResult SendToWindow(WindowHandle window, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);

// True for a window made since the last Reset and not destroyed.
bool IsLiveWindow(WindowHandle window);
// SetWindowText; false for a destroyed or unknown window.
bool SetWindowTitle(WindowHandle window, const std::string& title);
// The object bound to the window, or null.
TWindow* BoundObject(WindowHandle window);

// Counts the calls of Reset(): state kept elsewhere in the backend can
// tell that it belongs to an earlier test.
std::uint64_t ResetGeneration();

// The windows part of the backend's table (windows.cpp).
extern const backend::WindowOps WindowOps;

}  // namespace fw::headless::detail
