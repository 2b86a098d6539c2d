/*
 * Turns a resource script into one flat list of tokens and a table of its defines. ReadScript runs
 * a Reader, whose ReadFile blanks the comments, joins continued lines, hands lines that start with
 * # to Directive and splits the others with Tokenize. An #include calls ReadFile again, so the
 * header's tokens land in the same Result at that point. Names are not replaced here: a define's
 * text is kept as it stands, to be split by Tokenize when its value is wanted.
 */
#include "rc_tokens.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace rc {

namespace {

constexpr int Utf8CodePage = 65001;

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// Takes \r as a blank, so that CRLF line ends vanish, but not \n, which Tokenize tests for itself.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The lead byte tells how many bytes follow, and each of those must start with the bits 10. 0xC3
// 0xA9 passes; 0xC3 alone fails, since index 0 + 1 reaches the size of 1.
bool IsValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) >> 6) != 0x2) return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// Comments become blanks; line breaks stay, so that line numbers hold.
std::string StripComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      // A string, with "" and \" inside it, up to its end or the line's.
      out += text[i++];
      for (; i < text.size() && text[i] != '\n'; ++i) {
        out += text[i];
        if (text[i] == '\\' && i + 1 < text.size()) {
          out += text[++i];
        } else if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            out += text[++i];
          } else {
            // i stays on the closing quote; the outer loop steps past it.
            break;
          }
        }
      }
      continue;
    }
    if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
      if (i < text.size()) out += '\n';
      continue;
    }
    if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      if (end == std::string::npos) throw ScriptError("unterminated comment");
      for (std::size_t k = i; k < end; ++k) out += text[k] == '\n' ? '\n' : ' ';
      out += ' ';
      i = end + 1;
      continue;
    }
    out += text[i];
  }
  return out;
}

char Escape(char c, const std::string& where) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case '\\': return '\\';
    case '"': return '"';
    default: throw ScriptError(where + ": escape \\" + std::string(1, c) + " is not supported");
  }
}

class Reader {
 public:
  explicit Reader(std::string includeDir) : IncludeDir(std::move(includeDir)) {}

  void ReadFile(const std::string& path) {
    std::ifstream input(path, std::ios::binary);
    if (!input) throw ScriptError("cannot read " + path);
    const std::string text = StripComments({std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()});

    int codePage = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      // The tokens of a joined line carry the number of its first line.
      const int first = number;
      // A backslash at the end joins the next line.
      while (!line.empty() && line.back() == '\\') {
        std::string next;
        if (!std::getline(lines, next)) break;
        ++number;
        line.pop_back();
        line += next;
      }
      const std::string where = path + ":" + std::to_string(first);
      const std::string trimmed = Trim(line);
      if (trimmed.empty()) continue;
      if (trimmed[0] == '#') {
        Directive(Trim(trimmed.substr(1)), where, codePage);
        continue;
      }
      for (Token& token : Tokenize(line, where)) {
        if (token.Kind == TokenKind::String && codePage != Utf8CodePage) {
          for (char c : token.Text) {
            if (static_cast<unsigned char>(c) >= 0x80) {
              throw ScriptError(where + ": a text with non-ASCII characters needs #pragma code_page(65001)");
            }
          }
        }
        Result.Tokens.push_back(std::move(token));
      }
    }
  }

  Script Result;

 private:
  void Directive(const std::string& directive, const std::string& where, int& codePage) {
    std::size_t end = 0;
    while (end < directive.size() && IsNameChar(directive[end])) ++end;
    const std::string keyword = directive.substr(0, end);
    const std::string rest = Trim(directive.substr(end));

    if (keyword == "pragma") {
      if (rest.rfind("code_page", 0) != 0) return;  // #pragma once and the like
      const std::size_t open = rest.find('(');
      const std::size_t close = rest.find(')');
      if (open == std::string::npos || close == std::string::npos) throw ScriptError(where + ": bad code_page pragma");
      // In code_page(65001) the parentheses are at 9 and 15, which leaves 5 digits from 10 on.
      codePage = std::stoi(rest.substr(open + 1, close - open - 1));
      if (codePage != Utf8CodePage) throw ScriptError(where + ": only UTF-8 scripts (code page 65001) are read");
    } else if (keyword == "include") {
      // System headers are not opened; SystemConstants in the dialog parser stands in for them.
      if (rest.size() >= 2 && rest.front() == '<' && rest.back() == '>') return;
      if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') throw ScriptError(where + ": bad #include");
      // Looked up in the one include directory, whichever file holds the line.
      ReadFile(IncludeDir + "/" + rest.substr(1, rest.size() - 2));
    } else if (keyword == "define") {
      std::size_t nameEnd = 0;
      while (nameEnd < rest.size() && IsNameChar(rest[nameEnd])) ++nameEnd;
      if (nameEnd == 0) throw ScriptError(where + ": bad #define");
      // Only a parenthesis touching the name means arguments: A(x) is refused, while A (1) defines
      // the value (1).
      if (nameEnd < rest.size() && rest[nameEnd] == '(') {
        throw ScriptError(where + ": macros with arguments are not supported");
      }
      Result.Defines[rest.substr(0, nameEnd)] = Trim(rest.substr(nameEnd));
    } else if (keyword == "undef") {
      Result.Defines.erase(rest);
    } else {
      // Conditionals such as #ifdef end here too; ignoring them would let the lines of both
      // branches in.
      throw ScriptError(where + ": #" + keyword + " is not supported here");
    }
  }

  std::string IncludeDir;
};

}  // namespace

std::vector<Token> Tokenize(const std::string& text, const std::string& where) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (IsSpace(c) || c == '\n') {
      ++i;
    } else if (c == '"' || (c == 'L' && i + 1 < text.size() && text[i + 1] == '"')) {
      if (c == 'L') ++i;
      std::string value;
      for (++i;; ++i) {
        if (i >= text.size()) throw ScriptError(where + ": unterminated string");
        if (text[i] == '\\' && i + 1 < text.size()) {
          value += Escape(text[++i], where);
        } else if (text[i] == '"') {
          // Two quotes in a row stand for one: "a""b" gives a"b.
          if (i + 1 < text.size() && text[i + 1] == '"') {
            value += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          value += text[i];
        }
      }
      if (!IsValidUtf8(value)) throw ScriptError(where + ": a text is not valid UTF-8");
      // Adjacent strings are one.
      if (!tokens.empty() && tokens.back().Kind == TokenKind::String) {
        // "ab" "cd" becomes abcd, with the place of the first. This works within one call only, so
        // strings on separate lines stay separate tokens.
        tokens.back().Text += value;
      } else {
        tokens.push_back({TokenKind::String, value, where});
      }
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // Takes letters too, so 0x80L is one token; whether it is a valid number shows only when it
      // is evaluated.
      std::size_t end = i;
      while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
      tokens.push_back({TokenKind::Number, text.substr(i, end - i), where});
      i = end;
    } else if (IsNameStart(c)) {
      std::size_t end = i;
      while (end < text.size() && IsNameChar(text[end])) ++end;
      tokens.push_back({TokenKind::Name, text.substr(i, end - i), where});
      i = end;
    } else {
      tokens.push_back({TokenKind::Punct, std::string(1, c), where});
      ++i;
    }
  }
  return tokens;
}

Script ReadScript(const std::string& path, const std::string& includeDir) {
  Reader reader(includeDir);
  reader.ReadFile(path);
  // Result is a member, so a plain return would copy it; the Reader is finished and can give it
  // up.
  return std::move(reader.Result);
}

}  // namespace rc
