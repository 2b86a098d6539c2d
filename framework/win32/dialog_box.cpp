// Modal dialogs on the real dialog manager (DialogBoxParamA, EndDialog,
// SetDlgItemTextA, GetDlgItemTextA), and message boxes.
//
// The dialog procedure binds the dialog's window to its framework object
// at WM_INITDIALOG, whose parameter is the object, and from then on hands
// every message to the object. A message that reaches the object's
// default processing is reported as not handled (FALSE), so that the
// dialog manager does its own default; any other message is handled, and
// its result goes back the way the dialog manager reads it. The messages
// before WM_INITDIALOG (WM_SETFONT) are left to the dialog manager.
#include <string>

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

// A UTF-8 text as UTF-16; false when it is not valid UTF-8.
bool Utf8ToWide(const char* text, std::wstring& wide) {
  wide.clear();
  if (!text || !*text) return true;
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (size <= 0) return false;
  wide.resize(static_cast<std::size_t>(size));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), size);
  wide.resize(static_cast<std::size_t>(size) - 1);
  return true;
}

// The program's texts are UTF-8 and shown as such whatever the ANSI code
// page; a text that is not UTF-8 goes to the ANSI box as it is.
int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags) {
  std::wstring wideText;
  std::wstring wideCaption;
  if (Utf8ToWide(text, wideText) && Utf8ToWide(caption, wideCaption)) {
    return MessageBoxW(ToHwnd(owner), text ? wideText.c_str() : nullptr, caption ? wideCaption.c_str() : nullptr,
                       flags);
  }
  return MessageBoxA(ToHwnd(owner), text, caption, flags);
}

}  // namespace

const backend::DialogOps DialogOps = {RunModalDialog, EndModalDialog, SetControlText,
                                      GetControlText, ShowMessageBox, backend::NoDialogFailed};

}  // namespace fw::win32
