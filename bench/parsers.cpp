// The libraries the engine parses with (pugixml, zlib, libmpg123) against
// the hand-written parsers they replaced, in the same run: a particle
// description with its texture embedded, the settings store, and the
// length of a narration. Read the ratio of each New to its Old.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "audio/sound_length.h"
#include "baseline.h"
#include "engine/plist.h"
#include "engine/user_default.h"

namespace {

// Times old and new parsers on identical input held in memory. Each input comes from a function
// with a static string, built on the first call and returned by reference afterwards, so file
// reading, packing and serializing are not repeated per iteration. The particle pair runs the
// whole chain of plist, base64 and decompression, the other two pairs a single call each. A file
// that cannot be opened gives an empty string here, not an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Packs three bytes into 24 bits and emits four digits of six bits. Missing bytes count as zero
// and their digits become '=': the two bytes of "Ma" form 0x4D6100 and give "TWE=".
std::string base64(const std::vector<uint8_t>& bytes) {
  static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = uint32_t(bytes[i]) << 16 |
                       (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0) |
                       (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    // The shift binds tighter than '&', so this is (n >> 18) & 63.
    out += kDigits[n >> 18 & 63];
    out += kDigits[n >> 12 & 63];
    out += i + 1 < bytes.size() ? kDigits[n >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

// A shipped particle description with a shipped picture gzipped into it,
// as particle designers write them.
const std::string& particleWithTexture() {
  static const std::string text = [] {
    const std::string assets = FIZZ_ASSETS_DIR;
    const std::string png = readFile(assets + "/Setting_next.png");
    // compress2 needs room for the worst case and then writes the real length back into size,
    // which the resize below uses to cut off the unused tail.
    uLongf size = compressBound(uLong(png.size()));
    std::vector<uint8_t> packed(size);
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(png.data()), uLong(png.size()),
              9);
    packed.resize(size);
    std::string xml = readFile(assets + "/pop.plist");
    // The last </dict> closes the outermost dictionary, so the new key lands at the top level,
    // where the benchmarks look it up. The description must contain one: with npos, insert throws.
    const size_t at = xml.rfind("</dict>");
    return xml.insert(at, "<key>textureImageData</key><string>" + base64(packed) + "</string>\n");
  }();
  return text;
}

// 24 booleans, one int and one float cover all three types the old reader knows. The engine's own
// serializer writes the text, because that reader accepts only the exact layout.
const std::string& storeText() {
  static const std::string text = [] {
    engine::UserDefault::Entries entries;
    for (int i = 0; i < 24; ++i) entries["View" + std::to_string(i) + "isLocked"] = i % 2 == 0;
    entries["MyMultiLanguageID"] = 4;
    entries["Scale_Ratio"] = 1.0f;
    return engine::serializeUserDefault(entries);
  }();
  return text;
}

void BM_ParticleOld(benchmark::State& state) {
  for (auto _ : state) {
    engine::PlistValue v;
    baseline::parsePlist(particleWithTexture(), v);
    // The lookup result is dereferenced unchecked, so the input must parse and contain this key.
    const auto* data = v.find("textureImageData");
    benchmark::DoNotOptimize(baseline::gunzip(engine::base64Decode(data->asString())));
  }
}
void BM_ParticleNew(benchmark::State& state) {
  for (auto _ : state) {
    const engine::PlistValue v = engine::parsePlist(particleWithTexture());
    const auto* data = v.find("textureImageData");
    // Both versions use the engine's base64Decode, so the ratio reflects only the plist parser and
    // the decompressor.
    benchmark::DoNotOptimize(engine::gunzip(engine::base64Decode(data->asString())));
  }
}
void BM_StoreOld(benchmark::State& state) {
  for (auto _ : state) {
    // A new map each time, so filling it is part of the measured cost, as it is in the new
    // version.
    engine::UserDefault::Entries out;
    benchmark::DoNotOptimize(baseline::parseUserDefault(storeText(), out));
  }
}
void BM_StoreNew(benchmark::State& state) {
  for (auto _ : state) {
    engine::UserDefault::Entries out;
    benchmark::DoNotOptimize(engine::parseUserDefault(storeText(), out));
  }
}
// The whole file is kept in memory, so the two length functions work on the same bytes without
// disk access.
const std::string& narration() {
  static const std::string bytes =
      readFile(std::string(FIZZ_ASSETS_DIR) + "/ConclusionSound_1.mp3");
  return bytes;
}
void BM_Mp3LengthOld(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(baseline::mp3Duration(narration()));
}
void BM_Mp3LengthNew(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::mp3Duration(narration()));
}

// Each Old is registered directly before its New, which puts the two times to be compared on
// neighbouring lines of the report.
BENCHMARK(BM_ParticleOld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticleNew)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreOld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreNew)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mp3LengthOld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mp3LengthNew)->Unit(benchmark::kMicrosecond);

}  // namespace
