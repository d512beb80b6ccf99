#include "engine/plist.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {

// --- value accessors ------------------------------------------------------

namespace {
const PlistArray kEmptyArray;
const PlistDict kEmptyDict;
const PlistData kEmptyData;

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
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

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
      if (auto i = numberFrom<long long>(std::get<std::string>(v_))) return *i;
      return clampToLongLong(asDouble());
    default:
      return clampToLongLong(asDouble());
  }
}

int PlistValue::asInt() const {
  long long v = asInteger();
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

struct Tag {
  std::string_view name;
  bool closing = false;      // </name>
  bool selfClosing = false;  // <name/>
};

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  bool parseDocument(PlistValue& out) {
    skipMisc();
    Tag tag;
    if (!readTag(tag) || tag.closing) return fail("no root element");
    if (tag.name == "plist") {
      if (tag.selfClosing) return fail("empty plist");
      skipMisc();
      Tag inner;
      if (!readTag(inner) || inner.closing) return fail("plist holds no value");
      if (!parseValue(inner, out, 0)) return false;
      if (!expectClose("plist")) return false;
    } else if (!parseValue(tag, out, 0)) {
      return false;
    }
    skipMisc();
    if (pos_ != s_.size()) return fail("text after the root element");
    return true;
  }

  const std::string& error() const { return error_; }
  size_t position() const { return pos_; }

 private:
  bool fail(const char* msg) {
    if (error_.empty()) error_ = msg;
    return false;
  }

  bool startsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }

  void skipSpace() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // Whitespace, comments, the XML declaration and the DOCTYPE.
  void skipMisc() {
    for (;;) {
      skipSpace();
      size_t end = std::string_view::npos;
      if (startsWith("<?")) {
        end = s_.find("?>", pos_ + 2);
        if (end != std::string_view::npos) end += 2;
      } else if (startsWith("<!--")) {
        end = s_.find("-->", pos_ + 4);
        if (end != std::string_view::npos) end += 3;
      } else if (startsWith("<!DOCTYPE")) {
        end = s_.find('>', pos_);
        if (end != std::string_view::npos) end += 1;
      } else {
        return;
      }
      if (end == std::string_view::npos) {
        pos_ = s_.size();  // unterminated: the caller finds nothing left
        return;
      }
      pos_ = end;
    }
  }

  bool readTag(Tag& tag) {
    if (pos_ >= s_.size() || s_[pos_] != '<') return fail("expected a tag");
    ++pos_;
    tag = Tag{};
    if (pos_ < s_.size() && s_[pos_] == '/') {
      tag.closing = true;
      ++pos_;
    }
    size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] != '>' && s_[pos_] != '/' && s_[pos_] != ' ' &&
           s_[pos_] != '\t' && s_[pos_] != '\n' && s_[pos_] != '\r') {
      ++pos_;
    }
    tag.name = s_.substr(start, pos_ - start);
    if (tag.name.empty()) return fail("tag without a name");
    // Attributes are skipped, quoted values included.
    char quote = 0;
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        ++pos_;
        return true;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '>') {
        if (tag.closing) return fail("malformed closing tag");
        tag.selfClosing = true;
        pos_ += 2;
        return true;
      }
      ++pos_;
    }
    return fail("unterminated tag");
  }

  bool expectClose(std::string_view name) {
    skipMisc();
    Tag tag;
    if (!readTag(tag)) return false;
    if (!tag.closing || tag.name != name) return fail("mismatched closing tag");
    return true;
  }

  // Character data up to the next tag, entities and CDATA decoded.
  bool readText(std::string& out) {
    out.clear();
    while (pos_ < s_.size()) {
      if (startsWith("<![CDATA[")) {
        size_t end = s_.find("]]>", pos_ + 9);
        if (end == std::string_view::npos) return fail("unterminated CDATA");
        out.append(s_.substr(pos_ + 9, end - pos_ - 9));
        pos_ = end + 3;
        continue;
      }
      if (startsWith("<!--")) {
        size_t end = s_.find("-->", pos_ + 4);
        if (end == std::string_view::npos) return fail("unterminated comment");
        pos_ = end + 3;
        continue;
      }
      char c = s_[pos_];
      if (c == '<') return true;
      if (c == '&') {
        if (!readEntity(out)) return false;
        continue;
      }
      out += c;
      ++pos_;
    }
    return fail("unterminated text");
  }

  bool readEntity(std::string& out) {
    size_t semi = s_.find(';', pos_);
    if (semi == std::string_view::npos || semi - pos_ > 12) return fail("bad entity");
    std::string_view ent = s_.substr(pos_ + 1, semi - pos_ - 1);
    pos_ = semi + 1;
    if (ent == "lt")
      out += '<';
    else if (ent == "gt")
      out += '>';
    else if (ent == "amp")
      out += '&';
    else if (ent == "quot")
      out += '"';
    else if (ent == "apos")
      out += '\'';
    else if (ent.size() > 1 && ent[0] == '#') {
      unsigned long cp = 0;
      std::string_view digits = ent.substr(1);
      int base = 10;
      if (digits[0] == 'x' || digits[0] == 'X') {
        digits.remove_prefix(1);
        base = 16;
      }
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, base);
      if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || cp == 0 ||
          cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return fail("bad character reference");
      }
      appendUtf8(out, static_cast<uint32_t>(cp));
    } else {
      return fail("unknown entity");
    }
    return true;
  }

  static void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // The text of a leaf element <name>text</name> (or "" for <name/>).
  bool leafText(const Tag& open, std::string& text) {
    text.clear();
    if (open.selfClosing) return true;
    if (!readText(text)) return false;
    Tag close;
    if (!readTag(close)) return false;
    if (!close.closing || close.name != open.name) return fail("mismatched closing tag");
    return true;
  }

  bool parseValue(const Tag& open, PlistValue& out, int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply");
    if (open.closing) return fail("unexpected closing tag");
    const std::string_view name = open.name;
    if (name == "dict") return parseDict(open, out, depth);
    if (name == "array") return parseArray(open, out, depth);
    if (name == "true" || name == "false") {
      if (!open.selfClosing && !expectClose(name)) return false;
      out = PlistValue(name == "true");
      return true;
    }
    std::string text;
    if (name == "string" || name == "date") {
      if (!leafText(open, text)) return false;
      out = PlistValue(std::move(text));
      return true;
    }
    if (name == "integer") {
      if (!leafText(open, text)) return false;
      auto v = numberFrom<long long>(text);
      if (!v) return fail("bad integer");
      out = PlistValue(*v);
      return true;
    }
    if (name == "real") {
      if (!leafText(open, text)) return false;
      auto v = numberFrom<double>(text);
      if (!v) return fail("bad real");
      out = PlistValue(*v);
      return true;
    }
    if (name == "data") {
      if (!leafText(open, text)) return false;
      out = PlistValue(base64Decode(text));
      return true;
    }
    return fail("unknown element");
  }

  // Next child tag of a container, or the container's own closing tag.
  bool nextChild(std::string_view container, Tag& tag, bool& done) {
    skipMisc();
    if (!readTag(tag)) return false;
    done = tag.closing && tag.name == container;
    if (tag.closing && !done) return fail("mismatched closing tag");
    return true;
  }

  bool parseDict(const Tag& open, PlistValue& out, int depth) {
    PlistDict dict;
    if (!open.selfClosing) {
      for (;;) {
        Tag tag;
        bool done = false;
        if (!nextChild("dict", tag, done)) return false;
        if (done) break;
        if (tag.name != "key") return fail("dict entry without a key");
        std::string key;
        if (!leafText(tag, key)) return false;
        skipMisc();
        Tag valueTag;
        if (!readTag(valueTag)) return false;
        PlistValue value;
        if (!parseValue(valueTag, value, depth + 1)) return false;
        dict.insert_or_assign(std::move(key), std::move(value));
      }
    }
    out = PlistValue(std::move(dict));
    return true;
  }

  bool parseArray(const Tag& open, PlistValue& out, int depth) {
    PlistArray array;
    if (!open.selfClosing) {
      for (;;) {
        Tag tag;
        bool done = false;
        if (!nextChild("array", tag, done)) return false;
        if (done) break;
        PlistValue value;
        if (!parseValue(tag, value, depth + 1)) return false;
        array.push_back(std::move(value));
      }
    }
    out = PlistValue(std::move(array));
    return true;
  }

  std::string_view s_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace

PlistValue parsePlist(std::string_view xml) {
  Reader reader(xml);
  PlistValue value;
  if (!reader.parseDocument(value)) {
    LOG_WARN("malformed property list near byte " << reader.position() << ": " << reader.error());
    return PlistValue();
  }
  return value;
}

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
