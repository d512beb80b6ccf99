// Decoding and writing pictures, without the rest of the engine knowing
// which library does it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom
};

// Any format the backend reads (PNG, JPEG, ...); nothing for broken bytes.
std::optional<DecodedImage> decodeImage(const void* data, size_t size);
// Writes w * h RGBA pixels as a PNG file.
bool writePng(const std::string& path, int w, int h, const uint8_t* rgba);

}  // namespace engine
