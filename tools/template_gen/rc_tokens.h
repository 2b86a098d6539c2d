// Reading a resource script as windres reads it, as far as the dialog
// templates need: comments, the preprocessor lines that matter (#define,
// #include of the project's headers, #pragma code_page), and the tokens.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace rc {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class TokenKind { Name, Number, String, Punct };

struct Token {
  TokenKind Kind;
  std::string Text;  // a string's value (UTF-8, escapes resolved); a name, number or punctuation as written
  std::string Where;  // file:line, for messages
};

struct Script {
  std::vector<Token> Tokens;                   // the resource statements, in order
  std::map<std::string, std::string> Defines;  // #define name -> replacement text
};

// Reads the script and the headers it includes with quotes, found under
// includeDir. Headers in angle brackets are the system's: their names are
// known to the expression evaluator instead. Only UTF-8 scripts are read
// (#pragma code_page(65001)); a text with other bytes is an error.
Script ReadScript(const std::string& path, const std::string& includeDir);

// Splits one line of text into tokens (used for macro replacement texts).
std::vector<Token> Tokenize(const std::string& text, const std::string& where);

}  // namespace rc
