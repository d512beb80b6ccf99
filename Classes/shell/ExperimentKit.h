// Small helpers every experiment scene uses the same way: turning layout
// canvas numbers into screen units, reading the touch the scene acts on, and
// the pulse that marks the tool to take next. Kept tiny on purpose: the
// behaviour of each experiment stays readable in its own file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/types.h"
#include "frame/GameGlobals.h"

namespace kit {

// A point or rectangle of the 1024 x 768 layout canvas in screen units.
inline engine::Vec2 onScreen(engine::Vec2 p) {
  return {p.x * POSX, p.y * POSY};
}
inline engine::Vec2 onScreen(float x, float y) {
  return onScreen(engine::Vec2(x, y));
}
inline engine::Rect onScreen(const engine::Rect& r) {
  return {r.origin.x * POSX, r.origin.y * POSY, r.size.width * POSX, r.size.height * POSY};
}

// Where sprites out of use wait, far off the table.
inline const engine::Vec2 kParkedIcon(500000, 5000000);
inline const engine::Vec2 kParkedTool(100000, 1000000);

// Any one touch of the set in screen units, read in the experiment layer's
// own frame: the layer is pushed right by the wide-screen offset, so the
// touch is moved left by the same amount. False for an empty set.
inline bool touchPoint(engine::TouchSet* touches, engine::Vec2* out) {
  engine::Touch* t = touches ? touches->anyObject() : nullptr;
  if (!t) return false;
  *out = t->getLocation();
  if (isIphone5) out->x -= static_cast<float>(I5_Width);
  return true;
}

// Scale down to `factor` and back, forever: "take me next".
inline engine::RepeatForever* pulse(float factor, float halfTime) {
  return engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(halfTime, factor * POSX, factor * POSY),
                                engine::ScaleTo::create(halfTime, POSX, POSY)}));
}

// Like `pulse`, for sprites whose scale is the uniform layout scale.
inline engine::RepeatForever* layoutPulse(float factor, float halfTime) {
  return engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(halfTime, factor * LAYOUT_SCALE),
                                engine::ScaleTo::create(halfTime, LAYOUT_SCALE)}));
}

// Frames first..last shown in turn, `delay` seconds each; `name` gives the
// picture of frame n (for names with one number: `numbered`).
inline engine::Animate* frameAnimation(int first, int last, float delay,
                                       const std::function<std::string(int)>& name) {
  engine::Animation* a = engine::Animation::create();
  for (int n = first; n <= last; ++n) a->addSpriteFrameWithFileName(name(n));
  a->setDelayPerUnit(delay);
  return engine::Animate::create(a);
}
inline std::function<std::string(int)> numbered(const char* pattern) {
  return [pattern](int n) {
    char name[256];
    std::snprintf(name, sizeof name, pattern, n);
    return std::string(name);
  };
}

// Whether a touch at `p` (in the sprite's parent's frame) lands on a sprite
// the child can see: a hidden one, or one shrunk to nothing whose box is a
// single point, is not there to be touched.
inline bool holds(engine::Sprite* s, engine::Vec2 p) {
  return s->isVisible() && s->getScaleX() != 0 && s->getScaleY() != 0 &&
         s->getBoundingBox().containsPoint(p);
}

}  // namespace kit
