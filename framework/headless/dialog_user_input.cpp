// What a user does to the headless platform's current dialog: typing
// into an edit control, pressing a button, Enter, Escape and the close box.
#include <cstdio>
#include <cstdlib>

#include "framework/constants.h"
#include "framework/headless/dialog_state.h"
#include "framework/headless/window_registry.h"

namespace fw::headless {

using namespace fw::headless::detail;

namespace {

constexpr std::uint16_t EditChanged = 0x0300;  // EN_CHANGE

// A script that misses its target must fail, not pass silently.
[[noreturn]] void ScriptError(const char* action, int controlId, const char* why) {
  std::fprintf(stderr, "headless dialog: %s %d: %s\n", action, controlId, why);
  std::abort();
}

RunningDialog& Current(const char* action, int controlId = 0) {
  RunningDialog* running = InnermostDialog();
  if (!running || running->Ended) ScriptError(action, controlId, "no dialog is running");
  return *running;
}

ControlRecord& ControlOfClass(RunningDialog& dialog, const char* action, int controlId, const char* className) {
  ControlRecord* control = dialog.FindControl(controlId);
  if (!control) ScriptError(action, controlId, "the dialog has no such control");
  if (control->ClassName != className) ScriptError(action, controlId, "the control is of another class");
  return *control;
}


}  // namespace

void TypeControlText(int controlId, const std::string& text) {
  RunningDialog& dialog = Current("type into", controlId);
  ControlOfClass(dialog, "type into", controlId, "Edit").Text = text;
  SendToWindow(dialog.Handle, Wm::Command, MakeWParam(controlId, EditChanged), 0);
}

void PressButton(int controlId) {
  RunningDialog& dialog = Current("press", controlId);
  ControlOfClass(dialog, "press", controlId, "Button");
  QueueInput(dialog.Handle, Wm::Command, MakeWParam(controlId, Bn::Clicked), 0);
}

void PressEnter() { QueueInput(Current("press Enter in").Handle, Wm::KeyDown, Vk::Return, 0); }

void PressEscape() { QueueInput(Current("press Escape in").Handle, Wm::KeyDown, Vk::Escape, 0); }

void ClickCloseBox() { QueueInput(Current("click the close box of").Handle, Wm::SysCommand, Sc::Close, 0); }

}  // namespace fw::headless
