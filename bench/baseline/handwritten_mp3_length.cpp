// The MP3 frame walker the engine used before it read sound lengths through
// libmpg123: the Xing/Info or VBRI frame count, else every frame summed.
// Kept only as the baseline the sound-length comparison measures against.
#include <cstdint>
#include <optional>
#include <string_view>

#include "baseline.h"

namespace baseline {
namespace {

uint8_t at(std::string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}
uint32_t be32(std::string_view b, size_t i) {
  return uint32_t{at(b, i)} << 24 | uint32_t{at(b, i + 1)} << 16 | uint32_t{at(b, i + 2)} << 8 |
         at(b, i + 3);
}
struct Frame {
  bool mpeg1 = false;
  bool mono = false;
  int sampleRate = 0;
  int samples = 0;  // per frame
  size_t length = 0;
};

// Parses the 4-byte frame header at `i`. Free-format and reserved values
// are refused.
std::optional<Frame> frameAt(std::string_view b, size_t i) {
  if (i + 4 > b.size()) return std::nullopt;
  const uint32_t h = be32(b, i);
  if ((h & 0xFFE00000u) != 0xFFE00000u) return std::nullopt;
  const int version = (h >> 19) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = (h >> 17) & 3;    // 1: III, 2: II, 3: I
  const int bitrateIndex = (h >> 12) & 15;
  const int rateIndex = (h >> 10) & 3;
  const int padding = (h >> 9) & 1;
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
    return std::nullopt;
  }
  static constexpr int kBitrates[2][3][15] = {
      // MPEG-1: layer I, II, III
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
      // MPEG-2 and 2.5: layer I, II, III
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  static constexpr int kRates[3] = {44100, 48000, 32000};
  Frame f;
  f.mpeg1 = version == 3;
  f.mono = ((h >> 6) & 3) == 3;
  f.sampleRate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  const int layerIndex = 3 - layer;  // 0: I, 1: II, 2: III
  const int bitrate = kBitrates[f.mpeg1 ? 0 : 1][layerIndex][bitrateIndex] * 1000;
  if (layerIndex == 0) {
    f.samples = 384;
    f.length = static_cast<size_t>((12 * bitrate / f.sampleRate + padding) * 4);
  } else {
    f.samples = (layerIndex == 2 && !f.mpeg1) ? 576 : 1152;
    f.length = static_cast<size_t>(f.samples / 8 * bitrate / f.sampleRate + padding);
  }
  return f;
}

// Frame count from a Xing/Info or VBRI header inside the first frame.
std::optional<uint32_t> headerFrameCount(std::string_view b, size_t i, const Frame& f) {
  const size_t sideInfo = f.mpeg1 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
  const size_t xing = i + 4 + sideInfo;
  if (xing + 12 <= b.size() && (b.substr(xing, 4) == "Xing" || b.substr(xing, 4) == "Info")) {
    if (be32(b, xing + 4) & 1) return be32(b, xing + 8);
    return std::nullopt;
  }
  const size_t vbri = i + 4 + 32;
  if (vbri + 18 <= b.size() && b.substr(vbri, 4) == "VBRI") return be32(b, vbri + 14);
  return std::nullopt;
}

}  // namespace

double mp3Duration(std::string_view b) {
  size_t i = 0;
  // ID3v2 tags before the audio, possibly several.
  while (i + 10 <= b.size() && b.substr(i, 3) == "ID3") {
    const uint32_t size = (at(b, i + 6) & 0x7F) << 21 | (at(b, i + 7) & 0x7F) << 14 |
                          (at(b, i + 8) & 0x7F) << 7 | (at(b, i + 9) & 0x7F);
    const bool footer = at(b, i + 5) & 0x10;
    i += 10 + size + (footer ? 10 : 0);
  }
  // The first frame: a header whose successor (if any) is also a header,
  // so that a stray 0xFF byte is not taken for audio.
  std::optional<Frame> first;
  for (; i + 4 <= b.size(); ++i) {
    first = frameAt(b, i);
    if (!first) continue;
    const size_t next = i + first->length;
    if (next + 4 > b.size() || frameAt(b, next)) break;
    first.reset();
  }
  if (!first) return 0.0;
  if (auto frames = headerFrameCount(b, i, *first)) {
    return static_cast<double>(*frames) * first->samples / first->sampleRate;
  }
  double seconds = 0;
  for (std::optional<Frame> f = first; f && i + f->length <= b.size(); f = frameAt(b, i)) {
    seconds += static_cast<double>(f->samples) / f->sampleRate;
    i += f->length;
  }
  return seconds;
}

}  // namespace baseline
