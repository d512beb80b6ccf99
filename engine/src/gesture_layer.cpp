/*
 * Turns the touches of one finger into tap, double tap, long tap and swipe calls. trackedId_ holds
 * that finger from its start until it ends, is cancelled or the layer exits, and is -1 otherwise.
 * A timer decides the long tap, and the end of the touch decides the rest. The xt touch hooks run
 * before the gesture logic and see the other fingers too.
 */
#include "engine/gesture_layer.h"

#include <cmath>

#include "engine/director.h"

namespace engine {

bool GestureLayer::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void GestureLayer::ccTouchesBegan(TouchSet* touches, Event*) {
  // A hook may drop the last other reference to this layer; this one keeps it alive until the
  // method returns.
  RefPtr<GestureLayer> keep(this);
  xtTouchesBegan(touches);
  Touch* t = touches ? touches->anyObject() : nullptr;
  if (!t || trackedId_ != -1) return;  // one finger makes a gesture
  trackedId_ = t->getID();
  start_ = t->getLocation();
  startTime_ = Director::getInstance()->getTotalTime();
  moved_ = false;
  longTapFired_ = false;
  scheduleOnce(&GestureLayer::longTapDue, kLongTapSeconds);
}

void GestureLayer::ccTouchesMoved(TouchSet* touches, Event*) {
  RefPtr<GestureLayer> keep(this);
  xtTouchesMoved(touches);
  if (!touches) return;
  for (Touch* t : *touches)
    if (t->getID() == trackedId_ && t->getLocation().distance(start_) > kTapSlop) {
      // Stays set even if the finger comes back, so this touch can still end as a swipe but not as
      // a tap.
      moved_ = true;
      unschedule(&GestureLayer::longTapDue);
    }
}

void GestureLayer::longTapDue(float) {
  if (trackedId_ == -1 || moved_) return;
  longTapFired_ = true;
  xtLongTapGesture(start_);
}

void GestureLayer::ccTouchesEnded(TouchSet* touches, Event*) {
  RefPtr<GestureLayer> keep(this);
  xtTouchesEnded(touches);
  if (!touches) return;
  Touch* t = nullptr;
  for (Touch* c : *touches)
    if (c->getID() == trackedId_) t = c;
  if (!t) return;
  trackedId_ = -1;
  unschedule(&GestureLayer::longTapDue);
  const Vec2 end = t->getLocation();
  const double now = Director::getInstance()->getTotalTime();
  const float distance = end.distance(start_);
  if (distance >= kSwipeMinDistance) {
    const Vec2 d = end - start_;
    // The longer axis decides and a tie counts as horizontal: (80, -60) is a swipe to the right
    // over a distance of 100.
    SwipeDirection dir = std::fabs(d.x) >= std::fabs(d.y)
                             ? (d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left)
                             : (d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    // At least a millisecond, so the speed stays finite when start and end share one clock time.
    const float seconds = float(std::max(now - startTime_, 1e-3));
    xtSwipeGesture(dir, distance, distance / seconds);
    return;
  }
  if (moved_ || longTapFired_) return;
  if (lastTapTime_ >= 0 && now - lastTapTime_ <= kDoubleTapSeconds &&
      end.distance(lastTapPoint_) <= kTapSlop * 2) {
    // Forgets the pair, so a quick third tap counts as a new single tap.
    lastTapTime_ = -1;
    xtDoubleTapGesture(end);
    return;
  }
  lastTapTime_ = now;
  lastTapPoint_ = end;
  // Reported without waiting for a second tap, so a double tap arrives as a tap followed by a
  // double tap.
  xtTapGesture(end);
}

void GestureLayer::ccTouchesCancelled(TouchSet*, Event*) {
  trackedId_ = -1;
  unschedule(&GestureLayer::longTapDue);
}

void GestureLayer::onExit() {
  trackedId_ = -1;
  unschedule(&GestureLayer::longTapDue);
  Layer::onExit();
}

}  // namespace engine
