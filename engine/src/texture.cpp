#include "engine/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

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
  transparent_ = !pixels_.empty();
  for (size_t i = 3; i < pixels_.size() && (opaque_ || transparent_); i += 4) {
    opaque_ = opaque_ && pixels_[i] == 255;
    transparent_ = transparent_ && pixels_[i] == 0;
  }
  ++version_;
}

Texture::Ring Texture::shownRing() const {
  if (ringVersion_ == version_ + 1) return ring_;
  // Each texel is the square [x, x + 1] x [y, y + 1]: sampling anywhere in
  // it picks it, so the ring bounds the squares, not their centres.
  const float cx = float(width_) / 2, cy = float(height_) / 2;
  float nearest = std::numeric_limits<float>::max(), farthest = 0;
  for (int y = 0; y < height_; ++y) {
    const float y0 = float(y) - cy, y1 = y0 + 1;
    const float farY = std::max(std::fabs(y0), std::fabs(y1));
    const float nearY = y0 > 0 ? y0 : (y1 < 0 ? -y1 : 0);
    const uint8_t* row = pixels_.data() + size_t(y) * size_t(width_) * 4;
    for (int x = 0; x < width_; ++x) {
      if (row[size_t(x) * 4 + 3] == 0) continue;
      const float x0 = float(x) - cx, x1 = x0 + 1;
      const float farX = std::max(std::fabs(x0), std::fabs(x1));
      const float nearX = x0 > 0 ? x0 : (x1 < 0 ? -x1 : 0);
      farthest = std::max(farthest, farX * farX + farY * farY);
      nearest = std::min(nearest, nearX * nearX + nearY * nearY);
    }
  }
  ring_ = farthest > 0 ? Ring{std::sqrt(nearest), std::sqrt(farthest)} : Ring{};
  ringVersion_ = version_ + 1;
  return ring_;
}

namespace {
// Pictures are looked at in tiles this many texels square.
constexpr int kPartTile = 16;
// Smaller pictures, or ones whose parts would cover more than this share
// of them, are copied whole: the saving would not pay for the extra copies.
constexpr int kPartsMinSide = 256;
constexpr double kPartsMostArea = 0.6;
}  // namespace

const std::vector<Rect>& Texture::shownParts() const {
  if (partsVersion_ == version_ + 1) return parts_;
  partsVersion_ = version_ + 1;
  parts_.clear();
  if (width_ < kPartsMinSide || height_ < kPartsMinSide || opaque_ || transparent_) return parts_;
  // Runs of tiles holding a pixel that shows, a band of tile rows at a time;
  // a band whose runs match the band above grows that band's parts.
  std::vector<std::pair<int, int>> above;
  size_t aboveFirst = 0;
  double area = 0;
  for (int top = 0; top < height_; top += kPartTile) {
    const int bottom = std::min(height_, top + kPartTile);
    std::vector<std::pair<int, int>> runs;
    for (int left = 0; left < width_; left += kPartTile) {
      const int right = std::min(width_, left + kPartTile);
      bool shows = false;
      for (int y = top; y < bottom && !shows; ++y)
        for (int x = left; x < right && !shows; ++x)
          shows = pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4 + 3] != 0;
      if (!shows) continue;
      if (!runs.empty() && runs.back().second == left)
        runs.back().second = right;
      else
        runs.emplace_back(left, right);
    }
    if (!runs.empty() && runs == above) {
      for (size_t i = 0; i < runs.size(); ++i)
        parts_[aboveFirst + i].size.height += float(bottom - top);
    } else {
      aboveFirst = parts_.size();
      for (const auto& [l, r] : runs)
        parts_.push_back(Rect(float(l), float(top), float(r - l), float(bottom - top)));
    }
    for (const auto& [l, r] : runs) area += double(r - l) * (bottom - top);
    above = std::move(runs);
  }
  if (area > kPartsMostArea * width_ * height_) parts_.clear();
  return parts_;
}

}  // namespace engine
