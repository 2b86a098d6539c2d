// Windows constants with their Windows values, under names that do not
// clash with <windows.h> macros (the win32 backend checks each value
// against the real header at compile time).
#pragma once

#include <cstdint>

namespace fw {

namespace Wm {  // message ids
inline constexpr std::uint32_t Null = 0x0000;
inline constexpr std::uint32_t Create = 0x0001;
inline constexpr std::uint32_t Destroy = 0x0002;
inline constexpr std::uint32_t Move = 0x0003;
inline constexpr std::uint32_t Size = 0x0005;
inline constexpr std::uint32_t Activate = 0x0006;
inline constexpr std::uint32_t SetFocus = 0x0007;
inline constexpr std::uint32_t KillFocus = 0x0008;
inline constexpr std::uint32_t Paint = 0x000F;
inline constexpr std::uint32_t Close = 0x0010;
inline constexpr std::uint32_t Quit = 0x0012;
inline constexpr std::uint32_t EraseBkgnd = 0x0014;
inline constexpr std::uint32_t ShowWindow = 0x0018;
inline constexpr std::uint32_t ActivateApp = 0x001C;
inline constexpr std::uint32_t SetCursor = 0x0020;
inline constexpr std::uint32_t WindowPosChanged = 0x0047;
inline constexpr std::uint32_t NcCreate = 0x0081;
inline constexpr std::uint32_t NcDestroy = 0x0082;
inline constexpr std::uint32_t KeyDown = 0x0100;
inline constexpr std::uint32_t KeyUp = 0x0101;
inline constexpr std::uint32_t Char = 0x0102;
inline constexpr std::uint32_t SysKeyDown = 0x0104;
inline constexpr std::uint32_t SysKeyUp = 0x0105;
inline constexpr std::uint32_t InitDialog = 0x0110;
inline constexpr std::uint32_t Command = 0x0111;
inline constexpr std::uint32_t SysCommand = 0x0112;
inline constexpr std::uint32_t MouseMove = 0x0200;
inline constexpr std::uint32_t LButtonDown = 0x0201;
inline constexpr std::uint32_t LButtonUp = 0x0202;
inline constexpr std::uint32_t LButtonDblClk = 0x0203;
inline constexpr std::uint32_t RButtonDown = 0x0204;
inline constexpr std::uint32_t RButtonUp = 0x0205;
inline constexpr std::uint32_t MButtonDown = 0x0207;
inline constexpr std::uint32_t MButtonUp = 0x0208;
inline constexpr std::uint32_t MouseWheel = 0x020A;
inline constexpr std::uint32_t XButtonDown = 0x020B;
inline constexpr std::uint32_t XButtonUp = 0x020C;
}  // namespace Wm

namespace Mk {  // mouse message wParam: buttons and keys held
inline constexpr std::uint32_t LButton = 0x0001;
inline constexpr std::uint32_t RButton = 0x0002;
inline constexpr std::uint32_t Shift = 0x0004;
inline constexpr std::uint32_t Control = 0x0008;
inline constexpr std::uint32_t MButton = 0x0010;
inline constexpr std::int32_t WheelDelta = 120;  // one notch of the wheel
}  // namespace Mk

namespace Sc {  // WM_SYSCOMMAND commands
inline constexpr std::uint32_t CommandMask = 0xFFF0;
inline constexpr std::uint32_t Close = 0xF060;
inline constexpr std::uint32_t ScreenSave = 0xF140;
inline constexpr std::uint32_t MonitorPower = 0xF170;
}  // namespace Sc

namespace Wa {  // WM_ACTIVATE states
inline constexpr std::uint32_t Inactive = 0;
inline constexpr std::uint32_t Active = 1;
inline constexpr std::uint32_t ClickActive = 2;
}  // namespace Wa

namespace SizeType {  // WM_SIZE wParam
inline constexpr std::uint32_t Restored = 0;
inline constexpr std::uint32_t Minimized = 1;
inline constexpr std::uint32_t Maximized = 2;
}  // namespace SizeType

namespace Ws {  // window styles
inline constexpr std::uint32_t Popup = 0x80000000;
inline constexpr std::uint32_t Child = 0x40000000;
inline constexpr std::uint32_t Visible = 0x10000000;
inline constexpr std::uint32_t Caption = 0x00C00000;
inline constexpr std::uint32_t Border = 0x00800000;
inline constexpr std::uint32_t SysMenu = 0x00080000;
inline constexpr std::uint32_t ThickFrame = 0x00040000;
inline constexpr std::uint32_t Group = 0x00020000;
inline constexpr std::uint32_t TabStop = 0x00010000;
inline constexpr std::uint32_t MinimizeBox = 0x00020000;
inline constexpr std::uint32_t MaximizeBox = 0x00010000;
inline constexpr std::uint32_t OverlappedWindow = 0x00CF0000;
}  // namespace Ws

namespace WsEx {  // extended window styles
inline constexpr std::uint32_t AppWindow = 0x00040000;
}  // namespace WsEx

namespace Cs {  // window class styles
inline constexpr std::uint32_t VRedraw = 0x0001;
inline constexpr std::uint32_t HRedraw = 0x0002;
inline constexpr std::uint32_t DblClks = 0x0008;
inline constexpr std::uint32_t SaveBits = 0x0800;
}  // namespace Cs

namespace Swp {  // SetWindowPos flags
inline constexpr std::uint32_t NoSize = 0x0001;
inline constexpr std::uint32_t NoMove = 0x0002;
inline constexpr std::uint32_t NoZOrder = 0x0004;
inline constexpr std::uint32_t NoActivate = 0x0010;
inline constexpr std::uint32_t NoOwnerZOrder = 0x0200;
}  // namespace Swp

namespace Sw {  // ShowWindow commands
inline constexpr int Hide = 0;
inline constexpr int ShowNormal = 1;
inline constexpr int Show = 5;
inline constexpr int ShowDefault = 10;
}  // namespace Sw

namespace Id {  // dialog command ids
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
}  // namespace Id

namespace Vk {  // virtual keys
inline constexpr std::uint32_t Return = 0x0D;
inline constexpr std::uint32_t Escape = 0x1B;
inline constexpr std::uint32_t Space = 0x20;
}  // namespace Vk

namespace Ps {  // pen styles
inline constexpr int Solid = 0;
}  // namespace Ps

namespace Rop {  // raster operations
inline constexpr std::uint32_t SrcCopy = 0x00CC0020;
}  // namespace Rop

namespace Mb {  // message box flags
inline constexpr std::uint32_t Ok = 0x00000000;
inline constexpr std::uint32_t IconError = 0x00000010;
inline constexpr std::uint32_t IconQuestion = 0x00000020;
inline constexpr std::uint32_t IconWarning = 0x00000030;
inline constexpr std::uint32_t IconInformation = 0x00000040;
inline constexpr std::uint32_t IconMask = 0x000000F0;
}  // namespace Mb

namespace Bn {  // button notifications (WM_COMMAND's high word)
inline constexpr std::uint16_t Clicked = 0;
}  // namespace Bn

namespace Bs {  // button styles
inline constexpr std::uint32_t TypeMask = 0x000F;
inline constexpr std::uint32_t DefPushButton = 0x0001;
inline constexpr std::uint32_t GroupBox = 0x0007;
}  // namespace Bs

namespace Ss {  // static control styles
inline constexpr std::uint32_t TypeMask = 0x001F;
inline constexpr std::uint32_t Center = 0x0001;
inline constexpr std::uint32_t Right = 0x0002;
inline constexpr std::uint32_t BlackFrame = 0x0007;
}  // namespace Ss

namespace Es {  // edit control styles
inline constexpr std::uint32_t Center = 0x0001;
inline constexpr std::uint32_t Right = 0x0002;
}  // namespace Es

// MAKEWPARAM: the low and high words of a message parameter
// (WM_COMMAND: the control's id and the notification).
constexpr std::uintptr_t MakeWParam(std::int32_t low, std::int32_t high) {
  return (static_cast<std::uint32_t>(low) & 0xFFFFu) | ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16);
}

// The system dialog-box class, as the integer atom FindWindow takes.
inline constexpr std::uint16_t DialogClassAtom = 0x8002;

// CW_USEDEFAULT: "let the window system choose" for a position or size.
inline constexpr std::int32_t UseDefault = static_cast<std::int32_t>(0x80000000u);

}  // namespace fw
