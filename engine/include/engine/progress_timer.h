// A progress bar: shows a percentage of a sprite, either as a bar growing
// from a midpoint or as a clockwise sweep.
#pragma once

#include "engine/actions.h"
#include "engine/sprite.h"

namespace engine {

enum class ProgressTimerType { RADIAL, BAR };

class ProgressTimer : public Node {
 public:
  static ProgressTimer* create(Sprite* sprite);
  using Node::init;
  bool init(Sprite* sprite);
  ~ProgressTimer() override;

  void setType(ProgressTimerType t) { type_ = t; }
  ProgressTimerType getType() const { return type_; }
  // Where the bar grows from, in [0,1] of the sprite (origin bottom-left);
  // the centre of the sweep for the radial type.
  void setMidpoint(const Vec2& m);
  const Vec2& getMidpoint() const { return midpoint_; }
  // Per axis, how much of the bar the percentage changes: (1, 0) grows
  // sideways only, (0, 1) upwards only.
  void setBarChangeRate(const Vec2& r);
  const Vec2& getBarChangeRate() const { return changeRate_; }
  void setPercentage(float p);
  float getPercentage() const { return percentage_; }
  void setReverseDirection(bool r) { reverse_ = r; }
  bool isReverseDirection() const { return reverse_; }

  Sprite* getSprite() const { return sprite_; }
  void setSprite(Sprite* s);

  // The shown part of the sprite for the bar type, in [0,1] units.
  Rect barPart() const;

  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  void drawRadial(DrawList& list, const AffineTransform& world, uint8_t opacity) const;
  Sprite* sprite_ = nullptr;
  ProgressTimerType type_ = ProgressTimerType::RADIAL;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 changeRate_{1, 1};
  float percentage_ = 0;
  bool reverse_ = false;
};

// Moves a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float d, float from, float to);
  ProgressFromTo* clone() const override { return create(duration_, from_, to_); }
  void update(float t) override;

 protected:
  float from_ = 0, to_ = 100;
};

// From the current percentage to a value.
class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float d, float to);
  ProgressTo* clone() const override { return create(duration_, to_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  float from_ = 0, to_ = 100;
};

}  // namespace engine
