// XML property lists ("MultiLanguage.plist", particle descriptions) read
// into a small value tree.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PlistValue;
using PlistDict = std::map<std::string, PlistValue>;
using PlistArray = std::vector<PlistValue>;
using PlistData = std::vector<uint8_t>;

class PlistValue {
 public:
  enum class Type { Dict, Array, String, Integer, Real, Bool, Data };

  PlistValue() : v_(PlistDict{}) {}                     // an empty dict
  PlistValue(PlistDict d) : v_(std::move(d)) {}         // NOLINT: implicit by design
  PlistValue(PlistArray a) : v_(std::move(a)) {}        // NOLINT
  PlistValue(std::string s) : v_(std::move(s)) {}       // NOLINT
  PlistValue(const char* s) : v_(std::string(s)) {}     // NOLINT
  PlistValue(long long i) : v_(i) {}                    // NOLINT
  PlistValue(int i) : v_(static_cast<long long>(i)) {}  // NOLINT
  PlistValue(double r) : v_(r) {}                       // NOLINT
  PlistValue(bool b) : v_(b) {}                         // NOLINT
  PlistValue(PlistData d) : v_(std::move(d)) {}         // NOLINT

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isDict() const { return type() == Type::Dict; }
  bool isArray() const { return type() == Type::Array; }
  bool isString() const { return type() == Type::String; }
  bool isInteger() const { return type() == Type::Integer; }
  bool isReal() const { return type() == Type::Real; }
  bool isBool() const { return type() == Type::Bool; }
  bool isData() const { return type() == Type::Data; }
  bool isNumber() const { return isInteger() || isReal(); }

  // Loose conversions, as particle descriptions mix <string>, <real> and
  // <integer> for the same fields: numbers from strings, strings from
  // numbers, 0 / "" / false for anything else.
  std::string asString() const;
  int asInt() const;
  long long asInteger() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  // Empty containers when the value is of another type.
  const PlistArray& asArray() const;
  const PlistDict& asDict() const;
  const PlistData& asData() const;

  // Dict lookup; null when not a dict or the key is absent.
  const PlistValue* find(const std::string& key) const;

  bool operator==(const PlistValue& o) const { return v_ == o.v_; }

 private:
  std::variant<PlistDict, PlistArray, std::string, long long, double, bool, PlistData> v_;
};

// Malformed input gives an empty dict value and one log line.
PlistValue parsePlist(std::string_view xml);
// Through FileUtils. A missing or malformed file, or one whose root is not
// a dict, gives an empty dict.
PlistDict dictionaryWithContentsOfFile(const std::string& file);

// Whitespace is skipped; decoding stops at the first character that is not
// base64 or at '='.
std::vector<uint8_t> base64Decode(std::string_view text);
// gzip (or a raw zlib stream) inflated; empty on any damage. Output is
// capped at kMaxInflated bytes so hostile input cannot eat memory.
constexpr size_t kMaxInflated = 64u << 20;
std::vector<uint8_t> gunzip(const std::vector<uint8_t>& bytes);

}  // namespace engine
