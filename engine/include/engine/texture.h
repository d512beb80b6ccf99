// Pictures in memory and the cache that shares them. A texture keeps its
// pixels (straight-alpha RGBA) on the CPU; each renderer uploads it on first
// use and notices when its pixels change.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Texture : public Ref {
 public:
  static constexpr int kPlaceholderSize = 64;

  // Takes the pixels: w * h RGBA bytes, rows top to bottom.
  static Texture* createWithPixels(const std::string& name, int w, int h,
                                   std::vector<uint8_t> rgba);
  // The magenta square drawn in place of a picture that could not be read.
  static Texture* createPlaceholder(const std::string& name);

  int width() const { return width_; }
  int height() const { return height_; }
  Size getContentSize() const { return Size(float(width_), float(height_)); }
  const std::string& name() const { return name_; }
  bool isPlaceholder() const { return placeholder_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Every pixel fully opaque: whatever this covers cannot show through.
  bool isOpaque() const { return opaque_; }
  // Every pixel fully transparent: drawing this never shows anything.
  bool isFullyTransparent() const { return transparent_; }

  // Around the picture's centre, in texels: no texel that shows comes
  // nearer than `inner` or reaches farther than `outer`. A ring or a disc
  // turned on the CPU is worked out only where it can show. Found on first
  // asking, again after the pixels change.
  struct Ring {
    float inner = 0, outer = 0;
  };
  Ring shownRing() const;

  // For a large picture that is mostly clear (a frame around the screen):
  // rectangles, in texels, that hold every pixel that shows, so it can be
  // copied as those parts. Empty when the picture is better copied whole.
  const std::vector<Rect>& shownParts() const;

  // Replaces the pixels (labels re-render their text this way).
  void setPixels(int w, int h, std::vector<uint8_t> rgba);

  // Backend bookkeeping: a process-unique id and a counter bumped whenever
  // the pixels change, so renderers know when to upload again.
  uint64_t serial() const { return serial_; }
  uint32_t version() const { return version_; }

 private:
  Texture();
  std::string name_;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  bool placeholder_ = false;
  bool opaque_ = false;
  bool transparent_ = false;
  mutable Ring ring_;
  mutable uint32_t ringVersion_ = 0;  // 0: not yet found
  mutable std::vector<Rect> parts_;
  mutable uint32_t partsVersion_ = 0;
  uint64_t serial_;
  uint32_t version_ = 0;
};

// Pictures by file name: each is decoded once and shared. A missing or
// undecodable file logs one line naming it and gives a magenta placeholder.
class TextureCache {
 public:
  static TextureCache* getInstance();

  Texture* addImage(const std::string& file);
  // Decodes the bytes of a picture held in memory and keeps it under `key`
  // (particle descriptions embed their texture this way).
  Texture* addImageData(const std::string& key, const std::string& bytes);
  Texture* textureForKey(const std::string& key) const;
  // Drops every texture that only the cache still holds.
  void removeUnusedTextures();
  void removeAllTextures();
  size_t count() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::unordered_map<std::string, Texture*> textures_;
};

}  // namespace engine
