// Pictures: PNGs through libpng's memory reader, which stops at the end of
// the data whatever a damaged chunk claims; anything else through SDL2_image.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <climits>
#include <cstring>

#include "image_codec.h"

namespace engine {

namespace {

// Bigger than any picture the game ships; a header that claims more is
// broken or hostile, and decoding it would try to allocate gigabytes.
constexpr uint32_t kMaxSide = 8192;

uint32_t bigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool pngHeaderTooLarge(const uint8_t* p, size_t size) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 24 || std::memcmp(p, kSignature, 8) != 0) return false;
  return bigEndian32(p + 16) > kMaxSide || bigEndian32(p + 20) > kMaxSide;
}

bool isPng(const uint8_t* p, size_t size) {
  return size >= 8 && png_sig_cmp(p, 0, 8) == 0;
}

// libpng's simplified reader: every failure, a length past the end of the
// data included, ends in an error return; warnings stay in `image.message`.
std::optional<DecodedImage> decodePng(const void* data, size_t size) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return std::nullopt;
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedImage img;
  img.width = int(image.width);
  img.height = int(image.height);
  img.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, img.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return img;
}

}  // namespace

std::optional<DecodedImage> decodeImage(const void* data, size_t size) {
  if (!data || size == 0 || size > size_t(INT_MAX)) return std::nullopt;
  if (pngHeaderTooLarge(static_cast<const uint8_t*>(data), size)) return std::nullopt;
  if (isPng(static_cast<const uint8_t*>(data), size)) return decodePng(data, size);
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  if (!rw) return std::nullopt;
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return std::nullopt;
  if (loaded->w <= 0 || loaded->h <= 0 || uint32_t(loaded->w) > kMaxSide ||
      uint32_t(loaded->h) > kMaxSide) {
    SDL_FreeSurface(loaded);
    return std::nullopt;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return std::nullopt;
  DecodedImage img;
  img.width = s->w;
  img.height = s->h;
  img.rgba.resize(size_t(s->w) * size_t(s->h) * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    std::memcpy(img.rgba.data() + size_t(y) * size_t(s->w) * 4,
                static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                size_t(s->w) * 4);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return img;
}

bool writePng(const std::string& path, int w, int h, const uint8_t* rgba) {
  if (w <= 0 || h <= 0 || !rgba) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
