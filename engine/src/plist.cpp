/*
 * Turns XML property list text into a tree of PlistValue and reads values back out of that tree.
 * Parsing has pugixml build a document, unwraps an outer plist element if there is one, then
 * converts elements recursively. The helpers report malformed input by throwing a Failure, which
 * parsePlist catches and logs, so one bad element discards the whole tree. The accessors are
 * lenient instead: they convert between scalar types and fall back to zero, false or something
 * empty.
 */
#include "engine/plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {

// --- value accessors ------------------------------------------------------

namespace {
// The container accessors return references, so a value of the wrong type needs an object that
// outlives the call to refer to.
const PlistArray kEmptyArray;
const PlistDict kEmptyDict;
const PlistData kEmptyData;

// The result is a view into the caller's characters and must not outlive them.
std::string_view trimmed(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Numbers out of strings: the whole text must be a number (after trimming
// and an optional '+'); otherwise nullopt.
template <class T>
std::optional<T> numberFrom(std::string_view s) {
  s = trimmed(s);
  // std::from_chars takes a leading minus but neither a plus nor leading blanks, so both are
  // removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Parsing stops at the first character that doesn't fit, so the end check is what refuses
  // "12px", or "1.5" when T is an integer. A number out of T's range sets ec and is refused too.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Casting a double outside the range of long long is undefined behaviour, so the value is held
// just inside 2^63 (about 9.22e18) first. The fraction is cut off toward zero.
long long clampToLongLong(double d) {
  if (!(d == d)) return 0;  // NaN
  if (d >= 9.2e18) return 9'200'000'000'000'000'000LL;
  if (d <= -9.2e18) return -9'200'000'000'000'000'000LL;
  return static_cast<long long>(d);
}
}  // namespace

std::string PlistValue::asString() const {
  switch (type()) {
    case Type::String:
      return std::get<std::string>(v_);
    case Type::Integer:
      return std::to_string(std::get<long long>(v_));
    case Type::Real: {
      // Shortest text that reads back as the same number: 0.1, not 0.1000...01.
      const double d = std::get<double>(v_);
      char buf[32];
      // 17 significant digits are enough for any finite double to read back unchanged. 0.25 prints
      // as 0.2 at one digit, which differs, and stops at two. NaN equals nothing, so it runs
      // through all the rounds and keeps the last text.
      for (int prec = 1; prec <= 17; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (std::strtod(buf, nullptr) == d) break;
      }
      return buf;
    }
    case Type::Bool:
      return std::get<bool>(v_) ? "true" : "false";
    default:
      return {};
  }
}

double PlistValue::asDouble() const {
  switch (type()) {
    case Type::Integer:
      return static_cast<double>(std::get<long long>(v_));
    case Type::Real:
      return std::get<double>(v_);
    case Type::Bool:
      return std::get<bool>(v_) ? 1.0 : 0.0;
    case Type::String: {
      const auto& s = std::get<std::string>(v_);
      // Whole numbers too large for long long fail here and are read as doubles on the next line.
      // Text that is no number gives 0.
      if (auto i = numberFrom<long long>(s)) return static_cast<double>(*i);
      return numberFrom<double>(s).value_or(0.0);
    }
    default:
      return 0.0;
  }
}

long long PlistValue::asInteger() const {
  switch (type()) {
    case Type::Integer:
      return std::get<long long>(v_);
    case Type::String:
      // Read directly, because a double holds only 53 bits: "9007199254740993" would come back one
      // lower. Text such as "2.7" takes the way through double and gives 2.
      if (auto i = numberFrom<long long>(std::get<std::string>(v_))) return *i;
      return clampToLongLong(asDouble());
    default:
      return clampToLongLong(asDouble());
  }
}

int PlistValue::asInt() const {
  long long v = asInteger();
  // Out-of-range values stick at the nearest limit rather than wrapping: 3000000000 becomes
  // 2147483647.
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int>(v);
}

float PlistValue::asFloat() const {
  return static_cast<float>(asDouble());
}

bool PlistValue::asBool() const {
  switch (type()) {
    case Type::Bool:
      return std::get<bool>(v_);
    case Type::Integer:
      return std::get<long long>(v_) != 0;
    case Type::Real:
      return std::get<double>(v_) != 0.0;
    case Type::String: {
      std::string_view s = trimmed(std::get<std::string>(v_));
      if (s == "true" || s == "YES" || s == "yes") return true;
      // Other words don't parse as numbers and so count as false, while "2" is true.
      return asDouble() != 0.0;
    }
    default:
      return false;
  }
}

const PlistArray& PlistValue::asArray() const {
  auto* a = std::get_if<PlistArray>(&v_);
  return a ? *a : kEmptyArray;
}

const PlistDict& PlistValue::asDict() const {
  auto* d = std::get_if<PlistDict>(&v_);
  return d ? *d : kEmptyDict;
}

const PlistData& PlistValue::asData() const {
  auto* d = std::get_if<PlistData>(&v_);
  return d ? *d : kEmptyData;
}

// Null means either that this is no dictionary or that the key is absent. The pointer refers into
// this value's own dictionary, so it lasts only as long as that entry.
const PlistValue* PlistValue::find(const std::string& key) const {
  auto* d = std::get_if<PlistDict>(&v_);
  if (!d) return nullptr;
  auto it = d->find(key);
  return it == d->end() ? nullptr : &it->second;
}

// --- the XML reader ---------------------------------------------------------

namespace {

// Deep enough for any real plist, shallow enough that hostile nesting
// cannot exhaust the stack.
constexpr int kMaxDepth = 128;

// Thrown by the reading helpers below and caught in parsePlist. The message isn't copied, so it
// must be text that outlives the throw, such as a literal.
struct Failure {
  const char* what;
  ptrdiff_t at;  // byte offset in the text, or -1
};

bool isSpace(std::string_view s) {
  return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Well-formed UTF-8 only: a character reference to a surrogate half comes
// out of the XML reader as bytes no text may hold.
bool isUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the sequence length: 110 means two bytes, 1110 three, 11110
    // four. A stray continuation byte gives 0 and is refused.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    // The mask keeps the lead byte's payload bits, 0x0F for three bytes. E2 82 AC thus builds up
    // 0x2, 0x82, 0x20AC.
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = cp << 6 | (d & 0x3F);
    }
    // The least code point that needs each length; anything lower is an overlong form, such as C0
    // 80 for zero.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

// The element's text: its character data and CDATA sections, in order
// (comments between them left out); nested elements are an error.
std::string textOf(const pugi::xml_node& e) {
  std::string text;
  for (const pugi::xml_node& c : e.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
      text += c.value();
    else if (c.type() == pugi::node_element)
      throw Failure{"element inside a text value", e.offset_debug()};
  }
  if (!isUtf8(text)) throw Failure{"text is not UTF-8", e.offset_debug()};
  return text;
}

// Child elements of a container; text between them must be blank.
std::vector<pugi::xml_node> elementsOf(const pugi::xml_node& e) {
  // The nodes are handles into the document, usable only while it lives.
  std::vector<pugi::xml_node> out;
  for (const pugi::xml_node& c : e.children()) {
    if (c.type() == pugi::node_element)
      out.push_back(c);
    else if ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) && !isSpace(c.value()))
      throw Failure{"text between values", c.offset_debug()};
  }
  return out;
}

PlistValue valueOf(const pugi::xml_node& e, int depth) {
  // The root is at depth 0, so values down to depth 128 are accepted. The check comes before any
  // descent.
  if (depth > kMaxDepth) throw Failure{"nested too deeply", e.offset_debug()};
  const std::string_view name = e.name();
  if (name == "dict") {
    PlistDict dict;
    const std::vector<pugi::xml_node> items = elementsOf(e);
    // Children are taken in pairs, key then value.
    for (size_t i = 0; i < items.size(); i += 2) {
      if (std::string_view(items[i].name()) != "key")
        throw Failure{"dict entry without a key", items[i].offset_debug()};
      if (i + 1 >= items.size()) throw Failure{"key without a value", items[i].offset_debug()};
      // A repeated key keeps its last value.
      dict.insert_or_assign(textOf(items[i]), valueOf(items[i + 1], depth + 1));
    }
    return PlistValue(std::move(dict));
  }
  if (name == "array") {
    PlistArray array;
    for (const pugi::xml_node& c : elementsOf(e)) array.push_back(valueOf(c, depth + 1));
    return PlistValue(std::move(array));
  }
  if (name == "true" || name == "false") {
    if (!elementsOf(e).empty() || !isSpace(textOf(e)))
      throw Failure{"true and false hold nothing", e.offset_debug()};
    return PlistValue(name == "true");
  }
  // A date stays as its text, its form unchecked.
  if (name == "string" || name == "date") return PlistValue(textOf(e));
  if (name == "integer") {
    // Stricter than the accessors: empty or out-of-range text fails the whole parse instead of
    // reading as 0.
    auto v = numberFrom<long long>(textOf(e));
    if (!v) throw Failure{"bad integer", e.offset_debug()};
    return PlistValue(*v);
  }
  if (name == "real") {
    auto v = numberFrom<double>(textOf(e));
    if (!v) throw Failure{"bad real", e.offset_debug()};
    return PlistValue(*v);
  }
  if (name == "data") return PlistValue(base64Decode(textOf(e)));
  throw Failure{"unknown element", e.offset_debug()};
}

}  // namespace

PlistValue parsePlist(std::string_view xml) {
  // Must outlive every node used below; the returned tree holds its own copies of the text.
  pugi::xml_document doc;
  // Whitespace-only text is kept, so "<string> </string>" keeps its space.
  const pugi::xml_parse_result parsed = doc.load_buffer(
      xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  try {
    if (!parsed) throw Failure{parsed.description(), parsed.offset};
    const std::vector<pugi::xml_node> roots = elementsOf(doc);
    if (roots.size() != 1)
      throw Failure{roots.empty() ? "no root element" : "more than one root", -1};
    pugi::xml_node root = roots[0];
    // The wrapper is optional: a bare dict or other value as the root is read as it stands.
    if (std::string_view(root.name()) == "plist") {
      const std::vector<pugi::xml_node> inner = elementsOf(root);
      if (inner.size() != 1) throw Failure{"a plist holds exactly one value", root.offset_debug()};
      root = inner[0];
    }
    return valueOf(root, 0);
  } catch (const Failure& f) {
    LOG_WARN("malformed property list near byte " << f.at << ": " << f.what);
    return PlistValue();
  }
}

// A missing file and a root that isn't a dictionary both give an empty result, told apart from a
// truly empty dictionary only by the log.
PlistDict dictionaryWithContentsOfFile(const std::string& file) {
  std::optional<std::string> text = FileUtils::getInstance()->readFile(file);
  if (!text) {
    LOG_WARN("property list " << file << " not found");
    return {};
  }
  PlistValue root = parsePlist(*text);
  if (!root.isDict()) {
    LOG_WARN("property list " << file << " is not a dictionary");
    return {};
  }
  return root.asDict();
}

}  // namespace engine
