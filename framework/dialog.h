// TDialog: a modal dialog built from a dialog template resource.
//
// IDOK runs CmOk, which calls the close hook CloseWindow(IDOK); IDCANCEL,
// Escape and the caption's close box run CmCancel, which ends the dialog
// with IDCANCEL without calling the close hook.
#pragma once

#include <string>

#include "framework/window.h"

namespace fw {

class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, const char* templateName, TModule* module);
  ~TDialog() override;

  // Runs the dialog modally, owned by the parent's window (no owner
  // without a parent), and returns the code it ended with.
  virtual int Execute();

  // The close hook: asks CanClose, then ends the dialog with retValue.
  void CloseWindow(int retValue = Id::Ok) override;
  void DefaultProcessing(TMessage& msg) override;

  // A control's text. GetItemText copies at most size - 1 characters.
  void SetItemText(int controlId, const char* text);
  void GetItemText(int controlId, char* buffer, int size) const;

  const std::string& GetTemplateName() const { return TemplateName; }

  void CmOk();
  void CmCancel();

 protected:
  bool LookupMessage(TMessage& msg) override;

  void EvInitDialog(TMessage& msg);
  void EvOkCommand(TMessage& msg) { (void)msg; CmOk(); }
  void EvCancelCommand(TMessage& msg) { (void)msg; CmCancel(); }
  void EvDefault(TMessage& msg) { DefaultProcessing(msg); }

 private:
  static const MessageEntry<TDialog> Messages[];

  std::string TemplateName;
};

}  // namespace fw
