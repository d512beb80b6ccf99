// A layer that recognises taps, double taps, long taps and swipes, and hands
// every touches-began, -moved and -ended (the whole set) to overridable
// callbacks.
#pragma once

#include "engine/layer.h"

namespace engine {

enum class SwipeDirection { Up, Down, Left, Right };

class GestureLayer : public Layer {
 public:
  // Longer than this without moving is a long tap.
  static constexpr float kLongTapSeconds = 0.5f;
  // Two taps closer than this in time (and kTapSlop in space) are a double tap.
  static constexpr float kDoubleTapSeconds = 0.3f;
  // A finger that moves more than this (design units) is not a tap.
  static constexpr float kTapSlop = 12.0f;
  // A release at least this far from the start is a swipe.
  static constexpr float kSwipeMinDistance = 50.0f;

  bool init() override;

  void ccTouchesBegan(TouchSet* touches, Event* event) override;
  void ccTouchesMoved(TouchSet* touches, Event* event) override;
  void ccTouchesEnded(TouchSet* touches, Event* event) override;
  void ccTouchesCancelled(TouchSet* touches, Event* event) override;
  void onExit() override;

  virtual void xtTouchesBegan(TouchSet* /*touches*/) {}
  virtual void xtTouchesMoved(TouchSet* /*touches*/) {}
  virtual void xtTouchesEnded(TouchSet* /*touches*/) {}
  virtual void xtTapGesture(Vec2 /*point*/) {}
  virtual void xtDoubleTapGesture(Vec2 /*point*/) {}
  virtual void xtLongTapGesture(Vec2 /*point*/) {}
  // distance in design units, speed in design units per second
  virtual void xtSwipeGesture(SwipeDirection /*direction*/, float /*distance*/, float /*speed*/) {}

 private:
  void longTapDue(float dt);
  int trackedId_ = -1;
  Vec2 start_;
  double startTime_ = 0;
  bool moved_ = false;
  bool longTapFired_ = false;
  double lastTapTime_ = -1;
  Vec2 lastTapPoint_;
};

}  // namespace engine
