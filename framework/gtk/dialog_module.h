// The settings dialog is a module of its own (GTK 3), loaded only in
// configuration mode: a saver that linked GTK would map some seventy
// libraries, about 8 MB of memory, for a dialog it never shows. The
// executable exports its symbols, so that the module calls the framework
// (the dialog object, the templates, the signal pipe) in the executable.
// GTK runs on X and on Wayland alike, so every Linux display backend
// loads the same module.
#pragma once

#include <cstdint>

#include "framework/types.h"

namespace fw {
class TDialog;
}

namespace fw::gtk {

// What the module offers, with the meaning of the backend functions of the
// same names (framework/backend.h, framework/system.h).
struct DialogModule {
  int (*RunModalDialog)(TDialog& dialog, const char* templateName, WindowHandle owner);
  void (*EndModalDialog)(WindowHandle dialog, int result);
  void (*SetControlText)(WindowHandle dialog, int controlId, const char* text);
  void (*GetControlText)(WindowHandle dialog, int controlId, char* buffer, int size);
  // A GTK message dialog once GTK is started, one line on stderr before.
  int (*ShowMessageBox)(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags);
};

}  // namespace fw::gtk

// The module's one exported symbol. Weak here: an executable that links
// the module's objects in (the dialog's tests) has it without loading.
#define ORVALIE_DIALOG_MODULE_ENTRY "orvalie_dialog_module"
extern "C" __attribute__((weak)) const fw::gtk::DialogModule* orvalie_dialog_module();
