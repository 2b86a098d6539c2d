// The settings dialog of the Linux savers: a GTK 3 window built from a
// dialog template of the program's resource script, and what tests see
// of it.
//
// RunModalDialog starts GTK on its first call (configuration mode only;
// the saver never loads a widget), lays the template's controls out on a
// GtkFixed at their template positions, converted from dialog units with
// base units measured on the GTK font (DialogBaseUnits), delivers
// WM_INITDIALOG, shows the window centred on the screen and runs its own
// main loop until EndModalDialog. Push buttons send WM_COMMAND with their
// id, Escape sends IDCANCEL, the window manager's close request WM_CLOSE;
// Enter in a field presses the default push button. A termination signal
// ends the dialog as IDCANCEL does. The window is destroyed before
// RunModalDialog returns.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/dialog_templates/compiled_templates.h"
#include "framework/types.h"

namespace fw {
class TDialog;
}

namespace fw::gtk {

// gtk_init_check once; false (and a line on stderr) without a display.
bool StartGtk();
// True once StartGtk has succeeded.
bool GtkStarted();

// Pixels per 4 horizontal and per 8 vertical dialog units, as Windows'
// dialog base units are for the dialog's font.
struct DialogBaseUnits {
  int X = 0;
  int Y = 0;
  friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// A dialog-unit rectangle in pixels with these base units, rounded as
// Windows' MapDialogRect rounds.
TRect DialogUnitsToPixels(const TRect& units, DialogBaseUnits base);

struct GtkDialogControl {
  const dialog_templates::DialogControlTemplate* Template = nullptr;
  GtkWidget* Widget = nullptr;  // a GtkLabel, GtkEntry, GtkButton, GtkFrame or GtkSeparator
  TRect Pixels;                 // where it sits on the dialog's GtkFixed
};

struct GtkDialogView {
  WindowHandle Handle = nullptr;
  const dialog_templates::DialogTemplate* Template = nullptr;
  GtkWindow* Window = nullptr;
  GtkWidget* Fixed = nullptr;
  DialogBaseUnits Measured;  // the font's own
  DialogBaseUnits Used;      // Measured, or more where a control's text needed it
  std::vector<GtkDialogControl> Controls;  // template order
};

// The module's dialog functions and message box (dialog_module.h), with
// the meaning of backend::RunModalDialog, EndModalDialog, SetControlText,
// GetControlText and fw::ShowMessageBox.
int RunModalDialog(TDialog& dialog, const char* templateName, WindowHandle owner);
void EndModalDialog(WindowHandle dialog, int result);
void SetControlText(WindowHandle dialog, int controlId, const char* text);
void GetControlText(WindowHandle dialog, int controlId, char* buffer, int size);
int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags);

// The innermost dialog running now, or null.
const GtkDialogView* CurrentGtkDialog();
// The GTK window of a running dialog's handle, or null.
GtkWindow* GtkDialogWindow(WindowHandle dialog);

// Called once per dialog, from its loop, after its window has been mapped
// (tests drive the dialog from it). An empty function removes it.
void SetDialogShownHandler(std::function<void()> handler);

}  // namespace fw::gtk
