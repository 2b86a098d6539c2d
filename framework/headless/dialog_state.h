// Internal to the headless backend's dialogs: the modal dialogs that run,
// innermost last, and the log of every modal run since Reset.
#pragma once

#include <string>
#include <vector>

#include "framework/backend_table.h"
#include "framework/dialog.h"
#include "framework/headless/headless_dialog.h"

namespace fw::headless::detail {

struct ControlRecord {
  int Id = 0;
  std::string ClassName;
  std::string Text;
  std::uint32_t Style = 0;
  TRect Rect;  // dialog units
};

struct RunningDialog {
  WindowHandle Handle = nullptr;
  WindowHandle Owner = nullptr;
  const DialogTemplate* Template = nullptr;
  std::vector<ControlRecord> Controls;
  bool Ended = false;
  int Result = 0;
  std::size_t RunIndex = 0;  // its entry in Runs

  ControlRecord* FindControl(int controlId);
};

struct DialogState {
  std::vector<RunningDialog*> Running;  // innermost last; each lives in its RunModalDialog call
  std::vector<DialogRunRecord> Runs;
};

// The state of this test: what an earlier test left behind is dropped
// once the platform has been reset.
DialogState& Dialogs();
// The running dialog with this window, or null.
RunningDialog* FindRunningDialog(WindowHandle dialog);
// The innermost running dialog, or null.
RunningDialog* InnermostDialog();

// SetDlgItemText and GetDlgItemText on a running dialog's controls.
void SetControlText(WindowHandle dialog, int controlId, const char* text);
void GetControlText(WindowHandle dialog, int controlId, char* buffer, int size);

// The dialog part of the backend's table (dialog_modal.cpp).
extern const backend::DialogOps DialogOps;

}  // namespace fw::headless::detail
