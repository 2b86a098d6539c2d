// The settings-dialog module's entry: the table through which the
// executable's backend (dialog_loader.cpp) calls the GTK dialog.
#include "framework/gtk/dialog_module.h"
#include "framework/gtk/gtk_dialog.h"

namespace {

const fw::gtk::DialogModule Module{
    fw::gtk::RunModalDialog, fw::gtk::EndModalDialog, fw::gtk::SetControlText,
    fw::gtk::GetControlText, fw::gtk::ShowMessageBox,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const fw::gtk::DialogModule* orvalie_dialog_module() {
  return &Module;
}
