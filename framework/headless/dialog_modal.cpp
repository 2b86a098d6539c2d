// Modal dialogs of the headless platform (DialogBoxParam, EndDialog).
//
// RunModalDialog makes a window of the dialog class from the compiled
// template, owned by the owner and bound to the dialog object, sends it
// WM_INITDIALOG, shows it and runs its own loop over the platform's queue
// until EndModalDialog, calling the wait handler whenever nothing is
// queued. The loop does what IsDialogMessage does for the two keys a
// dialog answers by itself: Enter clicks the default push button (IDOK
// when there is none), Escape sends IDCANCEL. WM_QUIT ends the loop and
// is posted again, as the dialog manager does. The window is destroyed
// before the call returns the code given to EndModalDialog.
//
// The dialog's default processing (DefDlgProc) turns the close box
// (WM_SYSCOMMAND SC_CLOSE) into WM_CLOSE and WM_CLOSE into IDCANCEL.
//
// Positions: dialog units become pixels with the base units of 8-point
// "MS Sans Serif" (6 x 13 pixels), counted from the owner's top left
// corner, or the screen's without an owner.
#include <algorithm>

#include "framework/backend.h"
#include "framework/dialog_templates/dialog_units.h"
#include "framework/headless/dialog_state.h"
#include "framework/headless/window_registry.h"
#include "framework/headless/platform_state.h"
#include "framework/system.h"

namespace fw::headless::detail {

namespace {

constexpr int BaseUnitX = 6;
constexpr int BaseUnitY = 13;

std::int32_t HorizontalPixels(std::int32_t units) { return dialog_templates::HorizontalPixels(units, BaseUnitX); }
std::int32_t VerticalPixels(std::int32_t units) { return dialog_templates::VerticalPixels(units, BaseUnitY); }

TRect ScreenRect(const DialogTemplate& dialogTemplate, WindowHandle owner) {
  TPoint origin;
  if (const WindowInfo* ownerInfo = FindWindowInfo(owner)) origin = {ownerInfo->Rect.left, ownerInfo->Rect.top};
  const std::int32_t left = origin.x + HorizontalPixels(dialogTemplate.X);
  const std::int32_t top = origin.y + VerticalPixels(dialogTemplate.Y);
  return {left, top, left + HorizontalPixels(dialogTemplate.Cx), top + VerticalPixels(dialogTemplate.Cy)};
}

std::vector<ControlRecord> ControlsOf(const DialogTemplate& dialogTemplate) {
  std::vector<ControlRecord> controls;
  for (const DialogControlTemplate& control : dialogTemplate.ControlList()) {
    controls.push_back({control.Id, control.ClassName, control.Text, control.Style,
                        {control.X, control.Y, control.X + control.Cx, control.Y + control.Cy}});
  }
  return controls;
}

int DefaultButtonId(const RunningDialog& dialog) {
  for (const ControlRecord& control : dialog.Controls) {
    if (control.ClassName == "Button" && (control.Style & Bs::TypeMask) == Bs::DefPushButton) return control.Id;
  }
  return Id::Ok;
}

// The keys IsDialogMessage answers itself; true when the message was one.
bool HandleDialogKey(const RunningDialog& dialog, const TQueuedMessage& msg) {
  if (msg.Window != dialog.Handle || msg.Message != Wm::KeyDown) return false;
  if (msg.wParam == Vk::Return) {
    SendToWindow(dialog.Handle, Wm::Command, MakeWParam(DefaultButtonId(dialog), Bn::Clicked), 0);
    return true;
  }
  if (msg.wParam == Vk::Escape) {
    SendToWindow(dialog.Handle, Wm::Command, MakeWParam(Id::Cancel, Bn::Clicked), 0);
    return true;
  }
  return false;
}

LResult DialogDefaultProcessing(const TMessage& msg) {
  if (msg.Message == Wm::SysCommand && (msg.wParam & Sc::CommandMask) == Sc::Close) {
    SendToWindow(msg.Window, Wm::Close);
  } else if (msg.Message == Wm::Close) {
    PostWindowMessage(msg.Window, Wm::Command, MakeWParam(Id::Cancel, Bn::Clicked), 0);
  }
  return 0;
}

// Takes the dialog off the list of running ones however its run ends.
struct RunningEntry {
  RunningDialog& Dialog;
  explicit RunningEntry(RunningDialog& dialog) : Dialog(dialog) { Dialogs().Running.push_back(&dialog); }
  ~RunningEntry() {
    auto& running = Dialogs().Running;
    running.erase(std::remove(running.begin(), running.end(), &Dialog), running.end());
  }
  RunningEntry(const RunningEntry&) = delete;
  RunningEntry& operator=(const RunningEntry&) = delete;
};

void RecordResult(std::size_t runIndex, int result) {
  auto& runs = Dialogs().Runs;
  if (runIndex < runs.size()) runs[runIndex].Result = result;
}

}  // namespace

}  // namespace fw::headless::detail

namespace fw::headless::detail {
namespace {

int RunModalDialog(TDialog& dialog, const char* templateName, InstanceHandle instance, WindowHandle owner) {
  (void)instance;  // the program has one set of resources
  auto& runs = Dialogs().Runs;
  runs.push_back({templateName ? templateName : "", owner, std::nullopt});
  const std::size_t runIndex = runs.size() - 1;
  const DialogTemplate* dialogTemplate = FindDialogTemplate(templateName);
  if (!dialogTemplate) {
    RecordResult(runIndex, -1);
    return -1;
  }

  RunningDialog running;
  running.Owner = owner;
  running.Template = dialogTemplate;
  running.Controls = ControlsOf(*dialogTemplate);
  running.RunIndex = runIndex;

  DialogWindowRequest request;
  request.Title = dialogTemplate->Caption;
  request.Style = dialogTemplate->Style;
  request.ExStyle = dialogTemplate->ExStyle;
  request.Rect = ScreenRect(*dialogTemplate, owner);
  request.Owner = owner;
  request.Object = &dialog;
  request.Default = DialogDefaultProcessing;
  running.Handle = CreateDialogWindow(request);
  const RunningEntry entry(running);

  SendToWindow(running.Handle, Wm::InitDialog, 0, reinterpret_cast<LParam>(&dialog));
  if (!running.Ended) backend::ShowWindowHandle(running.Handle, Sw::ShowNormal);
  while (!running.Ended && IsLiveWindow(running.Handle)) {
    TQueuedMessage msg;
    if (!backend::PeekAndRemove(msg)) {
      backend::WaitForMessage();
      continue;
    }
    if (msg.Message == Wm::Quit) {
      backend::PostQuit(static_cast<int>(static_cast<std::intptr_t>(msg.wParam)));
      break;
    }
    if (!HandleDialogKey(running, msg)) backend::Dispatch(msg);
  }
  backend::DestroyWindowHandle(running.Handle);
  RecordResult(runIndex, running.Result);
  return running.Result;
}

void EndModalDialog(WindowHandle dialog, int result) {
  RunningDialog* running = FindRunningDialog(dialog);
  if (!running) return;
  // As EndDialog, a later call replaces the code.
  running->Ended = true;
  running->Result = result;
  // EndDialog hides the dialog at once; the loop destroys it.
  backend::ShowWindowHandle(dialog, Sw::Hide);
}

// Every box is answered at once with its OK button.
int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags) {
  State().MessageBoxLog.push_back({owner, text ? text : "", caption ? caption : "", flags});
  return Id::Ok;
}

}  // namespace

const backend::DialogOps DialogOps = {RunModalDialog, EndModalDialog, SetControlText,
                                      GetControlText, ShowMessageBox, backend::NoDialogFailed};

}  // namespace fw::headless::detail

namespace fw::headless {

std::vector<MessageBoxRecord> MessageBoxes() { return detail::State().MessageBoxLog; }

}  // namespace fw::headless
