/*
 * Decodes an MP3 by running mpg123 and parsing the WAV it writes to a pipe, then measures loudness
 * on the samples. The whole stream is collected first, and the tool's exit status is checked
 * before any byte is parsed. Rate and channels come from the format chunk, which must precede the
 * data chunk for a sound to be returned.
 */
#include "decoded_sound.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace assets_test {

namespace {

uint32_t le32(const unsigned char* p) {
  // The top byte is widened to unsigned first, because shifting it as an int could reach the sign
  // bit.
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}

std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  // A quote inside the name closes the string, adds an escaped quote and opens it again: it's
  // becomes 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

double DecodedSound::peak() const {
  int peak = 0;
  // Widened to int because the magnitude of -32768 does not fit in 16 bits. A largest magnitude of
  // 16384 gives 0.5.
  for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
  return peak / 32768.0;
}

double DecodedSound::rms() const {
  if (samples.empty()) return 0;
  double sum = 0;
  for (int16_t s : samples) sum += double(s) * s;
  return std::sqrt(sum / samples.size()) / 32768.0;
}

std::optional<DecodedSound> decodeMp3(const std::filesystem::path& file) {
  // mpg123 writes a WAV to stdout; its header's sizes are unknown when
  // streaming, so the data runs to the end of the stream.
  const std::string cmd = "mpg123 -q -w - " + shellQuoted(file.string()) + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string bytes;
  char buf[1 << 16];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) bytes.append(buf, n);
  const int status = pclose(pipe);
  if (status != 0 || bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 ||
      bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  DecodedSound sound;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = le32(p + at + 4);
    at += 8;
    if (id == "fmt " && at + 16 <= bytes.size()) {
      // Accepts only format 1, plain PCM, at 16 bits a sample, since the data is copied straight
      // into int16_t.
      if (le16(p + at) != 1 || le16(p + at + 14) != 16) return std::nullopt;
      sound.channels = le16(p + at + 2);
      sound.rate = int(le32(p + at + 4));
    } else if (id == "data") {
      // Rounds down to whole samples: 7 remaining bytes give 6, which is 3 samples.
      const size_t len = (bytes.size() - at) / 2 * 2;
      sound.samples.resize(len / 2);
      std::memcpy(sound.samples.data(), p + at, len);
      return sound.rate > 0 && sound.channels > 0 ? std::optional(sound) : std::nullopt;
    }
    // RIFF chunks are padded to an even length, so a chunk of size 5 moves on by 6.
    at += size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace assets_test
