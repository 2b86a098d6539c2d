// TScrnSavWindow: the full-screen surface every saver animation draws on.
//
// A borderless popup laid over the whole desktop as soon as it exists. It
// hides the mouse cursor for as long as the object lives, paints nothing of
// its own, and asks to be closed at the first sign of the user: a mouse
// movement away from where the cursor stood at set-up, a mouse button, a
// key, or the loss of activation. It swallows the system's command to start
// a screen saver.
#pragma once

#include <string>

#include "framework/frame_window.h"

class TScrnSavWindow : public fw::TFrameWindow {
 public:
  TScrnSavWindow(fw::TWindow* parent, const char* title, fw::TModule* module = nullptr);
  ~TScrnSavWindow() override;

  // One step of the animation; the application calls it once per frame.
  virtual void AdvanceFrame() {}

 protected:
  // Lays the window over the desktop and records the cursor position.
  void SetupWindow() override;
  bool LookupMessage(fw::TMessage& msg) override;
  std::string WindowClassName() const override { return "OWLScreenSaverClass"; }
  void GetWindowClass(fw::TWindowClass& windowClass) override;

  void EvMouseMove(fw::TMessage& msg);
  void EvButtonDown(fw::TMessage& msg);
  void EvActivate(fw::TMessage& msg);
  void EvActivateApp(fw::TMessage& msg);
  void EvKeyDown(fw::TMessage& msg);
  void EvSysCommand(fw::TMessage& msg);

  // Screen position of the cursor at set-up: a mouse move to any other
  // point closes the saver.
  fw::TPoint CursorAtStart;

 private:
  // Posts WM_CLOSE to the window itself; nothing stops repeats.
  void RequestClose();

  static const fw::MessageEntry<TScrnSavWindow> Messages[];
};
