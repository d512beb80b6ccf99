/*
 * Plays a list of textures on a sprite as an interval action. The animation retains its textures
 * and the action retains the animation, so they stay alive while the action needs them. Starting
 * saves the sprite's picture, each update turns progress into a frame index, and stopping puts the
 * picture back if the animation asks for that.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"
#include "engine/texture.h"

namespace engine {

Animation* Animation::create() {
  return createWithInit<Animation>();
}

Animation::~Animation() {
  for (Texture* t : frames_) t->release();
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
  addSpriteFrameWithTexture(TextureCache::getInstance()->addImage(file));
}

void Animation::addSpriteFrameWithTexture(Texture* texture) {
  if (!texture) return;
  texture->retain();
  frames_.push_back(texture);
}

Animate* Animate::create(Animation* animation) {
  auto* a = new Animate();
  if (animation) animation->retain();
  a->animation_ = animation;
  a->initWithDuration(animation ? animation->getDuration() : 0);
  a->autorelease();
  return a;
}

Animate::~Animate() {
  if (original_) original_->release();
  if (animation_) animation_->release();
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (original_) original_->release();
  original_ = nullptr;
  // -1 matches no index, so the first update sets its frame even when that is frame 0.
  shown_ = -1;
  if (auto* s = dynamic_cast<Sprite*>(target)) {
    original_ = s->getTexture();
    originalRect_ = s->getTextureRect();
    if (original_) original_->retain();
  }
}

void Animate::update(float t) {
  auto* s = dynamic_cast<Sprite*>(target_);
  if (!s || !animation_ || animation_->frames().empty()) return;
  const auto& frames = animation_->frames();
  const size_t n = frames.size();
  // A loop count of 0 plays as one loop.
  const unsigned loops = std::max(1u, animation_->getLoops());
  // Frame i shows during [i, i+1) of its loop; the end shows the last frame.
  const float pos = std::clamp(t, 0.0f, 1.0f) * float(n) * float(loops);
  // With 4 frames and 2 loops, t = 0.625 gives pos 5, which is frame 1 of the second loop. At t =
  // 1 pos is 8 and would wrap to frame 0, hence the separate case.
  size_t index = t >= 1 ? n - 1 : size_t(pos) % n;
  if (int(index) == shown_) return;
  shown_ = int(index);
  s->setTexture(frames[index]);
}

void Animate::stop() {
  auto* s = dynamic_cast<Sprite*>(target_);
  if (s && animation_ && animation_->getRestoreOriginalFrame() && original_) {
    s->setTexture(original_);
    s->setTextureRect(originalRect_);
  }
  ActionInterval::stop();
}

}  // namespace engine
