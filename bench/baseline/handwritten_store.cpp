// The settings-store reader the engine used before it read XML through
// pugixml: line by line, accepting only the exact layout the store writes.
// Kept only as the baseline of the parser benchmark.
#include <charconv>
#include <string>
#include <string_view>

#include "baseline.h"

namespace baseline {

using engine::UserDefault;

namespace {
// Reads the settings store line by line with a small state machine: header, opening root tag,
// entries, closing root tag, in that order. parseUserDefault cuts and trims each line and passes
// body lines to parseEntry, which peels the fixed pieces off the front and converts the text by
// its declared type. Any deviation makes the whole parse return false, and the caller's entries
// are replaced only after the closing root tag was seen.
constexpr std::string_view kHeader = R"(<?xml version="1.0" encoding="utf-8"?>)";
constexpr std::string_view kRootOpen = "<userDefaultRoot>";
constexpr std::string_view kRootClose = "</userDefaultRoot>";

// Decodes in a single pass, so "&amp;lt;" becomes the text "&lt;" and not '<'. A bare '<', '>' or
// '"' and any unlisted entity are refused, but a bare apostrophe passes. On false, out may hold
// the part decoded so far.
bool unescapeXml(std::string_view s, std::string& out) {
  out.clear();
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (size_t i = 0; i < s.size();) {
    if (s[i] != '&') {
      if (s[i] == '<' || s[i] == '>' || s[i] == '"') return false;
      out += s[i++];
      continue;
    }
    bool matched = false;
    for (auto [ent, c] : kEntities) {
      if (s.substr(i, ent.size()) == ent) {
        out += c;
        i += ent.size();
        matched = true;
        break;
      }
    }
    if (!matched) return false;
  }
  return true;
}

// Stripping '\r' lets files with CRLF line ends through; '\n' is absent because the caller has
// already split on it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// Moves s forward only on a match, so a failed test leaves it unchanged.
bool consume(std::string_view& s, std::string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// Stricter than the plist reader's numbers: spaces and a leading '+' fail. For "12x" it returns
// false although out has already become 12.
template <class T>
bool parseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// <entry key="K" type="T">V</entry>
bool parseEntry(std::string_view line, UserDefault::Entries& out) {
  if (!consume(line, "<entry key=\"")) return false;
  size_t q = line.find('"');
  if (q == std::string_view::npos) return false;
  std::string key;
  if (!unescapeXml(line.substr(0, q), key)) return false;
  line.remove_prefix(q + 1);
  // The single space and the order key, then type, are part of the accepted layout.
  if (!consume(line, " type=\"")) return false;
  q = line.find('"');
  if (q == std::string_view::npos) return false;
  std::string_view type = line.substr(0, q);
  line.remove_prefix(q + 1);
  if (!consume(line, ">")) return false;
  size_t close = line.find("</entry>");
  // "</entry>" is 8 characters long, so its first occurrence must be the very end of the line.
  if (close == std::string_view::npos || close + 8 != line.size()) return false;
  std::string_view text = line.substr(0, close);
  if (type == "bool") {
    if (text != "true" && text != "false") return false;
    // The type decides which kind of value is stored, and a repeated key overwrites the earlier
    // one.
    out[key] = text == "true";
  } else if (type == "int") {
    int v = 0;
    if (!parseNumber(text, v)) return false;
    out[key] = v;
  } else if (type == "float") {
    float v = 0;
    if (!parseNumber(text, v)) return false;
    out[key] = v;
  } else {
    return false;
  }
  return true;
}
}  // namespace

bool parseUserDefault(std::string_view text, UserDefault::Entries& out) {
  UserDefault::Entries parsed;
  enum { Header, Open, Body, Done } state = Header;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = trim(text.substr(0, nl));
    // The last line may lack a '\n'; then all remaining text is removed and the loop ends.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (line.empty()) continue;
    switch (state) {
      case Header:
        if (line != kHeader) return false;
        state = Open;
        break;
      case Open:
        if (line != kRootOpen) return false;
        state = Body;
        break;
      case Body:
        if (line == kRootClose) {
          state = Done;
        } else if (!parseEntry(line, parsed)) {
          return false;
        }
        break;
      case Done:
        return false;  // anything after the root
    }
  }
  // Catches empty input and text cut off before the closing root tag.
  if (state != Done) return false;
  out = std::move(parsed);
  return true;
}

}  // namespace baseline
