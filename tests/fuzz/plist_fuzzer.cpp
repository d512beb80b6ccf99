// Hostile bytes into everything that reads a property list or what it
// carries: the XML reader, every accessor on the tree, and the base64 and
// gzip decoding of embedded texture data.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/plist.h"

namespace {

void touch(const engine::PlistValue& v, int depth) {
  (void)v.asString();
  (void)v.asInt();
  (void)v.asFloat();
  (void)v.asBool();
  for (const auto& item : v.asArray()) touch(item, depth + 1);
  for (const auto& [key, item] : v.asDict()) touch(item, depth + 1);
  if (v.isData()) (void)engine::gunzip(v.asData());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogLevel(engine::LogLevel::Off);  // malformed input logs a line each time
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  touch(engine::parsePlist(text), 0);
  // The same bytes as a particle texture would arrive: base64, then gzip.
  (void)engine::gunzip(engine::base64Decode(text));
  (void)engine::gunzip(std::vector<uint8_t>(data, data + size));
  return 0;
}
