#include "engine/texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextSerial{1};
}

Texture::Texture() : serial_(nextSerial++) {}

Texture* Texture::createWithPixels(const std::string& name, int w, int h,
                                   std::vector<uint8_t> rgba) {
  auto* t = new Texture();
  t->name_ = name;
  t->setPixels(w, h, std::move(rgba));
  t->autorelease();
  return t;
}

Texture* Texture::createPlaceholder(const std::string& name) {
  constexpr int n = kPlaceholderSize;
  std::vector<uint8_t> px(size_t(n) * n * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = 255;
    px[i + 1] = 0;
    px[i + 2] = 255;
    px[i + 3] = 255;
  }
  Texture* t = createWithPixels(name, n, n, std::move(px));
  t->placeholder_ = true;
  return t;
}

void Texture::setPixels(int w, int h, std::vector<uint8_t> rgba) {
  // A size that does not match the bytes would read out of bounds later.
  if (w < 0 || h < 0 || rgba.size() != size_t(w) * size_t(h) * 4) {
    w = h = 0;
    rgba.clear();
  }
  width_ = w;
  height_ = h;
  pixels_ = std::move(rgba);
  opaque_ = !pixels_.empty();
  for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
  ++version_;
}

}  // namespace engine
