// The inflate (RFC 1951) with gzip and zlib wrappers that the engine used
// before it went through zlib: codes decoded bit by bit from canonical
// counts. Kept only as the baseline of the parser benchmark.
#include <array>
#include <cstdint>
#include <vector>

#include "baseline.h"
#include "engine/plist.h"

namespace baseline {
using engine::kMaxInflated;
namespace {

struct Damaged {};  // thrown inside this file only, caught in gunzip()

// Reads bits lowest first. The low bitCount_ bits of bitBuf_ are those fetched but not yet used,
// and fewer than 8 remain after each call to bits(). The input is held by reference and must
// outlive the reader.
class BitReader {
 public:
  explicit BitReader(const std::vector<uint8_t>& in, size_t pos) : in_(in), pos_(pos) {}
  // With 0xB5 as the next byte, bits(3) returns 5 and leaves 22 in five bits. Asking for 0 bits
  // reads nothing and returns 0, which the codes without extra bits rely on.
  unsigned bits(int n) {
    uint32_t v = bitBuf_;
    while (bitCount_ < n) {
      if (pos_ >= in_.size()) throw Damaged{};
      v |= static_cast<uint32_t>(in_[pos_++]) << bitCount_;
      bitCount_ += 8;
    }
    bitBuf_ = v >> n;
    bitCount_ -= n;
    return v & ((1u << n) - 1);
  }
  void alignToByte() {
    bitBuf_ = 0;
    bitCount_ = 0;
  }
  // Bypasses the bit buffer, so alignToByte() must come first or the leftover bits would later be
  // read out of order.
  uint8_t byte() {
    if (pos_ >= in_.size()) throw Damaged{};
    return in_[pos_++];
  }
  // A partly used byte counts as consumed, so after the last block this is where the checksum
  // starts.
  size_t pos() const { return pos_; }

 private:
  const std::vector<uint8_t>& in_;
  size_t pos_;
  uint32_t bitBuf_ = 0;
  int bitCount_ = 0;
};

constexpr int kMaxBits = 15;

// `count` holds the number of codes of each length; `symbol` lists the coded symbols by length,
// then by value. This is all decode() needs, as canonical codes follow from the lengths.
struct Huffman {
  std::array<uint16_t, kMaxBits + 1> count{};
  std::array<uint16_t, 320> symbol{};
};

// Builds the canonical code; an over-subscribed set of lengths is damage.
// Incomplete codes are allowed (a lone distance code is legal).
void build(Huffman& h, const uint8_t* lengths, int n) {
  h.count.fill(0);
  for (int i = 0; i < n; ++i) h.count[lengths[i]]++;
  // `left` is the number of codes still free at each length. Lengths 1, 2, 2 give 1, then 0, a
  // full set; lengths 1, 1, 2 give 0, then -1, and are refused.
  int left = 1;
  for (int len = 1; len <= kMaxBits; ++len) {
    left = (left << 1) - h.count[len];
    if (left < 0) throw Damaged{};
  }
  // offs[len] is where the symbols of that length start. Lengths {2, 1, 2} give starts 0 and 1 and
  // the symbol order 1, 0, 2.
  std::array<uint16_t, kMaxBits + 2> offs{};
  for (int len = 1; len < kMaxBits; ++len) offs[len + 1] = offs[len] + h.count[len];
  for (int i = 0; i < n; ++i) {
    if (lengths[i]) h.symbol[offs[lengths[i]]++] = static_cast<uint16_t>(i);
  }
}

// Codes arrive highest bit first, so they grow one bit at a time. `first` is the lowest code of
// the current length and `index` its place in `symbol`. With lengths {2, 1, 2}, the bits 1, 1 fail
// at length 1, then give code 3 against first 2 and index 1, so symbol[2], which is 2.
int decode(BitReader& br, const Huffman& h) {
  int code = 0, first = 0, index = 0;
  for (int len = 1; len <= kMaxBits; ++len) {
    code |= static_cast<int>(br.bits(1));
    int count = h.count[len];
    if (code - count < first) return h.symbol[index + (code - first)];
    index += count;
    first += count;
    first <<= 1;
    code <<= 1;
  }
  throw Damaged{};  // ran off the end of an incomplete code
}

constexpr uint16_t kLenBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The limit is tested for each byte, so a small input cannot grow the output past kMaxInflated.
void put(std::vector<uint8_t>& out, uint8_t b) {
  if (out.size() >= kMaxInflated) throw Damaged{};
  out.push_back(b);
}

void codes(BitReader& br, std::vector<uint8_t>& out, const Huffman& lit, const Huffman& dist) {
  for (;;) {
    int sym = decode(br, lit);
    if (sym < 256) {
      put(out, static_cast<uint8_t>(sym));
    } else if (sym == 256) {
      return;
    } else {
      sym -= 257;
      // The fixed table also has codes for 286 and 287, which have no entry in the length tables.
      if (sym >= 29) throw Damaged{};
      // Symbol 265 becomes index 8: base 11 plus one extra bit, so a length of 11 or 12.
      size_t len = kLenBase[sym] + br.bits(kLenExtra[sym]);
      int d = decode(br, dist);
      if (d >= 30) throw Damaged{};
      size_t back = kDistBase[d] + br.bits(kDistExtra[d]);
      if (back > out.size()) throw Damaged{};
      // Copied byte by byte because the source may overlap what is being written: distance 1 with
      // length 5 repeats the last byte five times.
      for (size_t i = 0; i < len; ++i) put(out, out[out.size() - back]);
    }
  }
}

void stored(BitReader& br, std::vector<uint8_t>& out) {
  br.alignToByte();
  unsigned len = br.byte();
  len |= static_cast<unsigned>(br.byte()) << 8;
  unsigned nlen = br.byte();
  nlen |= static_cast<unsigned>(br.byte()) << 8;
  // The length is followed by its complement: 5 must come with 0xFFFA.
  if (len != (~nlen & 0xFFFFu)) throw Damaged{};
  for (unsigned i = 0; i < len; ++i) put(out, br.byte());
}

void fixedBlock(BitReader& br, std::vector<uint8_t>& out) {
  static const auto tables = [] {
    std::pair<Huffman, Huffman> t;
    uint8_t lengths[288];
    int i = 0;
    for (; i < 144; ++i) lengths[i] = 8;
    for (; i < 256; ++i) lengths[i] = 9;
    for (; i < 280; ++i) lengths[i] = 7;
    for (; i < 288; ++i) lengths[i] = 8;
    build(t.first, lengths, 288);
    // Thirty 5-bit codes leave two of the 32 unused, an incomplete set that build() accepts.
    for (i = 0; i < 30; ++i) lengths[i] = 5;
    build(t.second, lengths, 30);
    return t;
  }();
  codes(br, out, tables.first, tables.second);
}

void dynamicBlock(BitReader& br, std::vector<uint8_t>& out) {
  static constexpr uint8_t kOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                         11, 4,  12, 3, 13, 2, 14, 1, 15};
  int nlen = static_cast<int>(br.bits(5)) + 257;
  int ndist = static_cast<int>(br.bits(5)) + 1;
  int ncode = static_cast<int>(br.bits(4)) + 4;
  if (nlen > 286 || ndist > 30) throw Damaged{};
  uint8_t lengths[320] = {};
  for (int i = 0; i < ncode; ++i) lengths[kOrder[i]] = static_cast<uint8_t>(br.bits(3));
  Huffman lencode;
  build(lencode, lengths, 19);
  // Literal and distance lengths form one run, and a repeat may cross from one into the other, so
  // they are split only after the loop. `lengths` can be reused because lencode has been built
  // already, and the loop overwrites each entry used later.
  int index = 0;
  while (index < nlen + ndist) {
    int sym = decode(br, lencode);
    if (sym < 16) {
      lengths[index++] = static_cast<uint8_t>(sym);
      continue;
    }
    uint8_t len = 0;
    int repeat;
    if (sym == 16) {
      if (index == 0) throw Damaged{};
      len = lengths[index - 1];
      repeat = 3 + static_cast<int>(br.bits(2));
    } else if (sym == 17) {
      repeat = 3 + static_cast<int>(br.bits(3));
    } else {
      repeat = 11 + static_cast<int>(br.bits(7));
    }
    if (index + repeat > nlen + ndist) throw Damaged{};
    while (repeat--) lengths[index++] = len;
  }
  if (lengths[256] == 0) throw Damaged{};  // no end-of-block code
  Huffman lit, dist;
  build(lit, lengths, nlen);
  build(dist, lengths + nlen, ndist);
  codes(br, out, lit, dist);
}

// Inflates from `pos`; returns the position after the last block.
size_t inflate(const std::vector<uint8_t>& in, size_t pos, std::vector<uint8_t>& out) {
  BitReader br(in, pos);
  bool last = false;
  while (!last) {
    last = br.bits(1);
    switch (br.bits(2)) {
      case 0:
        stored(br, out);
        break;
      case 1:
        fixedBlock(br, out);
        break;
      case 2:
        dynamicBlock(br, out);
        break;
      default:
        throw Damaged{};
    }
  }
  return br.pos();
}

uint32_t crc32(const std::vector<uint8_t>& data) {
  // The table is built once, on first use; each entry is the effect of shifting one byte through
  // the polynomial.
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t x : data) {
    // Reducing at each step keeps both sums below 65536, so they fit the two halves of the result.
    // Empty data gives 1.
    a = (a + x) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

uint32_t readLE32(const std::vector<uint8_t>& in, size_t pos) {
  if (pos + 4 > in.size()) throw Damaged{};
  return in[pos] | in[pos + 1] << 8 | in[pos + 2] << 16 | static_cast<uint32_t>(in[pos + 3]) << 24;
}

std::vector<uint8_t> gunzipMember(const std::vector<uint8_t>& in) {
  // ID1 ID2 CM FLG MTIME(4) XFL OS
  if (in.size() < 18 || in[2] != 8) throw Damaged{};
  const uint8_t flags = in[3];
  if (flags & 0xE0) throw Damaged{};
  // The optional fields are skipped in the order they are stored. Skipping may run past the end,
  // which the check before inflating catches.
  size_t pos = 10;
  if (flags & 0x04) {  // FEXTRA
    if (pos + 2 > in.size()) throw Damaged{};
    pos += 2 + (in[pos] | in[pos + 1] << 8);
  }
  for (uint8_t bit : {uint8_t{0x08}, uint8_t{0x10}}) {  // FNAME, FCOMMENT
    if (!(flags & bit)) continue;
    while (pos < in.size() && in[pos] != 0) ++pos;
    ++pos;
  }
  if (flags & 0x02) pos += 2;  // FHCRC
  if (pos >= in.size()) throw Damaged{};
  std::vector<uint8_t> out;
  pos = inflate(in, pos, out);
  if (readLE32(in, pos) != crc32(out) || readLE32(in, pos + 4) != static_cast<uint32_t>(out.size()))
    throw Damaged{};
  return out;
}

// The caller has checked the two header bytes. The checksum is stored highest byte first, unlike
// gzip's.
std::vector<uint8_t> zlibStream(const std::vector<uint8_t>& in) {
  if (in.size() < 6 || (in[1] & 0x20)) throw Damaged{};  // preset dictionary: not supported
  std::vector<uint8_t> out;
  size_t pos = inflate(in, 2, out);
  if (pos + 4 > in.size()) throw Damaged{};
  uint32_t want =
      static_cast<uint32_t>(in[pos]) << 24 | in[pos + 1] << 16 | in[pos + 2] << 8 | in[pos + 3];
  if (want != adler32(out)) throw Damaged{};
  return out;
}

}  // namespace

// The wrapper is chosen from the first two bytes; 0x78 0x9C passes the zlib test because 30876 is
// 31 times 996. Damaged or unrecognised input returns an empty vector, the same as a valid stream
// with no content.
std::vector<uint8_t> gunzip(const std::vector<uint8_t>& bytes) {
  try {
    if (bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B) return gunzipMember(bytes);
    if (bytes.size() >= 2 && (bytes[0] & 0x0F) == 8 && (bytes[0] >> 4) <= 7 &&
        ((bytes[0] << 8) | bytes[1]) % 31 == 0) {
      return zlibStream(bytes);
    }
  } catch (const Damaged&) {
  }
  return {};
}

}  // namespace baseline
