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
//     fw::headless::TypeControlText(IDC_NOMBRE, "12");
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

#include "framework/types.h"

namespace fw::headless {

// --- Templates ---------------------------------------------------------------

// The predefined control classes as a template names them.
inline constexpr std::uint16_t ButtonClassAtom = 0x0080;
inline constexpr std::uint16_t EditClassAtom = 0x0081;
inline constexpr std::uint16_t StaticClassAtom = 0x0082;

// One control of a standard dialog template, in dialog units. Texts are
// UTF-8.
struct DialogControlTemplate {
  std::uint16_t Id;         // the template's word: -1 is 65535
  std::uint16_t ClassAtom;  // 0 when the class is given by name
  const char* ClassName;    // "Button", "Edit", "Static", ... or the name given
  const char* Text;
  std::uint32_t Style;  // WS_CHILD and WS_VISIBLE included
  std::uint32_t ExStyle;
  std::int16_t X;
  std::int16_t Y;
  std::int16_t Cx;
  std::int16_t Cy;
};

struct DialogTemplate {
  const char* Name;  // the resource's name, as the script spells it
  std::uint32_t Style;
  std::uint32_t ExStyle;
  std::int16_t X;
  std::int16_t Y;
  std::int16_t Cx;
  std::int16_t Cy;
  const char* Caption;
  std::uint16_t FontSize;  // points; 0 without DS_SETFONT
  const char* FontName;
  const DialogControlTemplate* Controls;
  std::size_t ControlCount;

  std::span<const DialogControlTemplate> ControlList() const { return {Controls, ControlCount}; }
};

// Every dialog template of the program's resource script, in script order.
std::span<const DialogTemplate> CompiledDialogTemplates();
// The template of that name (resource names ignore case), or null.
const DialogTemplate* FindDialogTemplate(const char* name);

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
