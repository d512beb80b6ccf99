/*
 * Measures sound data held in memory. Data starting with RIFF goes to a walk over the WAV chunks,
 * anything else to libmpg123, which reads through two callbacks that share a MemoryStream. The
 * bytes are only viewed, so they must stay alive for the whole call.
 */
#include "audio/sound_length.h"

#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

uint8_t at(std::string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}
uint32_t le32(std::string_view b, size_t i) {
  // Each byte is widened to unsigned 32 bits before its shift, so a high top byte cannot run into
  // a sign bit.
  return uint32_t{at(b, i)} | uint32_t{at(b, i + 1)} << 8 | uint32_t{at(b, i + 2)} << 16 |
         uint32_t{at(b, i + 3)} << 24;
}
uint16_t le16(std::string_view b, size_t i) {
  return static_cast<uint16_t>(at(b, i) | at(b, i + 1) << 8);
}

// libmpg123 reads the bytes in memory through these.
struct MemoryStream {
  std::string_view bytes;
  size_t at = 0;
};

ssize_t readMemory(void* handle, void* out, size_t n) {
  auto* s = static_cast<MemoryStream*>(handle);
  // At the end n becomes 0, which libmpg123 takes as end of file. The position never exceeds the
  // size, so the subtraction cannot wrap.
  n = std::min(n, s->bytes.size() - s->at);
  std::memcpy(out, s->bytes.data() + s->at, n);
  s->at += n;
  return static_cast<ssize_t>(n);
}

off_t seekMemory(void* handle, off_t offset, int whence) {
  auto* s = static_cast<MemoryStream*>(handle);
  const long long base = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? static_cast<long long>(s->at)
                                              : static_cast<long long>(s->bytes.size());
  const long long to = base + offset;
  // The end itself is a valid position. A refused seek leaves the position where it was.
  if (to < 0 || to > static_cast<long long>(s->bytes.size())) return -1;
  s->at = static_cast<size_t>(to);
  return static_cast<off_t>(to);
}

}  // namespace

// Every frame is scanned (an exact count, whatever a header claims); the
// encoder's delay and padding stay counted, as the sound plays them.
double mp3Duration(std::string_view b) {
  // Being static, this initialises the library once, on the first call.
  static const bool ready = mpg123_init() == MPG123_OK;
  if (!ready || b.empty()) return 0.0;
  mpg123_handle* mh = mpg123_new(nullptr, nullptr);
  if (!mh) return 0.0;
  mpg123_param(mh, MPG123_FLAGS, MPG123_QUIET, 0);
  mpg123_param(mh, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
  MemoryStream stream{b};
  double seconds = 0.0;
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_replace_reader_handle(mh, readMemory, seekMemory, nullptr) == MPG123_OK &&
      mpg123_open_handle(mh, &stream) == MPG123_OK &&
      mpg123_getformat(mh, &rate, &channels, &encoding) == MPG123_OK && rate > 0 &&
      mpg123_scan(mh) == MPG123_OK) {
    const off_t samples = mpg123_length(mh);
    // The length counts samples per channel, so the channel count plays no part: 88200 samples at
    // 44100 Hz last 2 seconds.
    if (samples > 0) seconds = static_cast<double>(samples) / static_cast<double>(rate);
  }
  mpg123_close(mh);
  mpg123_delete(mh);
  return seconds;
}

double wavDuration(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return 0.0;
  uint32_t byteRate = 0;
  for (size_t i = 12; i + 8 <= b.size();) {
    const std::string_view id = b.substr(i, 4);
    const uint64_t size = le32(b, i + 4);
    const size_t body = i + 8;
    // The size checks keep the reads at offsets 8 and 12 of the body inside the data.
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
      byteRate = le32(b, body + 8);
      if (le16(b, body + 12) == 0) return 0.0;  // block align
    } else if (id == "data") {
      if (byteRate == 0) return 0.0;
      // Streams written on the fly leave the size unset; trust the file.
      const uint64_t available = b.size() - body;
      // The smaller size wins: with 88200 bytes left and a byte rate of 44100, a declared size of
      // 0xFFFFFFFF still gives 2 seconds.
      return static_cast<double>(size < available ? size : available) / byteRate;
    }
    // Chunks are padded to an even length, so a body of 5 bytes moves on by 6.
    i = body + size + (size & 1);
  }
  return 0.0;
}

double soundDuration(std::string_view bytes) {
  if (bytes.substr(0, 4) == "RIFF") return wavDuration(bytes);
  return mp3Duration(bytes);
}

}  // namespace engine
