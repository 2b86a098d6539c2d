// The dialog part of the Linux display backends' tables: the dialog
// functions and message boxes, forwarded to the settings-dialog module, which is loaded at
// the first dialog (or is linked in, in the dialog's tests). Without the
// module (never in saver mode) a message box is one line on stderr.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "framework/constants.h"
#include "framework/dialog_templates/compiled_templates.h"
#include "framework/program.h"
#include "framework/gtk/dialog_loader.h"
#include "framework/gtk/dialog_module.h"

namespace fw::gtk {
namespace {

const DialogModule* Loaded = nullptr;
bool FailedToShow = false;

// The module once loaded, or at once when its objects are part of the
// executable; null before that.
const DialogModule* Available() {
  if (!Loaded && orvalie_dialog_module) Loaded = orvalie_dialog_module();
  return Loaded;
}

std::string ExecutableFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  const std::string executable(path, static_cast<std::size_t>(length));
  return executable.substr(0, executable.rfind('/'));
}

// Beside the executable (the build tree), then where the installation
// keeps it, relative to the executable so that any prefix works.
const DialogModule* LoadModule() {
  if (Available()) return Loaded;
  const std::string folder = ExecutableFolder();
  std::string errors;
  for (const std::string& candidate :
       {folder + "/" ORVALIE_DIALOG_MODULE_NAME, folder + "/" ORVALIE_DIALOG_MODULE_FROM_EXECUTABLE}) {
    void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      errors = dlerror();
      continue;
    }
    const auto entry = reinterpret_cast<const DialogModule* (*)()>(dlsym(module, ORVALIE_DIALOG_MODULE_ENTRY));
    if (entry && (Loaded = entry())) return Loaded;
    dlclose(module);
  }
  std::fprintf(stderr, "%s: cannot load the settings dialog: %s\n", ProgramName(), errors.c_str());
  return nullptr;
}

bool ADialogFailedToShow() { return FailedToShow; }

int RunModalDialog(TDialog& dialog, const char* templateName, InstanceHandle instance, WindowHandle owner) {
  (void)instance;  // the program has one set of resources
  // Looked up here so that the executable holds the templates the module reads.
  if (!dialog_templates::FindDialogTemplate(templateName)) return -1;
  const DialogModule* module = LoadModule();
  // -1, as DialogBoxParam says it: the dialog was never shown.
  const int result = module ? module->RunModalDialog(dialog, templateName, owner) : -1;
  if (result == -1) FailedToShow = true;
  return result;
}

void EndModalDialog(WindowHandle dialog, int result) {
  if (Available()) Loaded->EndModalDialog(dialog, result);
}

void SetControlText(WindowHandle dialog, int controlId, const char* text) {
  if (Available()) Loaded->SetControlText(dialog, controlId, text);
}

void GetControlText(WindowHandle dialog, int controlId, char* buffer, int size) {
  if (Available()) {
    Loaded->GetControlText(dialog, controlId, buffer, size);
  } else if (buffer && size > 0) {
    buffer[0] = '\0';
  }
}

int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, std::uint32_t flags) {
  if (Available()) return Loaded->ShowMessageBox(owner, text, caption, flags);
  std::fprintf(stderr, "%s: %s%s%s\n", ProgramName(), caption ? caption : "", caption ? ": " : "", text ? text : "");
  return Id::Ok;
}

}  // namespace

const backend::DialogOps DialogOps = {RunModalDialog, EndModalDialog,      SetControlText,
                                      GetControlText, ShowMessageBox,      ADialogFailedToShow};

}  // namespace fw::gtk
