// Shows the child what to do next: a pointing hand that slides along a path
// or blinks at a spot, a ring that pulses where a tool has to go, and a
// pulse for any node that should be taken next. Each call replaces the
// previous hint of the same sprite.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

class HintAnimation : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(HintAnimation)
  static engine::Scene* scene();
  bool init() override;

  // Repeat counts are taken as unsigned: callers pass -1 or 2147483647 for
  // "until hidden". Move time is whole seconds.
  void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeatCount,
                           int moveTime);
  void TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeatCount,
                           int moveTime);
  void HideHint();
  void BlinkHint(engine::Vec2 point);
  void BlinkHint(engine::Vec2 point, float delay);
  void RoundHint(engine::Vec2 point, float delay);
  void HideRoundHint();
  void setScalingEffect(engine::Node* node);
  void StopScalingEffect(engine::Node* node);

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  engine::Sprite* getHandHint() const { return handHint; }
  engine::Sprite* getRoundHint() const { return roundHint; }
  const engine::Vec2& lastTouch() const { return lastTouch_; }

  int hintRotation = 0;

 private:
  void pulseRoundHint();
  void recordTouch(engine::TouchSet* touches);
  engine::Vec2 lastTouch_;
  engine::Sprite* handHint = nullptr;
  engine::Sprite* roundHint = nullptr;
};
