// Turns the dialog templates of the program's resource script into the C++
// table that the platforms without Windows resources build their dialogs
// from, so that the native build shows the very dialog that windres
// compiles for Windows:
//
//   dialog_template_gen <script.rc> <include dir> <output.cpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "rc_dialogs.h"
#include "rc_tokens.h"

namespace {

// A C++ string literal; every byte outside printable ASCII as a
// three-digit octal escape, which cannot run into the next character.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\"";
}

std::string Hex(std::uint32_t value, int digits = 8) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*Xu", digits, value);
  return text;
}

std::string Generate(const std::vector<rc::DialogTemplate>& dialogs, const std::string& scriptName) {
  std::ostringstream out;
  out << "// Made by tools/template_gen from " << scriptName << "; do not edit.\n"
      << "#include \"framework/dialog_templates/compiled_templates.h\"\n\n"
      << "namespace fw::dialog_templates {\n\nnamespace {\n\n";
  for (std::size_t d = 0; d < dialogs.size(); ++d) {
    if (dialogs[d].Controls.empty()) continue;
    out << "constexpr DialogControlTemplate Controls" << d << "[] = {\n";
    for (const rc::ControlTemplate& c : dialogs[d].Controls) {
      out << "    {" << c.Id << ", " << Hex(c.ClassAtom, 4) << ", " << Literal(c.ClassName) << ", " << Literal(c.Text) << ", "
          << Hex(c.Style) << ", " << Hex(c.ExStyle) << ", " << c.X << ", " << c.Y << ", " << c.Cx << ", " << c.Cy
          << "},\n";
    }
    out << "};\n\n";
  }
  if (!dialogs.empty()) {
    out << "constexpr DialogTemplate Templates[] = {\n";
    for (std::size_t d = 0; d < dialogs.size(); ++d) {
      const rc::DialogTemplate& t = dialogs[d];
      out << "    {" << Literal(t.Name) << ", " << Hex(t.Style) << ", " << Hex(t.ExStyle) << ", " << t.X << ", " << t.Y
          << ", " << t.Cx << ", " << t.Cy << ", " << Literal(t.Caption) << ", " << t.FontSize << ", "
          << Literal(t.FontName) << ", ";
      if (t.Controls.empty()) {
        out << "nullptr, 0},\n";
      } else {
        out << "Controls" << d << ", " << t.Controls.size() << "},\n";
      }
    }
    out << "};\n\n";
  }
  out << "}  // namespace\n\n"
      << "std::span<const DialogTemplate> CompiledDialogTemplates() { return "
      << (dialogs.empty() ? "{}" : "Templates") << "; }\n\n"
      << "}  // namespace fw::dialog_templates\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: dialog_template_gen <script.rc> <include dir> <output.cpp>\n";
    return 2;
  }
  try {
    const rc::Script script = rc::ReadScript(argv[1], argv[2]);
    const std::string path = argv[1];
    const std::string code = Generate(rc::ParseDialogs(script), path.substr(path.find_last_of("/\\") + 1));
    std::ofstream output(argv[3], std::ios::binary);
    output << code;
    if (!output) {
      std::cerr << "dialog_template_gen: cannot write " << argv[3] << "\n";
      return 1;
    }
  } catch (const rc::ScriptError& error) {
    std::cerr << "dialog_template_gen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
