// The bursts of an experiment: a small one with a pop where a step
// succeeded, and the final shower that ends the experiment and, a second
// later, opens the conclusion popup in this layer's parent.
#pragma once

#include <cstdint>

#include "engine/layer.h"

class ParticleSetup : public engine::Layer {
 public:
  // Above the play area's frame and settings row.
  static constexpr int kConclusionZ = 1874919424;

  ENGINE_CREATE_FUNC(ParticleSetup)
  static engine::Scene* scene();
  bool init() override;

  // A second call while a burst is pending replaces it (one burst, latest
  // values). `point` is in screen units; the final burst ignores it.
  void ResetParticle(bool isFinal, engine::Vec2 point, float delay);
  void ResetTimer();
  void CallConclusion();

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

 private:
  void recordTouch(engine::TouchSet* touches);
  engine::Vec2 lastTouch_;
  int32_t finalFlag = 0;
  engine::Vec2 burstPoint;
};
