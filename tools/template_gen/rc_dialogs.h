// The standard dialog templates (DIALOG statements) of a resource script,
// with the values windres gives them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rc_tokens.h"

namespace rc {

struct ControlTemplate {
  std::uint16_t Id = 0;
  std::uint16_t ClassAtom = 0;  // 0 when the class is given by name
  std::string ClassName;        // the predefined class's name for an atom
  std::string Text;
  std::uint32_t Style = 0;
  std::uint32_t ExStyle = 0;
  std::int16_t X = 0, Y = 0, Cx = 0, Cy = 0;
};

struct DialogTemplate {
  std::string Name;
  std::uint32_t Style = 0;
  std::uint32_t ExStyle = 0;
  std::int16_t X = 0, Y = 0, Cx = 0, Cy = 0;
  std::string Caption;
  std::uint16_t FontSize = 0;
  std::string FontName;
  std::vector<ControlTemplate> Controls;
};

// Every `name DIALOG` statement of the script. Controls must be CONTROL
// statements: the short forms (LTEXT, EDITTEXT, PUSHBUTTON, ...) add
// style bits of their own, which the script should rather show. Named
// templates only: a name that a header defines would be turned into a
// number by the preprocessor.
std::vector<DialogTemplate> ParseDialogs(const Script& script);

}  // namespace rc
