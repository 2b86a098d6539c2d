/*
 * Ties a window object to a backend handle from creation to destruction and routes the messages
 * that reach it. Create registers the class when needed and asks the backend for the window; from
 * then on ReceiveMessage tries the message tables first and default processing second. Much
 * depends on Handle: EvNcDestroy clears it, so after Destroy the same object can be created again.
 * A parent owns its children and deletes them.
 */
#include "framework/window.h"

#include <algorithm>

#include "framework/backend.h"
#include "framework/gdi.h"
#include "framework/system.h"

namespace fw {

const MessageEntry<TWindow> TWindow::Messages[] = {
    {Wm::Close, &TWindow::EvClose},
    {Wm::Destroy, &TWindow::EvDestroy},
    {Wm::NcDestroy, &TWindow::EvNcDestroy},
    {Wm::Paint, &TWindow::EvPaint},
};

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Module(module), Title(title ? title : "") {
  SetParent(parent);
}

TWindow::TWindow(WindowHandle handle, TModule* module) : Handle(handle), Module(module), Alias(true) {}

TWindow::~TWindow() {
  // Children still attached go with their parent, youngest first.
  while (!Children.empty()) delete Children.back();
  // This call is what ends a parent's delete loop: each deleted child takes itself out of
  // Children.
  if (Parent) Parent->RemoveChild(this);
  // The derived part is gone by now, so messages sent from here reach TWindow's own handlers, not
  // overrides.
  if (Handle && !Alias) backend::DestroyWindowHandle(Handle);
}

void TWindow::SetParent(TWindow* parent) {
  if (Parent == parent) return;
  // Leaving the old list first keeps a child in one list, so two parents cannot both delete it.
  if (Parent) Parent->RemoveChild(this);
  Parent = parent;
  if (Parent) Parent->AddChild(this);
}

void TWindow::AddChild(TWindow* child) { Children.push_back(child); }

void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

void TWindow::GetWindowClass(TWindowClass& windowClass) {
  windowClass.Style = Cs::DblClks;
  windowClass.Instance = Module ? Module->GetInstance() : nullptr;
  windowClass.Icon = ClassIcon::None;
  windowClass.Cursor = ClassCursor::Arrow;
  windowClass.Background = nullptr;
  windowClass.ClassName = WindowClassName();
}

bool TWindow::Create() {
  if (Handle) return true;
  const std::string className = WindowClassName();
  const InstanceHandle instance = Module ? Module->GetInstance() : nullptr;
  if (!backend::IsClassRegistered(className, instance)) {
    TWindowClass windowClass;
    GetWindowClass(windowClass);
    // Set again so that an overriding GetWindowClass cannot register a name other than the one
    // looked up and created.
    windowClass.ClassName = className;
    if (!backend::RegisterWindowClass(windowClass)) return false;
  }
  // The application's main window shows in the task list.
  if (IsMainWindow) Attr.ExStyle |= WsEx::AppWindow;
  if (!backend::CreateWindowFor(*this, className, instance)) return false;
  SetupWindow();
  // SetupWindow may have destroyed the window, which clears Handle.
  return Handle != nullptr;
}

bool TWindow::Show(int showCommand) { return Handle && backend::ShowWindowHandle(Handle, showCommand); }

void TWindow::Destroy() {
  if (Handle && !Alias) backend::DestroyWindowHandle(Handle);
}

LResult TWindow::ReceiveMessage(TMessage& msg) {
  // A handler that sets no result, such as EvClose, answers 0.
  msg.Result = 0;
  if (!LookupMessage(msg)) DefaultProcessing(msg);
  return msg.Result;
}

bool TWindow::LookupMessage(TMessage& msg) { return DispatchFromTable(*this, Messages, msg); }

void TWindow::DefaultProcessing(TMessage& msg) { msg.Result = backend::DefaultWindowProcessing(msg); }

void TWindow::CloseWindow(int retValue) {
  (void)retValue;
  if (CanClose()) Destroy();
}

void TWindow::EvClose(TMessage& msg) {
  (void)msg;
  CloseWindow();
}

void TWindow::EvDestroy(TMessage& msg) {
  if (IsMainWindow) backend::PostQuit(0);
  DefaultProcessing(msg);
}

void TWindow::EvNcDestroy(TMessage& msg) {
  DefaultProcessing(msg);
  Handle = nullptr;
}

void TWindow::EvPaint(TMessage& msg) {
  (void)msg;
  TRect paintRect;
  bool erase = false;
  TPaintDC dc(Handle, paintRect, erase);
  Paint(dc, erase, paintRect);
}

void TWindow::Paint(TDC& dc, bool erase, const TRect& paintRect) {
  (void)dc;
  (void)erase;
  (void)paintRect;
}

}  // namespace fw
