// Modal dialogs on the real dialog manager (DialogBoxParamA, EndDialog,
// SetDlgItemTextA, GetDlgItemTextA).
//
// The dialog procedure binds the dialog's window to its framework object
// at WM_INITDIALOG, whose parameter is the object, and from then on hands
// every message to the object. A message that reaches the object's
// default processing is reported as not handled (FALSE), so that the
// dialog manager does its own default; any other message is handled, and
// its result goes back the way the dialog manager reads it. The messages
// before WM_INITDIALOG (WM_SETFONT) are left to the dialog manager.
#include "framework/backend.h"
#include "framework/dialog.h"
#include "framework/win32/win32_api.h"
#include "framework/win32/window_binding.h"

namespace fw::win32 {

namespace {

// The messages whose result is the dialog procedure's own return value
// rather than DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
  switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
      return true;
    default:
      return false;
  }
}

INT_PTR CALLBACK DialogProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  TWindow* window = BoundWindow(handle);
  if (!window && message == WM_INITDIALOG && lParam) {
    window = reinterpret_cast<TDialog*>(lParam);
    BindWindow(handle, *window, WindowKind::Dialog);
  }
  if (!window) return FALSE;

  const TDeliveryResult delivery = DeliverMessage(*window, handle, message, wParam, lParam);
  if (message == WM_NCDESTROY) UnbindWindow(handle);
  if (delivery.ReachedDefault) return FALSE;
  if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(delivery.Result);
  SetWindowLongPtrA(handle, DWLP_MSGRESULT, static_cast<LONG_PTR>(delivery.Result));
  return TRUE;
}

}  // namespace

}  // namespace fw::win32

namespace fw::backend {

using namespace fw::win32;

int RunModalDialog(TDialog& dialog, const char* templateName, InstanceHandle instance, WindowHandle owner) {
  const HINSTANCE module = instance ? ToHinstance(instance) : GetModuleHandleA(nullptr);
  const INT_PTR result =
      DialogBoxParamA(module, templateName, ToHwnd(owner), DialogProcedure, reinterpret_cast<LPARAM>(&dialog));
  RethrowPendingException();
  return static_cast<int>(result);
}

void EndModalDialog(WindowHandle dialog, int result) { EndDialog(ToHwnd(dialog), result); }

void SetControlText(WindowHandle dialog, int controlId, const char* text) {
  SetDlgItemTextA(ToHwnd(dialog), controlId, text ? text : "");
}

void GetControlText(WindowHandle dialog, int controlId, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  if (GetDlgItemTextA(ToHwnd(dialog), controlId, buffer, size) == 0) buffer[0] = '\0';
}

}  // namespace fw::backend
