/*
 * Makes text printable on one line: printable ASCII and well-formed UTF-8 sequences are copied,
 * and each other byte becomes a hex escape.
 */
#include "ErrorText.h"

#include <cstdio>

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0.
size_t utf8Length(const std::string& s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  size_t n = 0;
  unsigned lowest = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms.
  if (c >= 0xC2 && c <= 0xDF)
    n = 2, lowest = 0x80;
  else if (c >= 0xE0 && c <= 0xEF)
    n = 3, lowest = 0x800;
  else if (c >= 0xF0 && c <= 0xF4)
    n = 4, lowest = 0x10000;
  else
    return 0;
  if (i + n > s.size()) return 0;
  // Keeps the lead byte's payload bits: for n = 3 the mask is 0x0F.
  unsigned code = c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i + k) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Overlong forms fail here: E0 80 80 decodes to 0, below 0x800.
  return code < lowest || code > 0x10FFFF || surrogate ? 0 : n;
}

}  // namespace

std::string quoted(const std::string& text, size_t maxChars) {
  std::string out = "'";
  size_t chars = 0, i = 0;
  // A sequence or an escape counts as one character, so the result can exceed maxChars bytes.
  for (; i < text.size() && chars < maxChars; ++chars) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (const size_t n = c >= 0x80 ? utf8Length(text, i) : 0; n > 0) {
      out.append(text, i, n);
      i += n;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
      ++i;
    }
  }
  if (i < text.size()) out += "...";
  return out + "'";
}
