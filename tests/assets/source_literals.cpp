/*
 * Scans C++ text in one forward pass for string literals that name data files, and matches names
 * holding number fields against real file names. The scanner tells comments, raw strings,
 * character literals and plain strings apart by their first characters, and each branch moves the
 * position past what it recognised. This keeps a quote inside a comment or character literal from
 * opening a string. Names come back in source order, with repeats kept.
 */
#include "source_literals.h"

#include <cctype>
#include <regex>

namespace assets_test {

namespace {

bool endsWithDataExtension(const std::string& s) {
  for (const char* ext : {".png", ".mp3", ".plist", ".ttf"}) {
    const std::string e(ext);
    // The size must be greater, so a bare ".png" used as an extension in code is not taken for a
    // file name.
    if (s.size() > e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0) return true;
  }
  return false;
}

// Reads a literal's body starting after the opening quote; handles the
// escapes a file name could hold.
std::string readLiteral(std::string_view src, size_t& i) {
  std::string out;
  // Stops at a line end too, so an unclosed quote cannot swallow the rest of the source.
  while (i < src.size() && src[i] != '"' && src[i] != '\n') {
    if (src[i] == '\\' && i + 1 < src.size()) {
      const char c = src[++i];
      // Any other escaped character stands for itself, so \" gives a quote that does not end the
      // literal.
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      out += src[i];
    }
    ++i;
  }
  ++i;  // closing quote
  return out;
}

}  // namespace

std::vector<std::string> dataFileLiterals(std::string_view src) {
  std::vector<std::string> found;
  size_t i = 0;
  while (i < src.size()) {
    const char c = src[i];
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      // Leaves the position on the line end; a comment on the last line has none, and the scan
      // stops there.
      i = src.find('\n', i);
      if (i == std::string_view::npos) break;
    } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      i = src.find("*/", i + 2);
      if (i == std::string_view::npos) break;
      i += 2;
    } else if (c == 'R' && src.substr(i, 2) == "R\"" &&
               (i == 0 ||
                !(std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_'))) {
      const size_t open = src.find('(', i + 2);
      if (open == std::string_view::npos) break;
      // The text between the quote and the parenthesis is the delimiter, so R"src( is closed only
      // by )src" and a plain )" inside stays part of the body.
      const std::string close = ")" + std::string(src.substr(i + 2, open - i - 2)) + "\"";
      const size_t end = src.find(close, open + 1);
      if (end == std::string_view::npos) break;
      std::string body(src.substr(open + 1, end - open - 1));
      if (endsWithDataExtension(body)) found.push_back(body);
      // In 1'000 the quote follows a digit, so it falls through to the last branch and is passed
      // over as one character.
      i = end + close.size();
    } else if (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
      // A character literal (not a digit separator): skip it so '"' does
      // not open a string.
      i += (i + 1 < src.size() && src[i + 1] == '\\') ? 4 : 3;
    } else if (c == '"') {
      ++i;
      std::string body = readLiteral(src, i);
      if (endsWithDataExtension(body)) found.push_back(body);
    } else {
      ++i;
    }
  }
  return found;
}

bool isPattern(const std::string& literal) {
  // Matches %d, %3d and %02d anywhere in the literal.
  static const std::regex field("%0?[0-9]*d");
  return std::regex_search(literal, field);
}

bool fitsPattern(const std::string& pattern, const std::string& name) {
  // Builds a regular expression from the pattern: "level%d.png" becomes "level[0-9]+\.png". The
  // field's width is dropped, so %02d accepts any run of digits.
  std::string re;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%') {
      size_t j = i + 1;
      while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) ++j;
      if (j < pattern.size() && pattern[j] == 'd') {
        re += "[0-9]+";
        i = j;
        continue;
      }
    }
    // Escapes characters special to a regex, so that the parentheses in "frame%02d (a).png" match
    // themselves.
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) re += '\\';
    re += c;
  }
  // regex_match must cover the whole name, so extra text before or after does not fit.
  return std::regex_match(name, std::regex(re));
}

}  // namespace assets_test
