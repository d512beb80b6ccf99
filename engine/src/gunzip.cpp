// gzip and zlib streams through zlib itself, for the compressed textures
// inside particle descriptions.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/plist.h"

namespace engine {

std::vector<uint8_t> gunzip(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 2 || bytes.size() > size_t(UINT32_MAX)) return {};
  z_stream z{};
  // 15 + 32: the largest window, and the gzip or zlib wrapper told apart
  // from the first bytes; either way the stream's check value is verified.
  if (inflateInit2(&z, 15 + 32) != Z_OK) return {};
  z.next_in = const_cast<Bytef*>(bytes.data());
  z.avail_in = static_cast<uInt>(bytes.size());
  std::vector<uint8_t> out;
  int rc = Z_OK;
  // One byte past the cap shows a stream that is too big: hostile input
  // must not eat memory.
  constexpr size_t kRoom = kMaxInflated + 1;
  while (rc == Z_OK && out.size() < kRoom) {
    const size_t have = out.size();
    out.resize(std::min(kRoom, std::max<size_t>(have * 2, 4096)));
    z.next_out = out.data() + have;
    z.avail_out = static_cast<uInt>(out.size() - have);
    rc = inflate(&z, Z_NO_FLUSH);
    out.resize(out.size() - z.avail_out);
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // the input ended early
  }
  const bool whole = rc == Z_STREAM_END && z.avail_in == 0 && out.size() <= kMaxInflated;
  inflateEnd(&z);
  if (!whole) return {};
  return out;
}

}  // namespace engine
