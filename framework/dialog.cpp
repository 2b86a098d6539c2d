/*
 * Runs a modal dialog through the backend and routes its messages. Execute hands this object to
 * RunModalDialog, which returns once CloseWindow or CmCancel has called EndModalDialog for the
 * dialog's handle. In between, LookupMessage takes the opening message to EvInitDialog, which runs
 * SetupWindow, and the button commands to CmOk or CmCancel.
 */
#include "framework/dialog.h"

#include "framework/backend.h"

namespace fw {

const MessageEntry<TDialog> TDialog::Messages[] = {
    {Wm::InitDialog, &TDialog::EvInitDialog},
    {Wm::Command, &TDialog::EvOkCommand, Id::Ok},
    {Wm::Command, &TDialog::EvCancelCommand, Id::Cancel},
    // The caption's close box cancels, as the dialog manager does.
    {Wm::Close, &TDialog::EvCancelCommand},
    // The dialog manager paints dialogs itself.
    {Wm::Paint, &TDialog::EvDefault},
};

TDialog::TDialog(TWindow* parent, const char* templateName, TModule* module)
    : TWindow(parent, nullptr, module), TemplateName(templateName ? templateName : "") {}

TDialog::~TDialog() = default;

int TDialog::Execute() {
  const WindowHandle owner = GetParent() ? GetParent()->GetHandle() : nullptr;
  const InstanceHandle instance = GetModule() ? GetModule()->GetInstance() : nullptr;
  return backend::RunModalDialog(*this, TemplateName.c_str(), instance, owner);
}

// The dialog's own table is tried first, so its Close and Paint entries win over whatever TWindow
// would do with those messages.
bool TDialog::LookupMessage(TMessage& msg) {
  return DispatchFromTable(*this, Messages, msg) || TWindow::LookupMessage(msg);
}

void TDialog::DefaultProcessing(TMessage& msg) { msg.Result = backend::DefaultWindowProcessing(msg); }

void TDialog::EvInitDialog(TMessage& msg) {
  SetupWindow();
  msg.Result = 1;  // let the dialog manager set the focus
}

// When CanClose refuses, nothing is ended and the dialog stays open.
void TDialog::CloseWindow(int retValue) {
  if (CanClose()) backend::EndModalDialog(GetHandle(), retValue);
}

void TDialog::CmOk() { CloseWindow(Id::Ok); }

void TDialog::CmCancel() { backend::EndModalDialog(GetHandle(), Id::Cancel); }

void TDialog::SetItemText(int controlId, const char* text) {
  backend::SetControlText(GetHandle(), controlId, text);
}

void TDialog::GetItemText(int controlId, char* buffer, int size) const {
  backend::GetControlText(GetHandle(), controlId, buffer, size);
}

}  // namespace fw
