// Frame animation: pictures shown in turn at a fixed delay.
#pragma once

#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/ref.h"

namespace engine {

class Texture;
class Sprite;

class Animation : public Ref {
 public:
  static Animation* create();
  bool init() { return true; }
  ~Animation() override;

  void addSpriteFrameWithFileName(const std::string& file);
  void addSpriteFrameWithTexture(Texture* texture);
  void setDelayPerUnit(float d) { delay_ = d > 0 ? d : 0; }
  float getDelayPerUnit() const { return delay_; }
  // Put the sprite's own picture back when the animation ends.
  void setRestoreOriginalFrame(bool r) { restore_ = r; }
  bool getRestoreOriginalFrame() const { return restore_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }

  const std::vector<Texture*>& frames() const { return frames_; }
  float getDuration() const { return delay_ * float(frames_.size()) * float(loops_); }

 private:
  std::vector<Texture*> frames_;
  float delay_ = 0;
  bool restore_ = false;
  unsigned loops_ = 1;
};

// Sets the target sprite's picture frame by frame; lasts frames * delay * loops.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  ~Animate() override;
  Animate* clone() const override { return create(animation_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Animation* getAnimation() const { return animation_; }

 private:
  Animation* animation_ = nullptr;
  Texture* original_ = nullptr;
  Rect originalRect_;
  int shown_ = -1;
};

}  // namespace engine
