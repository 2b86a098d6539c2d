// TScrnSavDlg: the configuration dialog. It shows the saver's settings
// when it opens and stores what the user typed when it is closed with OK;
// any other way of closing it stores nothing.
#pragma once

#include "framework/dialog.h"

class TScrnSavDlg : public fw::TDialog {
 public:
  TScrnSavDlg(fw::TWindow* parent, const char* templateName, fw::TModule* module);
  ~TScrnSavDlg() override;

  // The close hook (OK, Enter): stores the five fields, then closes the
  // dialog with the same code. A store that fails is reported to the user.
  void CloseWindow(int retValue = fw::Id::Ok) override;

 protected:
  // Fills the five fields from the profile.
  void SetupWindow() override;
  bool LookupMessage(fw::TMessage& msg) override;

 private:
  static const fw::MessageEntry<TScrnSavDlg> Messages[];
};
