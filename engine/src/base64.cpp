/*
 * Decodes base64 by shifting 6 bits per character into an accumulator and taking out a byte
 * whenever 8 bits are there.
 */
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/plist.h"

namespace engine {

std::vector<uint8_t> base64Decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    else if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
      continue;
    else
      break;  // '=' padding or garbage ends the data
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
      // Only the unused bits stay. After "TW" (19, 22) acc is 1238: byte 77 goes out and 6 remains
      // in 4 bits.
      acc &= (1u << bits) - 1;
    }
  }
  return out;
}

}  // namespace engine
