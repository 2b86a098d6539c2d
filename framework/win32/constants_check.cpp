// Compile-time proof that the framework's constants and value types are
// the ones of <windows.h>.
#include <utility>

#include "framework/constants.h"
#include "framework/types.h"
#include "framework/win32/win32_api.h"

namespace {

// cmp_equal compares the mathematical values whatever the signs and widths of the two types: an
// int -1 and an unsigned 0xFFFFFFFF differ here, while == would convert one of them and call them
// equal. It takes only integer types, so a constant turned into an enumerator would stop compiling
// here.
constexpr bool Same(auto ours, auto windows) { return std::cmp_equal(ours, windows); }

namespace Wm = fw::Wm;
// Message numbers cross the backend untranslated: DeliverMessage copies them into TMessage and
// DefaultWindowProcessing hands them back to the system, so a differing value would reach the
// wrong handler.
static_assert(Same(Wm::Null, WM_NULL));
static_assert(Same(Wm::Create, WM_CREATE));
static_assert(Same(Wm::Destroy, WM_DESTROY));
static_assert(Same(Wm::Move, WM_MOVE));
static_assert(Same(Wm::Size, WM_SIZE));
static_assert(Same(Wm::Activate, WM_ACTIVATE));
static_assert(Same(Wm::SetFocus, WM_SETFOCUS));
static_assert(Same(Wm::KillFocus, WM_KILLFOCUS));
static_assert(Same(Wm::Paint, WM_PAINT));
static_assert(Same(Wm::Close, WM_CLOSE));
static_assert(Same(Wm::Quit, WM_QUIT));
static_assert(Same(Wm::EraseBkgnd, WM_ERASEBKGND));
static_assert(Same(Wm::ShowWindow, WM_SHOWWINDOW));
static_assert(Same(Wm::ActivateApp, WM_ACTIVATEAPP));
static_assert(Same(Wm::SetCursor, WM_SETCURSOR));
static_assert(Same(Wm::WindowPosChanged, WM_WINDOWPOSCHANGED));
static_assert(Same(Wm::NcCreate, WM_NCCREATE));
static_assert(Same(Wm::XButtonDown, WM_XBUTTONDOWN));
static_assert(Same(Wm::XButtonUp, WM_XBUTTONUP));
// Mouse messages combine these as bits: the left button with Shift held is 0x0001 | 0x0004 =
// 0x0005.
static_assert(Same(fw::Mk::LButton, MK_LBUTTON));
static_assert(Same(fw::Mk::RButton, MK_RBUTTON));
static_assert(Same(fw::Mk::Shift, MK_SHIFT));
static_assert(Same(fw::Mk::Control, MK_CONTROL));
static_assert(Same(fw::Mk::MButton, MK_MBUTTON));
// Not a bit like its neighbours but a distance: one notch of the wheel, 120.
static_assert(Same(fw::Mk::WheelDelta, WHEEL_DELTA));
// The last message of a window's life, on which the window and dialog procedures drop the handle's
// binding.
static_assert(Same(Wm::NcDestroy, WM_NCDESTROY));
static_assert(Same(Wm::KeyDown, WM_KEYDOWN));
static_assert(Same(Wm::KeyUp, WM_KEYUP));
static_assert(Same(Wm::Char, WM_CHAR));
static_assert(Same(Wm::SysKeyDown, WM_SYSKEYDOWN));
static_assert(Same(Wm::SysKeyUp, WM_SYSKEYUP));
static_assert(Same(Wm::InitDialog, WM_INITDIALOG));
static_assert(Same(Wm::Command, WM_COMMAND));
static_assert(Same(Wm::SysCommand, WM_SYSCOMMAND));
static_assert(Same(Wm::MouseMove, WM_MOUSEMOVE));
static_assert(Same(Wm::LButtonDown, WM_LBUTTONDOWN));
static_assert(Same(Wm::LButtonUp, WM_LBUTTONUP));
static_assert(Same(Wm::LButtonDblClk, WM_LBUTTONDBLCLK));
static_assert(Same(Wm::RButtonDown, WM_RBUTTONDOWN));
static_assert(Same(Wm::RButtonUp, WM_RBUTTONUP));
static_assert(Same(Wm::MButtonDown, WM_MBUTTONDOWN));
static_assert(Same(Wm::MButtonUp, WM_MBUTTONUP));
static_assert(Same(Wm::MouseWheel, WM_MOUSEWHEEL));

// Sc::CommandMask has no name in <windows.h>: the system's documentation
// gives the low four bits of the command as its own.
static_assert(Same(fw::Sc::Close, SC_CLOSE));
// The low four bits of the value are clear, so a masked command still compares equal: 0xF142 &
// 0xFFF0 = 0xF140.
static_assert(Same(fw::Sc::ScreenSave, SC_SCREENSAVE));
static_assert(Same(fw::Sc::MonitorPower, SC_MONITORPOWER));

// Activation states are plain numbers in the low word of wParam; the high word tells whether the
// window is minimized, so the low word has to be compared alone.
static_assert(Same(fw::Wa::Inactive, WA_INACTIVE));
static_assert(Same(fw::Wa::Active, WA_ACTIVE));
static_assert(Same(fw::Wa::ClickActive, WA_CLICKACTIVE));

static_assert(Same(fw::SizeType::Restored, SIZE_RESTORED));
static_assert(Same(fw::SizeType::Minimized, SIZE_MINIMIZED));
static_assert(Same(fw::SizeType::Maximized, SIZE_MAXIMIZED));

namespace Ws = fw::Ws;
// The top bit makes the sign matter: WS_POPUP is the unsigned 0x80000000, and the same bits held
// in a signed 32-bit int would be negative and fail this check.
static_assert(Same(Ws::Popup, WS_POPUP));
static_assert(Same(Ws::Child, WS_CHILD));
static_assert(Same(Ws::Visible, WS_VISIBLE));
// Two bits, 0x00C00000, one of which is WS_BORDER: a test for a caption must find both, or a
// merely bordered window passes too.
static_assert(Same(Ws::Caption, WS_CAPTION));
static_assert(Same(Ws::Border, WS_BORDER));
static_assert(Same(Ws::SysMenu, WS_SYSMENU));
static_assert(Same(Ws::ThickFrame, WS_THICKFRAME));
// Group and TabStop share their bits with MinimizeBox and MaximizeBox below; which meaning holds
// depends on whether the window is a control or a framed window.
static_assert(Same(Ws::Group, WS_GROUP));
static_assert(Same(Ws::TabStop, WS_TABSTOP));
static_assert(Same(Ws::MinimizeBox, WS_MINIMIZEBOX));
static_assert(Same(Ws::MaximizeBox, WS_MAXIMIZEBOX));
static_assert(Same(Ws::OverlappedWindow, WS_OVERLAPPEDWINDOW));
static_assert(Same(fw::WsEx::AppWindow, WS_EX_APPWINDOW));

static_assert(Same(fw::Cs::VRedraw, CS_VREDRAW));
static_assert(Same(fw::Cs::HRedraw, CS_HREDRAW));
// Without this class style a second quick click arrives as another WM_LBUTTONDOWN, never as
// WM_LBUTTONDBLCLK.
static_assert(Same(fw::Cs::DblClks, CS_DBLCLKS));
static_assert(Same(fw::Cs::SaveBits, CS_SAVEBITS));

// Each of these bits switches a part of SetWindowPos off, so flags of 0 move, size, reorder and
// activate the window.
static_assert(Same(fw::Swp::NoSize, SWP_NOSIZE));
static_assert(Same(fw::Swp::NoMove, SWP_NOMOVE));
static_assert(Same(fw::Swp::NoZOrder, SWP_NOZORDER));
static_assert(Same(fw::Swp::NoActivate, SWP_NOACTIVATE));
static_assert(Same(fw::Swp::NoOwnerZOrder, SWP_NOOWNERZORDER));

static_assert(Same(fw::Sw::Hide, SW_HIDE));
static_assert(Same(fw::Sw::ShowNormal, SW_SHOWNORMAL));
static_assert(Same(fw::Sw::Show, SW_SHOW));
static_assert(Same(fw::Sw::ShowDefault, SW_SHOWDEFAULT));

static_assert(Same(fw::Id::Ok, IDOK));
static_assert(Same(fw::Id::Cancel, IDCANCEL));

static_assert(Same(fw::Vk::Return, VK_RETURN));
static_assert(Same(fw::Vk::Escape, VK_ESCAPE));
static_assert(Same(fw::Vk::Space, VK_SPACE));

static_assert(Same(fw::Ps::Solid, PS_SOLID));
// BlockTransfer passes its raster operation to BitBlt as it is, so the full 32-bit code has to
// match.
static_assert(Same(fw::Rop::SrcCopy, SRCCOPY));

static_assert(Same(fw::Mb::Ok, MB_OK));
static_assert(Same(fw::Mb::IconError, MB_ICONERROR));
static_assert(Same(fw::Mb::IconWarning, MB_ICONWARNING));
static_assert(Same(fw::Mb::IconQuestion, MB_ICONQUESTION));
static_assert(Same(fw::Mb::IconInformation, MB_ICONINFORMATION));
// The icon is a number in a four-bit field, not a set of flags: Warning, 0x30, contains the bits
// of both Error, 0x10, and Question, 0x20. Mask first, then compare.
static_assert(Same(fw::Mb::IconMask, MB_ICONMASK));
static_assert(Same(fw::Bn::Clicked, BN_CLICKED));
// Button types are numbers too: GroupBox, 7, has the bit of DefPushButton, 1, so an unmasked bit
// test would confuse them.
static_assert(Same(fw::Bs::TypeMask, BS_TYPEMASK));
static_assert(Same(fw::Bs::DefPushButton, BS_DEFPUSHBUTTON));
static_assert(Same(fw::Bs::GroupBox, BS_GROUPBOX));
static_assert(Same(fw::Ss::TypeMask, SS_TYPEMASK));
static_assert(Same(fw::Ss::Center, SS_CENTER));
static_assert(Same(fw::Ss::Right, SS_RIGHT));
static_assert(Same(fw::Ss::BlackFrame, SS_BLACKFRAME));
static_assert(Same(fw::Es::Center, ES_CENTER));
static_assert(Same(fw::Es::Right, ES_RIGHT));
static_assert(Same(fw::MakeWParam(1, 0), MAKEWPARAM(1, BN_CLICKED)));
// A negative id must be cut to 16 bits before the halves are joined: -2 gives 0xFFFE and the
// result is 0x1234FFFE. Sign-extended, it would overwrite the high word.
static_assert(Same(fw::MakeWParam(-2, 0x1234), MAKEWPARAM(-2, 0x1234)));

// DialogClassAtom: WC_DIALOG is MAKEINTATOM(0x8002), a pointer that no
// constant expression can take apart; the tests find a dialog-class window
// by it instead.
static_assert(Same(fw::UseDefault, CW_USEDEFAULT));

// Converting -1 shows the signedness: WParam must be unsigned and LParam and LResult signed, or
// widening a 32-bit value to 64 bits would fill the upper half differently.
static_assert(sizeof(fw::WParam) == sizeof(WPARAM) && fw::WParam(-1) > 0 && WPARAM(-1) > 0);
static_assert(sizeof(fw::LParam) == sizeof(LPARAM) && fw::LParam(-1) < 0 && LPARAM(-1) < 0);
static_assert(sizeof(fw::LResult) == sizeof(LRESULT) && fw::LResult(-1) < 0 && LRESULT(-1) < 0);
static_assert(sizeof(fw::ColorRef) == sizeof(COLORREF));
// Three different bytes prove the order as well: red is lowest, giving 0x00563412, so swapped
// channels fail.
static_assert(Same(fw::Rgb(0x12, 0x34, 0x56), RGB(0x12, 0x34, 0x56)));

// The handles are the Windows handle values, held in pointers of the same width.
static_assert(sizeof(fw::WindowHandle) == sizeof(HWND));
static_assert(sizeof(fw::DcHandle) == sizeof(HDC));
static_assert(sizeof(fw::GdiHandle) == sizeof(HGDIOBJ));
static_assert(sizeof(fw::InstanceHandle) == sizeof(HINSTANCE));

}  // namespace
