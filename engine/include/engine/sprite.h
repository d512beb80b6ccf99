// A picture on screen. The content size comes from the picture (or from the
// sub-rectangle shown); colour tints it and opacity fades it.
#pragma once

#include <string>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite : public Node {
 public:
  static Sprite* create() { return createWithInit<Sprite>(); }
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture* texture);

  bool init() override;
  bool initWithFile(const std::string& file);
  bool initWithTexture(Texture* texture);
  ~Sprite() override;

  // Shows another picture; the content size follows it.
  void setTexture(const std::string& file);
  virtual void setTexture(Texture* texture);
  Texture* getTexture() const { return texture_; }

  // The part of the picture shown, in pixels from its top-left corner; the
  // content size becomes the rectangle's size.
  void setTextureRect(const Rect& r);
  const Rect& getTextureRect() const { return textureRect_; }

  void setBlendMode(BlendMode b) { blend_ = b; }
  BlendMode getBlendMode() const { return blend_; }

  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

  // The four corners of a part of the sprite, in the order the draw list
  // wants: `part` is a sub-rectangle of the content in [0,1] units (origin
  // bottom-left). Progress bars draw a part of their sprite this way.
  void drawPart(DrawList& list, const AffineTransform& world, uint8_t opacity,
                const Rect& part) const;

 protected:
  Texture* texture_ = nullptr;
  Rect textureRect_;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
