// The settings-dialog module's entry: the table through which the
// executable's backend (dialog_loader.cpp) calls the GTK dialog.
#include "framework/backend.h"
#include "framework/system.h"
#include "framework/x11/dialog_module.h"

namespace {

int RunModal(fw::TDialog& dialog, const char* templateName, fw::WindowHandle owner) {
  return fw::backend::RunModalDialog(dialog, templateName, nullptr, owner);
}

const fw::x11::DialogModule Module{
    RunModal,
    fw::backend::EndModalDialog,
    fw::backend::SetControlText,
    fw::backend::GetControlText,
    fw::ShowMessageBox,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const fw::x11::DialogModule* orvalie_dialog_module() {
  return &Module;
}
