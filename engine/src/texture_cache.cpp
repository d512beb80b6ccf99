/*
 * Shares one texture per key: a hit returns the stored one, a miss decodes the bytes and stores
 * the result. The map owns a reference to each entry, taken on insertion and given back on
 * removal. Callers get a plain pointer and must retain it to keep it beyond that.
 */
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "image_codec.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
  static TextureCache cache;
  return &cache;
}

Texture* TextureCache::textureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second;
}

Texture* TextureCache::addImage(const std::string& file) {
  // A stored placeholder is a hit too, so a failed file is not read again while its entry remains.
  if (Texture* t = textureForKey(file)) return t;
  Texture* t = nullptr;
  auto bytes = FileUtils::getInstance()->readFile(file);
  if (!bytes) {
    LOG_WARN("picture '" << file << "' not found; drawing a placeholder");
  } else if (auto img = decodeImage(bytes->data(), bytes->size())) {
    t = Texture::createWithPixels(file, img->width, img->height, std::move(img->rgba));
  } else {
    LOG_WARN("picture '" << file << "' cannot be decoded; drawing a placeholder");
  }
  // The placeholder is kept under the file's name too, so a broken picture
  // used by many sprites is reported once.
  if (!t) t = Texture::createPlaceholder(file);
  t->retain();
  textures_[file] = t;
  return t;
}

Texture* TextureCache::addImageData(const std::string& key, const std::string& bytes) {
  if (Texture* t = textureForKey(key)) return t;
  auto img = decodeImage(bytes.data(), bytes.size());
  // Unlike addImage, a failure stores nothing, so the next call with this key decodes again.
  if (!img) return nullptr;
  Texture* t = Texture::createWithPixels(key, img->width, img->height, std::move(img->rgba));
  t->retain();
  textures_[key] = t;
  return t;
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Held by the cache alone, and not waiting in the autorelease pool.
    if (it->second->getReferenceCount() == 1 && !AutoreleasePool::instance().contains(it->second)) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeAllTextures() {
  // Textures retained elsewhere live on, but a later addImage for the same file creates a separate
  // one.
  for (auto& [k, t] : textures_) t->release();
  textures_.clear();
}

}  // namespace engine
