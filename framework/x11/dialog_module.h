// The settings dialog is a module of its own (GTK 3), loaded only in
// configuration mode: a saver that linked GTK would map some seventy
// libraries, about 8 MB of memory, for a dialog it never shows. The
// executable exports its symbols, so that the module calls the framework
// (the dialog object, the templates, the signal pipe) in the executable.
#pragma once

#include <cstdint>

#include "framework/types.h"

namespace fw {
class TDialog;
}

namespace fw::x11 {

// What the module offers, with the meaning of the backend functions of the
// same names (framework/backend.h, framework/system.h).
struct DialogModule {
  int (*RunModalDialog)(TDialog& dialog, const char* templateName, WindowHandle owner);
  void (*EndModalDialog)(WindowHandle dialog, int result);
  void (*SetControlText)(WindowHandle dialog, int controlId, const char* text);
  void (*GetControlText)(WindowHandle dialog, int controlId, char* buffer, int size);
  // Only while a dialog runs, or once one has (GTK is started).
  int (*ShowMessageBox)(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags);
};

}  // namespace fw::x11

// The module's one exported symbol.
#define ORVALIE_DIALOG_MODULE_ENTRY "orvalie_dialog_module"
extern "C" const fw::x11::DialogModule* orvalie_dialog_module();
