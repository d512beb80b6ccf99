// How the corn flake floats: a slide and a hop that add their own motion
// to wherever the flake already is, so the fall, the quiver, the bobbing
// and the drift on the water all play together, and a flake the magnet
// has taken over is not pulled back to where its float began.
#pragma once

#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"

namespace phase12 {

// Moves its target by `delta` over its time, on top of any other motion.
class FloatBy : public engine::ActionInterval {
 public:
  static FloatBy* create(float d, engine::Vec2 delta) {
    return engine::createWithInit<FloatBy>(d, delta);
  }
  bool init(float d, engine::Vec2 delta) {
    initWithDuration(d);
    delta_ = delta;
    return true;
  }
  FloatBy* clone() const override { return create(duration_, delta_); }
  void startWithTarget(engine::Node* t) override {
    ActionInterval::startWithTarget(t);
    done_ = {0, 0};
  }
  void update(float t) override {
    if (!target_) return;
    const engine::Vec2 now = delta_ * t;
    target_->setPosition(target_->getPosition() + (now - done_));
    done_ = now;
  }

 private:
  engine::Vec2 delta_, done_;
};

// Hops `jumps` times of `height` in place over its time, on top of any
// other motion. A count as large as 4294967295 in half a second reads as a
// quiver: the hop's phase jumps about from frame to frame.
class HopInPlace : public engine::ActionInterval {
 public:
  static HopInPlace* create(float d, float height, unsigned jumps) {
    return engine::createWithInit<HopInPlace>(d, height, jumps);
  }
  bool init(float d, float height, unsigned jumps) {
    initWithDuration(d);
    height_ = height;
    jumps_ = jumps;
    return true;
  }
  HopInPlace* clone() const override { return create(duration_, height_, jumps_); }
  void startWithTarget(engine::Node* t) override {
    ActionInterval::startWithTarget(t);
    lifted_ = 0;
  }
  void update(float t) override {
    if (!target_) return;
    // Double precision: with a huge count the fraction must still vary.
    const double frac = std::fmod(static_cast<double>(t) * jumps_, 1.0);
    const float lift = t >= 1 ? 0 : static_cast<float>(height_ * 4 * frac * (1 - frac));
    target_->setPosition(target_->getPosition() + engine::Vec2(0, lift - lifted_));
    lifted_ = lift;
  }

 private:
  float height_ = 0, lifted_ = 0;
  unsigned jumps_ = 1;
};

}  // namespace phase12
