// Internal to the GTK dialogs: the record of one running dialog, whose
// address is the dialog's window handle, and the layout step that builds
// its widgets.
#pragma once

#include <exception>

#include "framework/dialog.h"
#include "framework/gtk/gtk_dialog.h"

namespace fw::gtk::detail {

struct GtkDialogRecord {
  GtkDialogView View;
  TDialog* Dialog = nullptr;
  GMainLoop* Loop = nullptr;
  bool Ended = false;
  bool Terminated = false;  // ended by a termination signal: the code stays IDCANCEL
  int Result = 0;
  // An exception from a handler, held while GTK's frames are on the stack.
  std::exception_ptr Pending;

  GtkDialogControl* FindControl(int controlId);
};

// The running dialog with this handle, or null; the innermost one.
GtkDialogRecord* FindRunningDialog(WindowHandle dialog);
GtkDialogRecord* InnermostDialog();

// Builds the window with its controls from the template (nothing is
// shown yet) into record.View.
void BuildDialogWindow(GtkDialogRecord& record, const dialog_templates::DialogTemplate& dialogTemplate);

}  // namespace fw::gtk::detail
