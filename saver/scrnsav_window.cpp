#include "saver/scrnsav_window.h"

#include "framework/constants.h"
#include "framework/gdi.h"
#include "framework/system.h"

// The input handlers consume their messages whether or not they close the
// window: none of them reaches default processing.
const fw::MessageEntry<TScrnSavWindow> TScrnSavWindow::Messages[] = {
    {fw::Wm::MouseMove, &TScrnSavWindow::EvMouseMove},
    {fw::Wm::LButtonDown, &TScrnSavWindow::EvButtonDown},
    {fw::Wm::RButtonDown, &TScrnSavWindow::EvButtonDown},
    {fw::Wm::MButtonDown, &TScrnSavWindow::EvButtonDown},
    {fw::Wm::Activate, &TScrnSavWindow::EvActivate},
    {fw::Wm::ActivateApp, &TScrnSavWindow::EvActivateApp},
    {fw::Wm::KeyDown, &TScrnSavWindow::EvKeyDown},
    {fw::Wm::SysKeyDown, &TScrnSavWindow::EvKeyDown},
    {fw::Wm::SysCommand, &TScrnSavWindow::EvSysCommand},
};

TScrnSavWindow::TScrnSavWindow(fw::TWindow* parent, const char* title, fw::TModule* module)
    : fw::TFrameWindow(parent, title, nullptr, false, module) {
  fw::ShowMouseCursor(false);
  // No caption, border or system menu; hidden until the application shows it.
  Attr.Style = fw::Ws::Popup;
}

TScrnSavWindow::~TScrnSavWindow() { fw::ShowMouseCursor(true); }

void TScrnSavWindow::SetupWindow() {
  fw::TFrameWindow::SetupWindow();
  fw::GetCursorPosition(CursorAtStart);
  fw::TRect desktop;
  fw::GetWindowRectangle(fw::DesktopWindow(), desktop);
  // Cover the desktop without changing the z-order or activating.
  constexpr std::uint32_t flags = fw::Swp::NoZOrder | fw::Swp::NoActivate | fw::Swp::NoOwnerZOrder;
  static_assert(flags == 0x0214);
  fw::SetWindowPosition(GetHandle(), nullptr, desktop.left, desktop.top, static_cast<int>(desktop.Width()),
                        static_cast<int>(desktop.Height()), flags);
}

bool TScrnSavWindow::LookupMessage(fw::TMessage& msg) {
  return fw::DispatchFromTable(*this, Messages, msg) || fw::TFrameWindow::LookupMessage(msg);
}

void TScrnSavWindow::GetWindowClass(fw::TWindowClass& windowClass) {
  fw::TFrameWindow::GetWindowClass(windowClass);
  windowClass.Style |= fw::Cs::SaveBits;
  windowClass.Icon = fw::ClassIcon::None;
  // Erasing the background paints nothing.
  windowClass.Background = fw::StockNullBrush();
}

void TScrnSavWindow::RequestClose() { fw::PostWindowMessage(GetHandle(), fw::Wm::Close, 0, 0); }

// The window covers the desktop from the screen origin, so the client
// point of the message compares directly with the screen position.
void TScrnSavWindow::EvMouseMove(fw::TMessage& msg) {
  if (msg.Point() != CursorAtStart) RequestClose();
}

void TScrnSavWindow::EvButtonDown(fw::TMessage& msg) {
  (void)msg;
  RequestClose();
}

void TScrnSavWindow::EvActivate(fw::TMessage& msg) {
  if (fw::LowWord(msg.wParam) == fw::Wa::Inactive) RequestClose();
}

void TScrnSavWindow::EvActivateApp(fw::TMessage& msg) {
  if (msg.wParam == 0) RequestClose();
}

void TScrnSavWindow::EvKeyDown(fw::TMessage& msg) {
  (void)msg;
  RequestClose();
}

// The system's own attempt to start a screen saver is swallowed while
// this one runs; every other command takes its usual course.
void TScrnSavWindow::EvSysCommand(fw::TMessage& msg) {
  if ((msg.wParam & fw::Sc::CommandMask) == fw::Sc::ScreenSave) return;
  DefaultProcessing(msg);
}
