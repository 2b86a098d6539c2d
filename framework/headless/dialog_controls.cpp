// The in-memory controls of the headless platform's dialogs
// (SetDlgItemText, GetDlgItemText), and what tests see of them.
//
// An edit control holds any length of text. Reading copies at most
// size - 1 characters and terminates them; an unknown dialog or control
// reads as empty.
#include <algorithm>
#include <cstring>

#include "framework/backend.h"
#include "framework/headless/dialog_state.h"
#include "framework/headless/window_registry.h"

namespace fw::headless::detail {

ControlRecord* RunningDialog::FindControl(int controlId) {
  // Ids are words in a template: -1 and 65535 are the same control.
  const auto id = static_cast<std::uint16_t>(controlId);
  for (ControlRecord& control : Controls) {
    if (static_cast<std::uint16_t>(control.Id) == id) return &control;
  }
  return nullptr;
}

DialogState& Dialogs() {
  static DialogState state;
  static std::uint64_t generation = ResetGeneration();
  if (generation != ResetGeneration()) {
    state = {};
    generation = ResetGeneration();
  }
  return state;
}

RunningDialog* FindRunningDialog(WindowHandle dialog) {
  if (!dialog) return nullptr;
  for (RunningDialog* running : Dialogs().Running) {
    if (running->Handle == dialog) return running;
  }
  return nullptr;
}

RunningDialog* InnermostDialog() {
  auto& running = Dialogs().Running;
  return running.empty() ? nullptr : running.back();
}

}  // namespace fw::headless::detail

namespace fw::headless::detail {

void SetControlText(WindowHandle dialog, int controlId, const char* text) {
  RunningDialog* running = FindRunningDialog(dialog);
  if (ControlRecord* control = running ? running->FindControl(controlId) : nullptr) control->Text = text ? text : "";
}

void GetControlText(WindowHandle dialog, int controlId, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  RunningDialog* running = FindRunningDialog(dialog);
  const ControlRecord* control = running ? running->FindControl(controlId) : nullptr;
  const std::string text = control ? control->Text : std::string();
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
}

}  // namespace fw::headless::detail

namespace fw::headless {

using namespace fw::headless::detail;

std::optional<DialogInfo> CurrentDialog() {
  const RunningDialog* running = InnermostDialog();
  if (!running) return std::nullopt;
  DialogInfo info;
  info.Handle = running->Handle;
  info.Owner = running->Owner;
  info.TemplateName = running->Template->Name;
  const WindowInfo* window = FindWindowInfo(running->Handle);
  info.Caption = window ? window->Title : running->Template->Caption;
  info.Style = running->Template->Style;
  for (const ControlRecord& control : running->Controls) {
    info.Controls.push_back({control.Id, control.ClassName, control.Text, control.Style, control.Rect});
  }
  return info;
}

std::vector<DialogRunRecord> DialogRuns() { return Dialogs().Runs; }

std::string ControlText(int controlId) {
  RunningDialog* running = InnermostDialog();
  const ControlRecord* control = running ? running->FindControl(controlId) : nullptr;
  return control ? control->Text : std::string();
}

}  // namespace fw::headless
