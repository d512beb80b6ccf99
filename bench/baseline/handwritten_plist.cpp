// The property-list reader the engine used before it read XML through
// pugixml: a hand-written, bounds-checked scanner. Kept only as the
// baseline the parser benchmark measures the library against.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "baseline.h"
#include "engine/plist.h"

namespace baseline {

using engine::base64Decode;
using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;

namespace {

// Turns plist XML into a tree of engine values by recursive descent in one forward pass.
// parsePlist wraps the text in a Reader, whose single cursor is shared by all its methods: each
// one starts where the previous one stopped. An opening tag is read first and then handed to
// parseValue, which picks the element kind, and the container parsers call parseValue again for
// their children. A failure returns false through every level, and the first message recorded
// stays. Leaf text is gathered as a string before numbers or base64 data are made from it.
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
  // std::from_chars accepts neither leading white space nor a '+', so both are taken off first: "
  // +42\n" becomes "42" and gives 42.
  s = trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Checking end rejects trailing characters: "12px" stops at 'p' and yields nullopt. A number too
  // large for T sets ec and is refused as well.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Deep enough for any real plist, shallow enough that hostile nesting
// cannot exhaust the stack.
constexpr int kMaxDepth = 128;

// The name is a view into the source text, so a Tag is valid only as long as that text. The two
// flags are not set together, because readTag refuses "</name/>".
struct Tag {
  std::string_view name;
  bool closing = false;      // </name>
  bool selfClosing = false;  // <name/>
};

// Good for one document: nothing rewinds the cursor or clears the error. The text is not copied
// and must outlive the Reader.
class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  // Accepts a value wrapped in <plist> or a bare value as the root. The value is stored in out
  // before the closing </plist> and the end of the text are checked, so out may have changed even
  // when the result is false.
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
  // After a failure the cursor can already be past the offending text; readEntity, for one, steps
  // over the ';' before it judges the entity.
  size_t position() const { return pos_; }

 private:
  // Returns false so that callers can write "return fail(...)". The innermost failure reports
  // first, so keeping the first message keeps the most specific one.
  bool fail(const char* msg) {
    if (error_.empty()) error_ = msg;
    return false;
  }

  // substr throws when its start lies beyond the end, so this relies on pos_ <= s_.size(). At the
  // very end it compares an empty view and gives false.
  bool startsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }

  void skipSpace() {
    while (pos_ < s_.size() &&
           (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // Whitespace, comments, the XML declaration and the DOCTYPE.
  void skipMisc() {
    // Loops because these items may follow each other in any number and order; it returns at the
    // first thing that is none of them.
    for (;;) {
      skipSpace();
      size_t end = std::string_view::npos;
      if (startsWith("<?")) {
        end = s_.find("?>", pos_ + 2);
        if (end != std::string_view::npos) end += 2;
      } else if (startsWith("<!--")) {
        // The search starts behind the four characters of the opener; otherwise the dashes of
        // "<!-->" would count as its own terminator.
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

  // Needs the cursor on '<' and on success leaves it just behind '>'. Callers therefore run
  // skipMisc first, or come from readText, which stops on '<'.
  bool readTag(Tag& tag) {
    if (pos_ >= s_.size() || s_[pos_] != '<') return fail("expected a tag");
    ++pos_;
    // Clears flags left from an earlier use of the same Tag.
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
      // Inside quotes only the matching quote character counts, so the '>' in <key a="x>y"> does
      // not end the tag.
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        ++pos_;
        // A '/' closes the tag only when '>' follows directly; any other slash is passed over like
        // the rest of the attributes.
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

  // Allows white space and comments before the closing tag but no other text, which would make
  // readTag fail.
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
      // CDATA and comments also begin with '<', so both must be tested before the plain '<' check
      // that ends the text.
      if (startsWith("<![CDATA[")) {
        size_t end = s_.find("]]>", pos_ + 9);
        if (end == std::string_view::npos) return fail("unterminated CDATA");
        // Copied raw: "&amp;" inside CDATA stays five characters.
        out.append(s_.substr(pos_ + 9, end - pos_ - 9));
        pos_ = end + 3;
        continue;
      }
      if (startsWith("<!--")) {
        size_t end = s_.find("-->", pos_ + 4);
        if (end == std::string_view::npos) return fail("unterminated comment");
        // A comment adds nothing, and the text on both sides joins: "ab<!-- x -->cd" reads as
        // "abcd".
        pos_ = end + 3;
        continue;
      }
      char c = s_[pos_];
      // The '<' is left unread for the caller's readTag.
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

  // Expects the cursor on '&' and appends the decoded character to out.
  bool readEntity(std::string& out) {
    size_t semi = s_.find(';', pos_);
    // The ';' may be at most 12 positions after the '&', leaving room for 11 characters between
    // them. The longest plain reference, "&#x10FFFF;", has it at 9.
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
      // digits[0] exists because ent has more than one character. The 'x' is removed since
      // from_chars does not take a prefix; "&#x;" then leaves digits empty and is refused below.
      if (digits[0] == 'x' || digits[0] == 'X') {
        digits.remove_prefix(1);
        base = 16;
      }
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, base);
      // Besides malformed digits this refuses zero, values above the Unicode range and the
      // surrogates D800 to DFFF, so appendUtf8 sees only code points that UTF-8 can encode.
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

  // Splits the code point into groups of six bits, lowest group last. For 0xE9 the two-byte branch
  // gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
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
    // A leaf holds no child elements: the tag after the text must be the matching closing one.
    // <integer/> passes here with "" and is then refused by numberFrom, while <string/> is a valid
    // empty string.
    text.clear();
    if (open.selfClosing) return true;
    if (!readText(text)) return false;
    Tag close;
    if (!readTag(close)) return false;
    if (!close.closing || close.name != open.name) return fail("mismatched closing tag");
    return true;
  }

  // The opening tag has already been consumed; on success the cursor is behind the whole element.
  // The root has depth 0 and each container adds one, so depth 128 is still accepted and 129 is
  // refused before any further recursion.
  bool parseValue(const Tag& open, PlistValue& out, int depth) {
    if (depth > kMaxDepth) return fail("nested too deeply");
    if (open.closing) return fail("unexpected closing tag");
    const std::string_view name = open.name;
    if (name == "dict") return parseDict(open, out, depth);
    if (name == "array") return parseArray(open, out, depth);
    if (name == "true" || name == "false") {
      // <true></true> is accepted as well as <true/>.
      if (!open.selfClosing && !expectClose(name)) return false;
      out = PlistValue(name == "true");
      return true;
    }
    std::string text;
    // A date is kept as its text, untrimmed like any string.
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
    // Reads the tag in both cases, so when done is true the container's closing tag has been
    // consumed. Stray text between children fails in readTag.
    skipMisc();
    if (!readTag(tag)) return false;
    done = tag.closing && tag.name == container;
    if (tag.closing && !done) return fail("mismatched closing tag");
    return true;
  }

  // Reads key and value pairs until </dict>. The map is built locally and moved into out at the
  // end, so a failure in an entry leaves this level's out untouched.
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
        // A key without a value, as in <key>a</key></dict>, arrives here with a closing tag and is
        // refused by parseValue.
        if (!parseValue(valueTag, value, depth + 1)) return false;
        // With duplicate keys the later value replaces the earlier one.
        dict.insert_or_assign(std::move(key), std::move(value));
      }
    }
    out = PlistValue(std::move(dict));
    return true;
  }

  bool parseArray(const Tag& open, PlistValue& out, int depth) {
    PlistArray array;
    // <array/> skips the loop and yields an empty array, the same as <array></array>.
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
  // Stays within 0 to s_.size(): steps by one follow a bounds check, and jumps go just behind a
  // match that was found, or to the end.
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace

// Passes on only success or failure; the Reader's message and position are dropped with it.
bool parsePlist(std::string_view xml, PlistValue& out) {
  Reader reader(xml);
  return reader.parseDocument(out);
}

}  // namespace baseline
