/*
 * Finds the DIALOG statements in a script's tokens and returns them as plain templates with their
 * numbers worked out. ParseDialogs runs one Parser, which moves a single cursor forward: Dialogs
 * looks for a name followed by DIALOG, Dialog reads the header and the body, and Control reads the
 * fields of one control. Numbers come from a small recursive evaluator that looks a name up first
 * in the script's defines, then in a fixed table. Input outside this grammar ends the reading with
 * a ScriptError, so no partial list is returned.
 */
#include "rc_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <type_traits>
#include <utility>

namespace rc {

namespace {

// The names of the system headers (<winresrc.h>) that dialog statements use.
struct KnownConstant {
  const char* Name;
  // Wider than a style word, so that 0x80000000 stays positive while an expression is worked out;
  // Fit cuts the result to the field.
  std::int64_t Value;
};
// Searched only after the script's defines, so a define of the same name wins. A name found in
// neither place stops the reading, so a further system constant needs a row here.
constexpr KnownConstant SystemConstants[] = {
    {"WS_OVERLAPPED", 0x00000000},  {"WS_POPUP", 0x80000000},      {"WS_CHILD", 0x40000000},
    {"WS_MINIMIZE", 0x20000000},    {"WS_VISIBLE", 0x10000000},    {"WS_DISABLED", 0x08000000},
    {"WS_CLIPSIBLINGS", 0x04000000}, {"WS_CLIPCHILDREN", 0x02000000}, {"WS_MAXIMIZE", 0x01000000},
    {"WS_CAPTION", 0x00C00000},     {"WS_BORDER", 0x00800000},     {"WS_DLGFRAME", 0x00400000},
    {"WS_VSCROLL", 0x00200000},     {"WS_HSCROLL", 0x00100000},    {"WS_SYSMENU", 0x00080000},
    {"WS_THICKFRAME", 0x00040000},  {"WS_GROUP", 0x00020000},      {"WS_TABSTOP", 0x00010000},
    {"WS_MINIMIZEBOX", 0x00020000}, {"WS_MAXIMIZEBOX", 0x00010000},

    {"DS_ABSALIGN", 0x0001},   {"DS_SYSMODAL", 0x0002},   {"DS_3DLOOK", 0x0004},
    {"DS_FIXEDSYS", 0x0008},   {"DS_NOFAILCREATE", 0x0010}, {"DS_LOCALEDIT", 0x0020},
    {"DS_SETFONT", 0x0040},    {"DS_MODALFRAME", 0x0080}, {"DS_NOIDLEMSG", 0x0100},
    {"DS_SETFOREGROUND", 0x0200}, {"DS_CONTROL", 0x0400}, {"DS_CENTER", 0x0800},
    {"DS_CENTERMOUSE", 0x1000}, {"DS_CONTEXTHELP", 0x2000},

    {"SS_LEFT", 0x00},        {"SS_CENTER", 0x01},      {"SS_RIGHT", 0x02},      {"SS_ICON", 0x03},
    {"SS_BLACKRECT", 0x04},   {"SS_GRAYRECT", 0x05},    {"SS_WHITERECT", 0x06},  {"SS_BLACKFRAME", 0x07},
    {"SS_GRAYFRAME", 0x08},   {"SS_WHITEFRAME", 0x09},  {"SS_SIMPLE", 0x0B},     {"SS_LEFTNOWORDWRAP", 0x0C},
    {"SS_ETCHEDHORZ", 0x10},  {"SS_ETCHEDVERT", 0x11},  {"SS_ETCHEDFRAME", 0x12}, {"SS_NOPREFIX", 0x80},
    {"SS_NOTIFY", 0x100},     {"SS_SUNKEN", 0x1000},

    {"ES_LEFT", 0x0000},      {"ES_CENTER", 0x0001},    {"ES_RIGHT", 0x0002},    {"ES_MULTILINE", 0x0004},
    {"ES_UPPERCASE", 0x0008}, {"ES_LOWERCASE", 0x0010}, {"ES_PASSWORD", 0x0020}, {"ES_AUTOVSCROLL", 0x0040},
    {"ES_AUTOHSCROLL", 0x0080}, {"ES_NOHIDESEL", 0x0100}, {"ES_OEMCONVERT", 0x0400}, {"ES_READONLY", 0x0800},
    {"ES_WANTRETURN", 0x1000}, {"ES_NUMBER", 0x2000},

    {"BS_PUSHBUTTON", 0x0},   {"BS_DEFPUSHBUTTON", 0x1}, {"BS_CHECKBOX", 0x2},  {"BS_AUTOCHECKBOX", 0x3},
    {"BS_RADIOBUTTON", 0x4},  {"BS_3STATE", 0x5},        {"BS_AUTO3STATE", 0x6}, {"BS_GROUPBOX", 0x7},
    {"BS_USERBUTTON", 0x8},   {"BS_AUTORADIOBUTTON", 0x9}, {"BS_OWNERDRAW", 0xB}, {"BS_LEFTTEXT", 0x20},

    {"WS_EX_DLGMODALFRAME", 0x1}, {"WS_EX_TOPMOST", 0x8},   {"WS_EX_TRANSPARENT", 0x20},
    {"WS_EX_CLIENTEDGE", 0x200},  {"WS_EX_STATICEDGE", 0x20000},

    {"IDOK", 1},    {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4},
    {"IDIGNORE", 5}, {"IDYES", 6},   {"IDNO", 7},    {"IDCLOSE", 8}, {"IDHELP", 9},
};

// The predefined control classes and their atoms.
struct PredefinedClass {
  std::uint16_t Atom;
  const char* Name;
};
constexpr PredefinedClass PredefinedClasses[] = {
    {0x0080, "Button"}, {0x0081, "Edit"}, {0x0082, "Static"},
    {0x0083, "ListBox"}, {0x0084, "ScrollBar"}, {0x0085, "ComboBox"},
};

// windres's defaults: a dialog without STYLE, and what a caption, a font
// and every CONTROL add.
constexpr std::uint32_t DefaultDialogStyle = 0x80000000 | 0x00800000 | 0x00080000;  // popup, border, system menu
constexpr std::uint32_t CaptionStyle = 0x00C00000;
constexpr std::uint32_t SetFontStyle = 0x0040;
// ORed into each control's style, so a script cannot leave a control hidden: a written 0x00010000
// becomes 0x50010000.
constexpr std::uint32_t ControlStyle = 0x40000000 | 0x10000000;  // child, visible

// Only the first text is put in capitals, so b has to be given in capitals.
bool SameKeyword(const std::string& a, const char* b) {
  std::string upper = a;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper == b;
}

// Statements other than CONTROL that windres takes inside a dialog.
const std::set<std::string> ShortControlForms = {
    "AUTO3STATE", "AUTOCHECKBOX", "AUTORADIOBUTTON", "CHECKBOX", "COMBOBOX", "CTEXT",  "DEFPUSHBUTTON",
    "EDITTEXT",   "GROUPBOX",     "ICON",            "LISTBOX",  "LTEXT",    "PUSHBOX", "PUSHBUTTON",
    "RADIOBUTTON", "RTEXT",       "SCROLLBAR",       "STATE3",
};

// Each reading method leaves the cursor just past the last token it used. The evaluator gets its
// tokens and position as arguments instead, because a macro's text is evaluated from a list of its
// own. The script is held by reference and has to outlive the Parser.
class Parser {
 public:
  explicit Parser(const Script& script) : Tokens(script.Tokens), Defines(script.Defines) {}

  std::vector<DialogTemplate> Dialogs() {
    std::vector<DialogTemplate> dialogs;
    for (Pos = 0; Pos + 1 < Tokens.size(); ++Pos) {
      const Token& name = Tokens[Pos];
      const Token& keyword = Tokens[Pos + 1];
      if (keyword.Kind != TokenKind::Name) continue;
      // Refused rather than passed over, since skipping it would leave the dialog out of the
      // result without notice.
      if (SameKeyword(keyword.Text, "DIALOGEX")) throw Error(keyword, "only standard DIALOG templates are read");
      if (!SameKeyword(keyword.Text, "DIALOG")) continue;
      if (name.Kind != TokenKind::Name && name.Kind != TokenKind::String) throw Error(name, "dialogs must be named");
      if (Defines.count(name.Text)) throw Error(name, name.Text + " is defined as a number; the template must be named");
      Pos += 2;
      dialogs.push_back(Dialog(name.Text));
      --Pos;  // the loop steps past the END
    }
    return dialogs;
  }

 private:
  static ScriptError Error(const Token& at, const std::string& message) { return ScriptError(at.Where + ": " + message); }

  // Throwing at the end gives the loops of Dialog their way out: when END is absent, AtKeyword and
  // AtPunct stay false there and the next call of Next throws instead of looping for ever.
  const Token& Peek() const {
    if (Pos >= Tokens.size()) throw ScriptError("unexpected end of script");
    return Tokens[Pos];
  }
  const Token& Next() {
    const Token& token = Peek();
    ++Pos;
    return token;
  }
  bool AtPunct(const char* text) const { return Pos < Tokens.size() && Tokens[Pos].Kind == TokenKind::Punct && Tokens[Pos].Text == text; }
  bool AtKeyword(const char* keyword) const {
    return Pos < Tokens.size() && Tokens[Pos].Kind == TokenKind::Name && SameKeyword(Tokens[Pos].Text, keyword);
  }
  void ExpectComma() {
    if (!AtPunct(",")) throw Error(Peek(), "',' expected");
    ++Pos;
  }
  std::string String() {
    const Token& token = Next();
    if (token.Kind != TokenKind::String) throw Error(token, "a text in double quotes expected");
    return token.Text;
  }

  // --- expressions: | lowest, then &, then + and -, then unary - ~ -------
  std::int64_t Expression() { return Evaluate(Tokens, Pos, 0); }

  // Each level takes the next tighter one as its operand, which makes the precedence: 4 | 6 & 3 is
  // 4 | 2 = 6. The depth counts macros within macros, not parentheses.
  std::int64_t Evaluate(const std::vector<Token>& tokens, std::size_t& pos, int depth) {
    std::int64_t value = And(tokens, pos, depth);
    while (pos < tokens.size() && tokens[pos].Kind == TokenKind::Punct && tokens[pos].Text == "|") {
      ++pos;
      value |= And(tokens, pos, depth);
    }
    return value;
  }
  std::int64_t And(const std::vector<Token>& tokens, std::size_t& pos, int depth) {
    std::int64_t value = Sum(tokens, pos, depth);
    while (pos < tokens.size() && tokens[pos].Kind == TokenKind::Punct && tokens[pos].Text == "&") {
      ++pos;
      value &= Sum(tokens, pos, depth);
    }
    return value;
  }
  std::int64_t Sum(const std::vector<Token>& tokens, std::size_t& pos, int depth) {
    std::int64_t value = Unary(tokens, pos, depth);
    while (pos < tokens.size() && tokens[pos].Kind == TokenKind::Punct && (tokens[pos].Text == "+" || tokens[pos].Text == "-")) {
      const bool plus = tokens[pos++].Text == "+";
      const std::int64_t operand = Unary(tokens, pos, depth);
      value = plus ? value + operand : value - operand;
    }
    return value;
  }
  // Signs bind to the next operand only and nest from the right: -2 + 5 is 3, and -~0 is 1, since
  // ~0 is -1. A leading + is not accepted.
  std::int64_t Unary(const std::vector<Token>& tokens, std::size_t& pos, int depth) {
    if (pos >= tokens.size()) throw ScriptError("expression ends early");
    const Token& token = tokens[pos++];
    if (token.Kind == TokenKind::Punct && token.Text == "-") return -Unary(tokens, pos, depth);
    if (token.Kind == TokenKind::Punct && token.Text == "~") return ~Unary(tokens, pos, depth);
    if (token.Kind == TokenKind::Punct && token.Text == "(") {
      const std::int64_t value = Evaluate(tokens, pos, depth);
      if (pos >= tokens.size() || tokens[pos].Text != ")") throw Error(token, "')' expected");
      ++pos;
      return value;
    }
    if (token.Kind == TokenKind::Number) return Number(token);
    if (token.Kind == TokenKind::Name) return NameValue(token, depth);
    throw Error(token, "a number expected, not '" + token.Text + "'");
  }
  static std::int64_t Number(const Token& token) {
    std::string digits = token.Text;
    // strtoll would stop at these suffixes. L and U are not hex digits, so no part of the value is
    // lost: 0x80L becomes 0x80.
    while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' || digits.back() == 'u')) {
      digits.pop_back();
    }
    char* end = nullptr;
    // Base 0 goes by the prefix: 0x10 is 16, 010 is 8. Whatever is left unread, as in 12ab, is
    // refused below.
    const std::int64_t value = std::strtoll(digits.c_str(), &end, 0);
    if (digits.empty() || *end != '\0') throw Error(token, "bad number " + token.Text);
    return value;
  }
  // Gives a macro's value, not its text: the replacement is evaluated as a whole, so with a define
  // of 1 + 2 a minus before the name gives -3.
  std::int64_t NameValue(const Token& token, int depth) {
    // Each macro inside a macro adds one level, so a define that leads back to itself reaches 33
    // and stops here instead of recursing without end.
    if (depth > 32) throw Error(token, "macro " + token.Text + " refers to itself");
    const auto define = Defines.find(token.Text);
    if (define != Defines.end()) {
      // Split only on use, so a define that is empty or holds a text is accepted until a number is
      // wanted from it. The tokens carry the place of use, where errors are then reported.
      const std::vector<Token> replacement = Tokenize(define->second, token.Where);
      std::size_t pos = 0;
      const std::int64_t value = Evaluate(replacement, pos, depth + 1);
      if (pos != replacement.size()) throw Error(token, "macro " + token.Text + " is not a number");
      return value;
    }
    for (const KnownConstant& constant : SystemConstants) {
      if (token.Text == constant.Name) return constant.Value;
    }
    throw Error(token, "unknown name " + token.Text);
  }

  // Words and style bits keep the value's low bits, as windres stores them.
  template <class T>
  static T Fit(std::int64_t value) {
    // The unsigned steps make the cut keep the low bits: -1 becomes 0xFFFF in a 16-bit id, and
    // ~0x40000000 becomes 0xBFFFFFFF in a style. For a signed T the last cast reads the same bits
    // with a sign, so 0xFFFF becomes -1.
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(static_cast<std::uint64_t>(value)));
  }

  // Takes no comma after the fourth number; Control looks for one there as the sign of an extended
  // style.
  void Rectangle(std::int16_t& x, std::int16_t& y, std::int16_t& cx, std::int16_t& cy) {
    x = Fit<std::int16_t>(Expression());
    ExpectComma();
    y = Fit<std::int16_t>(Expression());
    ExpectComma();
    cx = Fit<std::int16_t>(Expression());
    ExpectComma();
    cy = Fit<std::int16_t>(Expression());
  }

  DialogTemplate Dialog(const std::string& name) {
    DialogTemplate dialog;
    dialog.Name = name;
    // Memory flags, which the template does not keep.
    while (AtKeyword("MOVEABLE") || AtKeyword("FIXED") || AtKeyword("PURE") || AtKeyword("IMPURE") ||
           AtKeyword("PRELOAD") || AtKeyword("LOADONCALL") || AtKeyword("DISCARDABLE")) {
      ++Pos;
    }
    Rectangle(dialog.X, dialog.Y, dialog.Cx, dialog.Cy);

    // The style is settled only after the whole header, so STYLE, CAPTION and FONT may come in any
    // order, and STYLE 0 still counts as given.
    bool styled = false;
    bool captioned = false;
    bool font = false;
    while (!AtKeyword("BEGIN") && !AtPunct("{")) {
      const Token& statement = Next();
      if (SameKeyword(statement.Text, "STYLE")) {
        dialog.Style = Fit<std::uint32_t>(Expression());
        styled = true;
      } else if (SameKeyword(statement.Text, "EXSTYLE")) {
        dialog.ExStyle = Fit<std::uint32_t>(Expression());
      } else if (SameKeyword(statement.Text, "CAPTION")) {
        dialog.Caption = String();
        captioned = true;
      } else if (SameKeyword(statement.Text, "FONT")) {
        dialog.FontSize = Fit<std::uint16_t>(Expression());
        ExpectComma();
        dialog.FontName = String();
        font = true;
      } else {
        throw Error(statement, "dialog statement " + statement.Text + " is not supported");
      }
    }
    ++Pos;
    // With CAPTION and FONT but no STYLE the value grows from 0x80880000 to 0x80C80000 and then
    // 0x80C80040. A written STYLE gets the same additions.
    if (!styled) dialog.Style = DefaultDialogStyle;
    if (captioned) dialog.Style |= CaptionStyle;
    if (font) dialog.Style |= SetFontStyle;

    while (!AtKeyword("END") && !AtPunct("}")) {
      const Token& statement = Next();
      if (SameKeyword(statement.Text, "CONTROL")) {
        dialog.Controls.push_back(Control());
      } else if (statement.Kind == TokenKind::Name && ShortControlForms.count(statement.Text)) {
        throw Error(statement, statement.Text + " adds style bits of its own: write it as CONTROL with its whole style");
      } else {
        throw Error(statement, "CONTROL expected, not '" + statement.Text + "'");
      }
    }
    ++Pos;
    return dialog;
  }

  ControlTemplate Control() {
    ControlTemplate control;
    control.Text = String();
    ExpectComma();
    control.Id = Fit<std::uint16_t>(Expression());
    ExpectComma();
    const Token& classToken = Peek();
    // A quoted class leaves ClassAtom at 0, even for a name that has an atom. Without quotes the
    // class is an expression that must come to a listed atom: 0x0082 gives Static.
    if (classToken.Kind == TokenKind::String) {
      ++Pos;
      control.ClassName = classToken.Text;
    } else {
      control.ClassAtom = Fit<std::uint16_t>(Expression());
      const auto known = std::find_if(std::begin(PredefinedClasses), std::end(PredefinedClasses),
                                      [&](const PredefinedClass& c) { return c.Atom == control.ClassAtom; });
      if (known == std::end(PredefinedClasses)) throw Error(classToken, "not a predefined class atom");
      control.ClassName = known->Name;
    }
    ExpectComma();
    control.Style = Fit<std::uint32_t>(Expression()) | ControlStyle;
    ExpectComma();
    Rectangle(control.X, control.Y, control.Cx, control.Cy);
    if (AtPunct(",")) {
      ++Pos;
      control.ExStyle = Fit<std::uint32_t>(Expression());
    }
    return control;
  }

  const std::vector<Token>& Tokens;
  const std::map<std::string, std::string>& Defines;
  std::size_t Pos = 0;
};

}  // namespace

// The Parser lives only for this call; the templates own their strings and do not need the script
// afterwards.
std::vector<DialogTemplate> ParseDialogs(const Script& script) { return Parser(script).Dialogs(); }

}  // namespace rc
