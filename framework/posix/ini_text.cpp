/*
 * Edits profile text without rebuilding it from a parsed model. Each public function splits the
 * text into classified lines, finds the first matching section and then the key inside it, and
 * either returns the value or puts the lines together again with one place changed. The lines are
 * views into the caller's text, so they hold only while that text lives; results are copied into
 * new strings before returning. Nothing is kept between calls.
 */
#include "framework/posix/ini_text.h"

#include <cstddef>
#include <vector>

#include "framework/names.h"

namespace fw::ini {
namespace {

// Other covers comments and malformed lines: lookups pass over them, but edits still copy them
// out.
enum class LineKind { Blank, Section, Key, Other };

// Mark, Body and Ending together are the line's exact bytes, which is what lets an edit reproduce
// it; Name and Value are trimmed views inside Body, used for lookup.
struct Line {
  std::string_view Mark;    // a first line's byte-order mark, kept as it is
  std::string_view Body;    // without its line break
  std::string_view Ending;  // "\n", "\r\n" or "" on a last line without one
  LineKind Kind = LineKind::Other;
  std::string_view Name;   // section or key name, trimmed
  std::string_view Value;  // key value, trimmed
};

// Blanks as Windows trims them, with the old end-of-file mark ^Z.
constexpr std::string_view Blanks = " \t\r\v\f\x1a";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  // Without this test an all-blank text would reach substr with npos as its start, which throws.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) { return SameNameIgnoringCase(Trim(a), Trim(b)); }

Line Classify(std::string_view body, std::string_view ending) {
  Line line;
  line.Body = body;
  line.Ending = ending;
  const std::string_view content = Trim(body);
  if (content.empty()) {
    line.Kind = LineKind::Blank;
  } else if (content.front() == '[') {
    // The last bracket closes the name and what follows it is ignored: "[a]b] x" names the section
    // "a]b". A header with no closing bracket stays Other and so does not end the section before
    // it.
    const std::size_t close = content.rfind(']');
    if (close != std::string_view::npos && close > 0) {
      line.Kind = LineKind::Section;
      line.Name = Trim(content.substr(1, close - 1));
    }
  } else if (content.front() != ';') {
    // The first equals sign divides the line, so "a=b=c" is key "a" with value "b=c". A line such
    // as "=5" has no name and stays Other.
    const std::size_t equals = content.find('=');
    if (equals != std::string_view::npos && !Trim(content.substr(0, equals)).empty()) {
      line.Kind = LineKind::Key;
      line.Name = Trim(content.substr(0, equals));
      line.Value = Trim(content.substr(equals + 1));
    }
  }
  return line;
}

// Editors on Windows may start the file with UTF-8's byte-order mark.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Only a line feed ends a line; a lone carriage return stays in the body. A text that ends in a
// line break gets no extra empty line after it.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::string_view mark;
  if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
    mark = text.substr(0, ByteOrderMark.size());
    text.remove_prefix(ByteOrderMark.size());
  }
  // A text of nothing but the mark still needs one line to carry it.
  if (text.empty() && !mark.empty()) lines.push_back(Classify({}, {}));
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(Classify(text, {}));
      break;
    }
    const bool crlf = end > 0 && text[end - 1] == '\r';
    const std::size_t bodyLength = crlf ? end - 1 : end;
    // For "a\r\n", end is 2 and bodyLength 1, so the body is "a" and the ending takes the two
    // characters from index 1.
    lines.push_back(Classify(text.substr(0, bodyLength), text.substr(bodyLength, end + 1 - bodyLength)));
    text.remove_prefix(end + 1);
  }
  if (!lines.empty()) lines.front().Mark = mark;
  return lines;
}

// New lines take the text's own line break.
std::string_view LineBreakOf(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (!line.Ending.empty()) return line.Ending;
  }
  return "\n";
}

// Where the first section of the name begins (its header) and ends (the
// next header or the end); npos when there is none.
struct SectionSpan {
  std::size_t Header = std::string_view::npos;
  std::size_t End = 0;
};

SectionSpan FindSection(const std::vector<Line>& lines, std::string_view section) {
  SectionSpan span;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].Kind != LineKind::Section) continue;
    // Any header ends the span, even one that repeats the name, so a later section of the same
    // name is not merged in.
    if (span.Header != std::string_view::npos) {
      span.End = i;
      return span;
    }
    if (SameName(lines[i].Name, section)) span.Header = i;
  }
  span.End = lines.size();
  return span;
}

std::size_t FindKey(const std::vector<Line>& lines, const SectionSpan& span, std::string_view key) {
  // Needed before the loop: npos + 1 wraps to 0, and the search would run over the whole text.
  if (span.Header == std::string_view::npos) return std::string_view::npos;
  for (std::size_t i = span.Header + 1; i < span.End; ++i) {
    if (lines[i].Kind == LineKind::Key && SameName(lines[i].Name, key)) return i;
  }
  return std::string_view::npos;
}

std::string_view FirstLineOf(std::string_view value) { return value.substr(0, value.find_first_of("\r\n")); }

void AppendLine(std::string& out, const Line& line) {
  out.append(line.Mark);
  out.append(line.Body);
  out.append(line.Ending);
}

// Leaves out the half-open range from skipFrom up to, not including, skipTo.
std::string Join(const std::vector<Line>& lines, std::size_t skipFrom, std::size_t skipTo) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i < skipFrom || i >= skipTo) AppendLine(out, lines[i]);
  }
  return out;
}

}  // namespace

std::optional<std::string> FindValue(std::string_view text, std::string_view section, std::string_view key) {
  const std::vector<Line> lines = SplitLines(text);
  const std::size_t found = FindKey(lines, FindSection(lines, section), key);
  if (found == std::string_view::npos) return std::nullopt;
  std::string_view value = lines[found].Value;
  // The size test keeps a lone quote character from counting as both its opening and its closing
  // quote. Blanks inside the quotes survive, because trimming came earlier.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::vector<Line> lines = SplitLines(text);
  const std::string_view lineBreak = LineBreakOf(lines);
  const SectionSpan span = FindSection(lines, section);
  const std::size_t found = FindKey(lines, span, key);
  const std::string entry = std::string(Trim(key)) + "=" + std::string(FirstLineOf(value));

  std::string out;
  if (found != std::string_view::npos) {
    // The key keeps its spelling in the file.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i == found) {
        // The line is rewritten without indentation or blanks around the equals sign, but with its
        // own ending: setting "speed" to 7 turns "  Speed = 5\r\n" into "Speed=7\r\n".
        out.append(lines[i].Mark).append(lines[i].Name).append("=").append(FirstLineOf(value)).append(lines[i].Ending);
      } else {
        AppendLine(out, lines[i]);
      }
    }
    return out;
  }
  if (span.Header != std::string_view::npos) {
    // After the section's last line that is not blank, so that blank lines
    // before the next section stay where they are.
    std::size_t last = span.Header;
    for (std::size_t i = span.Header + 1; i < span.End; ++i) {
      // Comments count as content here, and a section with no content leaves last at its header.
      if (lines[i].Kind != LineKind::Blank) last = i;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      out.append(lines[i].Mark);
      out.append(lines[i].Body);
      // If the section's last line is also the text's last and lacks a line break, it gets one, or
      // the entry would run on from it.
      out.append(i == last && lines[i].Ending.empty() ? lineBreak : lines[i].Ending);
      if (i == last) out.append(entry).append(lineBreak);
    }
    return out;
  }
  out = std::string(text);
  if (!out.empty() && out.back() != '\n') out.append(lineBreak);
  // Sets a blank line before the new section unless one is there: "x" becomes "x\n\n[S]\nk=v\n",
  // while an empty text starts directly with the header. A non-empty text gives at least one line,
  // so lines.back() exists.
  if (!out.empty() && lines.back().Kind != LineKind::Blank) out.append(lineBreak);
  out.append("[").append(Trim(section)).append("]").append(lineBreak);
  out.append(entry).append(lineBreak);
  return out;
}

std::string WithoutKey(std::string_view text, std::string_view section, std::string_view key) {
  const std::vector<Line> lines = SplitLines(text);
  const std::size_t found = FindKey(lines, FindSection(lines, section), key);
  if (found == std::string_view::npos) return std::string(text);
  return Join(lines, found, found + 1);
}

std::string WithoutSection(std::string_view text, std::string_view section) {
  const std::vector<Line> lines = SplitLines(text);
  const SectionSpan span = FindSection(lines, section);
  if (span.Header == std::string_view::npos) return std::string(text);
  // The span runs to the next header, so blank lines and comments standing before that header go
  // too.
  return Join(lines, span.Header, span.End);
}

}  // namespace fw::ini
