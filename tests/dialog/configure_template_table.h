// What the configuration dialog's template IDD_CONFIGURE must hold, as
// designed: both the compiled Windows resource and the table the headless
// platform generates from the script are checked against this.
#pragma once

#include <cstdint>

namespace expected {

// Windows style values (the Win32 test checks them against <windows.h>).
inline constexpr std::uint32_t WsPopup = 0x80000000;
// The rows of Controls leave out this bit and WsVisible; a check has to add or mask them before it
// compares styles.
inline constexpr std::uint32_t WsChild = 0x40000000;
inline constexpr std::uint32_t WsVisible = 0x10000000;
// Two bits, one of which is WsBorder, so testing a captioned window for WsBorder also succeeds.
inline constexpr std::uint32_t WsCaption = 0x00C00000;
inline constexpr std::uint32_t WsBorder = 0x00800000;
inline constexpr std::uint32_t WsSysMenu = 0x00080000;
// On a child control this bit and the next mean group and tab stop. On a top-level window Windows
// reads the same bits as the minimise and maximise boxes, so they do not belong in DialogStyle.
inline constexpr std::uint32_t WsGroup = 0x00020000;
inline constexpr std::uint32_t WsTabStop = 0x00010000;
inline constexpr std::uint32_t DsModalFrame = 0x0080;
inline constexpr std::uint32_t DsSetFont = 0x0040;
inline constexpr std::uint32_t Ds3dLook = 0x0004;
// Zero, like EsLeft and BsPushButton: it sets no bit and cannot be found with a bit test. The rows
// name it only to state the alignment.
inline constexpr std::uint32_t SsLeft = 0x0000;
inline constexpr std::uint32_t SsCenter = 0x0001;
inline constexpr std::uint32_t SsRight = 0x0002;
// The low bits of a static's style are a type number, not separate flags. 7 contains the bits of
// SsCenter and SsRight, so compare the masked type as a whole. BsGroupBox overlaps BsDefPushButton
// in the same way.
inline constexpr std::uint32_t SsBlackFrame = 0x0007;
inline constexpr std::uint32_t EsLeft = 0x0000;
inline constexpr std::uint32_t EsRight = 0x0002;
inline constexpr std::uint32_t EsMultiline = 0x0004;
inline constexpr std::uint32_t BsPushButton = 0x0000;
inline constexpr std::uint32_t BsDefPushButton = 0x0001;
inline constexpr std::uint32_t BsGroupBox = 0x0007;

// The numbers by which a Win32 dialog template names the predefined window classes, in place of a
// class name string.
inline constexpr std::uint16_t Button = 0x0080;
inline constexpr std::uint16_t Edit = 0x0081;
inline constexpr std::uint16_t Static = 0x0082;

inline constexpr const char* Name = "IDD_CONFIGURE";
// The flags combine to 0x90C800C4. DsSetFont means that the template also carries the font size
// and face given below.
inline constexpr std::uint32_t DialogStyle = WsPopup | WsVisible | WsCaption | WsSysMenu | DsModalFrame | DsSetFont | Ds3dLook;
// Dialog units, not pixels. They scale with the dialog's font, so another FontSize or FontName
// changes the size on screen of the dialog and its controls while these numbers stay the same.
inline constexpr std::int16_t X = 146, Y = 61, Cx = 246, Cy = 189;
inline constexpr const char* Caption = "\u00C9cran de veille Orvalie";  // UTF-8
inline constexpr std::uint16_t FontSize = 8;
inline constexpr const char* FontName = "MS Sans Serif";

// One row of the template. The OK button's Style is 1 here, while its full style with child and
// visible added is 0x50000001.
struct Control {
  std::uint16_t Id;  // -1 is 65535
  std::uint16_t ClassAtom;
  const char* Text;      // UTF-8
  std::uint32_t Style;   // beyond WS_CHILD and WS_VISIBLE
  std::int16_t X, Y, Cx, Cy;
};

// Several controls share this id, so it cannot be used to look one up; such a row is identified by
// its position in Controls.
inline constexpr std::uint16_t Unaddressed = 65535;

// In tab and Z order.
inline constexpr Control Controls[] = {
    {Unaddressed, Static, "Vitesse:", SsRight | WsGroup | WsTabStop, 38, 13, 33, 12},
    {116, Edit, "", EsLeft | WsBorder, 74, 12, 30, 12},
    {Unaddressed, Static, "Nombre de feuille:", SsRight | WsGroup | WsTabStop, 8, 28, 63, 13},
    {119, Edit, "", EsLeft | WsBorder, 74, 27, 30, 12},
    {Unaddressed, Static, "Rotation 1:", SsRight | WsGroup | WsTabStop, 33, 40, 38, 13},
    {117, Edit, "", EsLeft | WsBorder, 73, 41, 31, 12},
    {Unaddressed, Static, "Rotation 2:", SsRight | WsGroup | WsTabStop, 29, 57, 42, 10},
    {118, Edit, "", EsLeft | WsBorder, 73, 56, 31, 12},
    {104, Button, "Options Avanc\u00E9s", BsGroupBox | WsGroup | WsTabStop, 20, 73, 203, 43},
    {101, Static, "0% CPU apr\u00E8s", SsLeft | WsGroup | WsTabStop, 57, 88, 48, 8},
    {102, Edit, "0", EsRight | EsMultiline | WsBorder | WsGroup, 105, 86, 28, 12},
    {103, Static, "secondes.", SsLeft | WsGroup | WsTabStop, 137, 88, 36, 8},
    {Unaddressed, Static, "", SsBlackFrame | WsTabStop, 28, 121, 196, 2},
    {Unaddressed, Static, "\u00C9cran de veille Orvalie", SsCenter | WsGroup | WsTabStop, 75, 129, 99, 8},
    {Unaddressed, Static, "Version 1.2", SsCenter | WsGroup | WsTabStop, 95, 140, 60, 8},
    // The maker's notice and contact: the project's own texts.
    {Unaddressed, Static, "Logiciel libre, sans garantie.", SsCenter | WsGroup | WsTabStop, 33, 153, 184, 10},
    {Unaddressed, Static, "Pour nous \u00E9crire :\nle d\u00E9p\u00F4t du projet Orvalie.", SsCenter | WsGroup | WsTabStop,
     58, 165, 133, 20},
    {1, Button, "OK", BsDefPushButton, 129, 9, 50, 14},
    {2, Button, "Annuler", BsPushButton, 130, 28, 50, 14},
    {105, Static, "( 0 = Jamais )", SsLeft, 105, 101, 45, 8},
};

}  // namespace expected
