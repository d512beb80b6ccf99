/*
 * Turns a rectangle of a texture into one quad in the draw list. Both ways of creating a sprite
 * end in setTexture, which holds a reference, shows the whole picture and sizes the node to match.
 * A full draw is a part draw over the unit square, and ProgressTimer calls the same part draw for
 * its bars and sweeps.
 */
#include "engine/sprite.h"

#include <utility>

namespace engine {

Sprite* Sprite::create(const std::string& file) {
  return createWith<Sprite>(&Sprite::initWithFile, file);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return createWith<Sprite>(&Sprite::initWithTexture, texture);
}

bool Sprite::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return Node::init();
}

bool Sprite::initWithFile(const std::string& file) {
  if (!init()) return false;
  setTexture(file);
  return true;
}

bool Sprite::initWithTexture(Texture* texture) {
  if (!init()) return false;
  setTexture(texture);
  return true;
}

Sprite::~Sprite() {
  if (texture_) texture_->release();
}

void Sprite::setTexture(const std::string& file) {
  setTexture(TextureCache::getInstance()->addImage(file));
}

void Sprite::setTexture(Texture* texture) {
  // Retaining first keeps the texture alive when the same one is set again.
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
  // Resets any rectangle chosen earlier, so a custom one must be set after the texture.
  setTextureRect(texture ? Rect(0, 0, float(texture->width()), float(texture->height())) : Rect());
}

void Sprite::setTextureRect(const Rect& r) {
  textureRect_ = r;
  setContentSize(r.size);
}

void Sprite::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  drawPart(list, world, opacity, Rect(0, 0, 1, 1));
}

void Sprite::drawPart(DrawList& list, const AffineTransform& world, uint8_t opacity,
                      const Rect& part) const {
  if (!texture_ || opacity == 0 || texture_->width() == 0 || texture_->height() == 0) return;
  const float tw = float(texture_->width()), th = float(texture_->height());
  // Texture coordinates of the shown rectangle: v grows downwards in the
  // picture while y grows upwards on screen.
  float uL = textureRect_.getMinX() / tw, uR = textureRect_.getMaxX() / tw;
  float vB = textureRect_.getMaxY() / th, vT = textureRect_.getMinY() / th;
  // Swapping the ends mirrors the picture while the quad's corners stay in place.
  if (flipX_) std::swap(uL, uR);
  if (flipY_) std::swap(vB, vT);

  const float w = contentSize_.width, h = contentSize_.height;
  const float x0 = part.getMinX(), x1 = part.getMaxX();
  const float y0 = part.getMinY(), y1 = part.getMaxY();
  // Parts are fractions of the shown rectangle: with uL 0.25 and uR 0.75, px 0.5 gives 0.5.
  auto u = [&](float px) { return uL + (uR - uL) * px; };
  auto v = [&](float py) { return vB + (vT - vB) * py; };
  const Color4B c{color_.r, color_.g, color_.b, opacity};
  // Corners run bottom-left, bottom-right, top-right, top-left; ProgressTimer::drawRadial
  // interpolates from corners 0, 1 and 3, so it relies on this order.
  const DrawVertex q[4] = {
      {world.apply(Vec2(x0 * w, y0 * h)), c, Vec2(u(x0), v(y0))},
      {world.apply(Vec2(x1 * w, y0 * h)), c, Vec2(u(x1), v(y0))},
      {world.apply(Vec2(x1 * w, y1 * h)), c, Vec2(u(x1), v(y1))},
      {world.apply(Vec2(x0 * w, y1 * h)), c, Vec2(u(x0), v(y1))},
  };
  list.addQuad(texture_, blend_, q);
}

}  // namespace engine
