// The dialog templates of the program's resource script, compiled into a
// table at build time (res/template_gen), for the platforms that have no
// Windows resources and build their dialogs from this table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace fw::dialog_templates {

// The predefined control classes as a template names them.
inline constexpr std::uint16_t ButtonClassAtom = 0x0080;
inline constexpr std::uint16_t EditClassAtom = 0x0081;
inline constexpr std::uint16_t StaticClassAtom = 0x0082;

// One control of a standard dialog template, in dialog units. Texts are
// UTF-8.
struct DialogControlTemplate {
  std::uint16_t Id;         // the template's word: -1 is 65535
  std::uint16_t ClassAtom;  // 0 when the class is given by name
  const char* ClassName;    // "Button", "Edit", "Static", ... or the name given
  const char* Text;
  std::uint32_t Style;  // WS_CHILD and WS_VISIBLE included
  std::uint32_t ExStyle;
  std::int16_t X;
  std::int16_t Y;
  std::int16_t Cx;
  std::int16_t Cy;
};

struct DialogTemplate {
  const char* Name;  // the resource's name, as the script spells it
  std::uint32_t Style;
  std::uint32_t ExStyle;
  std::int16_t X;
  std::int16_t Y;
  std::int16_t Cx;
  std::int16_t Cy;
  const char* Caption;
  std::uint16_t FontSize;  // points; 0 without DS_SETFONT
  const char* FontName;
  const DialogControlTemplate* Controls;
  std::size_t ControlCount;

  std::span<const DialogControlTemplate> ControlList() const { return {Controls, ControlCount}; }
};

// Every dialog template of the program's resource script, in script order.
std::span<const DialogTemplate> CompiledDialogTemplates();
// The template of that name (resource names ignore case), or null.
const DialogTemplate* FindDialogTemplate(const char* name);

}  // namespace fw::dialog_templates
