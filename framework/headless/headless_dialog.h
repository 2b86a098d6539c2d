// Dialogs on the headless platform: the templates compiled from the
// program's resource script, and control of the modal dialog that runs,
// for tests.
//
// A modal dialog is a window of the dialog class owned by its owner, with
// in-memory controls made from its template. Its loop takes messages from
// the headless queue and calls the wait handler when nothing is queued,
// so a test types and presses from its wait handler:
//
//   fw::headless::SetWaitHandler([] {
//     fw::headless::TypeControlText(IDC_COUNT, "12");
//     fw::headless::PressEnter();
//   });
//
// Enter clicks the default push button (IDOK when there is none), Escape
// sends IDCANCEL, the caption's close box is WM_SYSCOMMAND SC_CLOSE, which
// the dialog's default processing turns into WM_CLOSE, and a button press
// is WM_COMMAND with the button's id and BN_CLICKED.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/dialog_templates/compiled_templates.h"
#include "framework/types.h"

namespace fw::headless {

// --- Templates (framework/dialog_templates/compiled_templates.h) ------------
using dialog_templates::ButtonClassAtom;
using dialog_templates::CompiledDialogTemplates;
using dialog_templates::DialogControlTemplate;
using dialog_templates::DialogTemplate;
using dialog_templates::EditClassAtom;
using dialog_templates::FindDialogTemplate;
using dialog_templates::StaticClassAtom;

// --- The running dialog --------------------------------------------------------

struct DialogControlInfo {
  int Id = 0;  // as in the template: 65535 for -1
  std::string ClassName;
  std::string Text;  // the control's current text
  std::uint32_t Style = 0;
  TRect Rect;  // dialog units: left, top, left + width, top + height
};

struct DialogInfo {
  WindowHandle Handle = nullptr;
  WindowHandle Owner = nullptr;
  std::string TemplateName;
  std::string Caption;
  std::uint32_t Style = 0;
  std::vector<DialogControlInfo> Controls;  // template order
};

// The innermost modal dialog running now, if any.
std::optional<DialogInfo> CurrentDialog();
// Every modal run since Reset, in order of start, with the code it ended
// with (-1 for a template not found; nothing while still running).
struct DialogRunRecord {
  std::string TemplateName;
  WindowHandle Owner = nullptr;
  std::optional<int> Result;
};
std::vector<DialogRunRecord> DialogRuns();

// The text of a control of the current dialog; empty for an unknown id.
std::string ControlText(int controlId);

// As the user would, on the current dialog. Each of them fails the test
// program (message on stderr, abort) when no dialog runs or the control
// does not exist, since a script that misses its target would otherwise
// pass silently.
//
// Replaces an edit control's whole text (select all, type); the control
// tells the dialog with EN_CHANGE, as a real edit control does.
void TypeControlText(int controlId, const std::string& text);
// Queues the press of a button: WM_COMMAND with its id and BN_CLICKED.
void PressButton(int controlId);
// Queues Enter and Escape key presses to the dialog.
void PressEnter();
void PressEscape();
// Queues a click of the caption's close box.
void ClickCloseBox();

}  // namespace fw::headless
