/*
 * Actions that change a node over time or at one moment. For timed actions, startWithTarget
 * records the node's starting state, step turns elapsed time into progress from 0 to 1, and
 * update(t) writes the state for that progress. Composite actions retain their children and drive
 * them through the same start, update and stop calls, so a child's update must work without its
 * own step. Call-backs may stop or free the action that runs them, so those paths hold a temporary
 * reference and check target_ again.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace engine {
namespace {
// The new object is handed to the autorelease pool, so a caller that wants to keep it must retain
// it, as the composites below do with their children.
template <class T>
T* make() {
  auto* p = new T();
  p->autorelease();
  return p;
}
float clamp01(float t) {
  return t < 0 ? 0 : (t > 1 ? 1 : t);
}
}  // namespace

// ---- base classes ---------------------------------------------------------------

void ActionInterval::initWithDuration(float d) {
  // A zero duration would divide by zero; it behaves as "at once".
  duration_ = (std::isfinite(d) && d > 0) ? d : 0;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

// With a duration of 2, a first step of 0.5 gives update(0.25). Only the progress is clamped:
// elapsed_ runs on past the duration, and RepeatForever reads the excess from it.
void ActionInterval::step(float dt) {
  if (firstTick_) {
    firstTick_ = false;
    elapsed_ = dt;
  } else {
    elapsed_ += dt;
  }
  update(duration_ > 0 ? clamp01(static_cast<float>(elapsed_ / duration_)) : 1.0f);
}

// Ignores the progress and acts on the first call. done_ is set before execute, so a nested update
// cannot run the effect twice.
void ActionInstant::update(float) {
  if (done_) return;
  done_ = true;
  if (target_) execute();
}

// ---- instant actions -----------------------------------------------------------------

Show* Show::create() {
  return make<Show>();
}
void Show::execute() {
  target_->setVisible(true);
}
Hide* Hide::create() {
  return make<Hide>();
}
void Hide::execute() {
  target_->setVisible(false);
}
ToggleVisibility* ToggleVisibility::create() {
  return make<ToggleVisibility>();
}
void ToggleVisibility::execute() {
  target_->setVisible(!target_->isVisible());
}
Place* Place::create(const Vec2& p) {
  auto* a = make<Place>();
  a->pos_ = p;
  return a;
}
void Place::execute() {
  target_->setPosition(pos_);
}
RemoveSelf* RemoveSelf::create() {
  return make<RemoveSelf>();
}
void RemoveSelf::execute() {
  target_->removeFromParentAndCleanup(true);
}

// keepAlive is an optional object held for as long as the action lives, for a call-back that uses
// it without owning it.
CallFunc* CallFunc::create(std::function<void()> fn, Ref* keepAlive) {
  auto* a = make<CallFunc>();
  a->fn_ = std::move(fn);
  a->keepAlive_ = keepAlive;
  if (keepAlive) keepAlive->retain();
  return a;
}
CallFunc::~CallFunc() {
  if (keepAlive_) keepAlive_->release();
}
void CallFunc::execute() {
  if (!fn_) return;
  auto fn = fn_;  // the call may stop and free this action
  // Freeing the action drops its reference on keepAlive_, so a second one is held until the call
  // returns.
  RefPtr<Ref> keep(keepAlive_);
  fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn, Ref* keepAlive) {
  auto* a = make<CallFuncN>();
  a->fn_ = std::move(fn);
  a->keepAlive_ = keepAlive;
  if (keepAlive) keepAlive->retain();
  return a;
}
CallFuncN::~CallFuncN() {
  if (keepAlive_) keepAlive_->release();
}
void CallFuncN::execute() {
  if (!fn_) return;
  auto fn = fn_;
  RefPtr<Ref> keep(keepAlive_);
  // The call-back may drop the last other reference to the node it was given.
  RefPtr<Node> node(target_);
  fn(target_);
}

// ---- interval actions ----------------------------------------------------------

DelayTime* DelayTime::create(float d) {
  auto* a = make<DelayTime>();
  a->initWithDuration(d);
  return a;
}

MoveTo* MoveTo::create(float d, const Vec2& to) {
  auto* a = make<MoveTo>();
  a->initWithDuration(d);
  a->to_ = to;
  return a;
}
// The start point is read when the action starts, not when it is created, so a move placed later
// in a sequence begins where the node then is.
void MoveTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getPosition();
}
void MoveTo::update(float t) {
  // The position is computed from the start point each time, so frame steps add no drift, but
  // position changes made by others during the move are overwritten.
  if (target_) target_->setPosition(from_ + (to_ - from_) * t);
}

MoveBy* MoveBy::create(float d, const Vec2& delta) {
  auto* a = make<MoveBy>();
  a->initWithDuration(d);
  a->delta_ = delta;
  return a;
}
void MoveBy::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getPosition();
}
// From (10, 0) with a delta of (20, 0), t = 0.5 gives (20, 0).
void MoveBy::update(float t) {
  if (target_) target_->setPosition(from_ + delta_ * t);
}

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
  auto* a = make<ScaleTo>();
  a->initWithDuration(d);
  a->toX_ = sx;
  a->toY_ = sy;
  return a;
}
void ScaleTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  fromX_ = t->getScaleX();
  fromY_ = t->getScaleY();
}
void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(fromX_ + (toX_ - fromX_) * t);
  target_->setScaleY(fromY_ + (toY_ - fromY_) * t);
}
ScaleBy* ScaleBy::create(float d, float sx, float sy) {
  auto* a = make<ScaleBy>();
  a->initWithDuration(d);
  a->byX_ = sx;
  a->byY_ = sy;
  return a;
}
// Turns the factors into an absolute goal and leaves the rest to ScaleTo::update: a scale of 2
// with a factor of 1.5 ends at 3. The base call must come first because it fills fromX_ and
// fromY_.
void ScaleBy::startWithTarget(Node* t) {
  ScaleTo::startWithTarget(t);
  toX_ = fromX_ * byX_;
  toY_ = fromY_ * byY_;
}

RotateTo* RotateTo::create(float d, float degrees) {
  auto* a = make<RotateTo>();
  a->initWithDuration(d);
  a->to_ = degrees;
  return a;
}
void RotateTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getRotation();
  // Drops whole turns and keeps the sign: 730 becomes 10 and -370 becomes -10.
  from_ = from_ > 0 ? std::fmod(from_, 360.0f) : std::fmod(from_, -360.0f);
  diff_ = to_ - from_;
  // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes 20, so the
  // node ends at 370, the same angle as 10. Only one turn is taken off, so a goal of 720 from 0
  // still makes a full turn.
  if (diff_ > 180) diff_ -= 360;
  if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) {
  if (target_) target_->setRotation(from_ + diff_ * t);
}

RotateBy* RotateBy::create(float d, float degrees) {
  auto* a = make<RotateBy>();
  a->initWithDuration(d);
  a->by_ = degrees;
  return a;
}
// Unlike RotateTo, the angle is not reduced, so 720 really makes two turns.
void RotateBy::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getRotation();
}
void RotateBy::update(float t) {
  if (target_) target_->setRotation(from_ + by_ * t);
}

FadeTo* FadeTo::create(float d, uint8_t opacity) {
  auto* a = make<FadeTo>();
  a->initWithDuration(d);
  a->to_ = opacity;
  return a;
}
void FadeTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getOpacity();
}
void FadeTo::update(float t) {
  // Rounds to the nearest step: halfway from 255 to 0 is 127.5, which becomes 128.
  if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(from_ + (to_ - from_) * t)));
}
FadeIn* FadeIn::create(float d) {
  auto* a = make<FadeIn>();
  a->initWithDuration(d);
  a->to_ = 255;
  return a;
}
FadeOut* FadeOut::create(float d) {
  auto* a = make<FadeOut>();
  a->initWithDuration(d);
  a->to_ = 0;
  return a;
}

TintTo* TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) {
  auto* a = make<TintTo>();
  a->initWithDuration(d);
  a->to_ = {r, g, b};
  return a;
}
void TintTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getColor();
}
void TintTo::update(float t) {
  if (!target_) return;
  // b - a is computed as int, so a falling channel works: 200 to 100 at t = 0.25 gives 175.
  auto mix = [t](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
  };
  target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

JumpBy* JumpBy::create(float d, const Vec2& delta, float height, int jumps) {
  auto* a = make<JumpBy>();
  a->initWithDuration(d);
  a->delta_ = delta;
  a->height_ = height;
  a->jumps_ = jumps;
  return a;
}
void JumpBy::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  from_ = t->getPosition();
}
void JumpBy::update(float t) {
  if (!target_) return;
  // frac is the progress within the current jump. The term 4 * frac * (1 - frac) is 0 at both ends
  // and 1 in the middle, so height_ is the peak. With 2 jumps of height 50, t = 0.25 gives frac =
  // 0.5 and a lift of 50; at t = 1 frac is 0 and the node lands on delta_.
  const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  const float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
  target_->setPosition(from_ + Vec2(delta_.x * t, y));
}
JumpTo* JumpTo::create(float d, const Vec2& to, float height, int jumps) {
  auto* a = make<JumpTo>();
  a->initWithDuration(d);
  a->to_ = to;
  a->height_ = height;
  a->jumps_ = jumps;
  return a;
}
// The offset depends on where the node stands, so it is worked out only after the base call has
// stored from_; JumpBy::update then does the motion.
void JumpTo::startWithTarget(Node* t) {
  JumpBy::startWithTarget(t);
  delta_ = to_ - from_;
}

Blink* Blink::create(float d, unsigned times) {
  auto* a = make<Blink>();
  a->initWithDuration(d);
  // At least one blink, since update divides by times_.
  a->times_ = times ? times : 1;
  return a;
}
void Blink::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  originalVisible_ = t->isVisible();
}
// Each slice is hidden in its first half and visible in its second. With 2 blinks a slice is 0.5,
// so the node is hidden up to t = 0.25 and visible from there to just before 0.5.
void Blink::update(float t) {
  if (!target_ || isDone()) return;
  const float slice = 1.0f / static_cast<float>(times_);
  const float m = std::fmod(t, slice);
  target_->setVisible(m > slice / 2);
}
// Restores the visibility found at the start, whatever phase the blink was in. This comes before
// the base stop, while target_ is still set.
void Blink::stop() {
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

// ---- composition -----------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}
// ends_ holds running totals parallel to actions_: durations 1, 2 and 0 give 1, 3 and 3. Null
// entries are skipped, so neither list has gaps.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = make<Sequence>();
  float total = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    a->retain();
    s->actions_.push_back(a);
    total += a->getDuration();
    s->ends_.push_back(total);
  }
  s->initWithDuration(total);
  return s;
}
Sequence::~Sequence() {
  for (auto* a : actions_) a->release();
}
// The children are cloned too, because they hold run state such as start values and cannot serve
// two sequences at once.
Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (auto* a : actions_) copies.push_back(a->clone());
  return create(copies);
}
void Sequence::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  current_ = 0;
  currentStarted_ = false;
}
void Sequence::stop() {
  // Only the current child can be running: earlier ones were stopped when update moved on, and
  // later ones have not started.
  if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}
void Sequence::update(float t) {
  if (actions_.empty() || !target_) return;
  const float time = t * duration_;
  RefPtr<Sequence> keep(this);  // a child may stop the node's actions
  // One call may finish several children. With durations 1 and 2, t = 0.5 is time 1.5: the first
  // child gets 1 and is stopped, then the second starts and gets (1.5 - 1) / 2 = 0.25. At t = 1
  // every child still to run gets exactly 1, so rounding cannot leave one short.
  while (current_ < actions_.size()) {
    FiniteTimeAction* a = actions_[current_];
    const float start = current_ == 0 ? 0 : ends_[current_ - 1];
    const float dur = ends_[current_] - start;
    if (!currentStarted_) {
      // Started only when its turn comes, so it reads the state the previous child left on the
      // node.
      a->startWithTarget(target_);
      currentStarted_ = true;
    }
    // Time past this child's end goes to the next one.
    const float local = (dur > 0 && t < 1) ? clamp01((time - start) / dur) : 1.0f;
    a->update(local);
    if (!target_) return;  // stopped from inside a call-back
    // The last child is not stopped here and current_ stays on it, so current_ remains a valid
    // index and stop() ends that child.
    if (local >= 1 && current_ + 1 < actions_.size()) {
      a->stop();
      ++current_;
      currentStarted_ = false;
      continue;
    }
    break;
  }
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}
// Lasts as long as its longest child; null entries are skipped.
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = make<Spawn>();
  float longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    a->retain();
    s->actions_.push_back(a);
    longest = std::max(longest, a->getDuration());
  }
  s->initWithDuration(longest);
  return s;
}
Spawn::~Spawn() {
  for (auto* a : actions_) a->release();
}
Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (auto* a : actions_) copies.push_back(a->clone());
  return create(copies);
}
void Spawn::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  // One flag per child, so a child that has reached its end is not updated again while longer ones
  // go on.
  finished_.assign(actions_.size(), false);
  for (auto* a : actions_) a->startWithTarget(t);
}
// Covers finished children as well, since update does not stop them when they end.
void Spawn::stop() {
  for (auto* a : actions_) a->stop();
  ActionInterval::stop();
}
void Spawn::update(float t) {
  RefPtr<Spawn> keep(this);
  for (size_t i = 0; i < actions_.size(); ++i) {
    // Checked before each child, because the one before may have stopped this whole action.
    if (!target_) return;
    if (finished_[i]) continue;
    const float d = actions_[i]->getDuration();
    // Converts shared progress to the child's own: with a total of 4 and a child of 1, t = 0.125
    // gives 0.5, and from t = 0.25 the child is done.
    const float local = d > 0 ? clamp01(t * duration_ / d) : 1.0f;
    actions_[i]->update(local);
    if (local >= 1) finished_[i] = true;
  }
}

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned times) {
  auto* r = make<Repeat>();
  // A missing action is replaced by a zero delay, so the other methods need no null check on
  // inner_.
  if (!inner) inner = DelayTime::create(0);
  inner->retain();
  r->inner_ = inner;
  r->times_ = times;
  r->initWithDuration(inner->getDuration() * static_cast<float>(times));
  return r;
}
Repeat::~Repeat() {
  inner_->release();
}
void Repeat::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  done_ = 0;
  if (times_ > 0) inner_->startWithTarget(t);
}
void Repeat::stop() {
  // After the last round update has already stopped the inner action, so it is not stopped again.
  if (done_ < times_) inner_->stop();
  ActionInterval::stop();
}
void Repeat::update(float t) {
  if (!target_) return;
  RefPtr<Repeat> keep(this);
  // Time is counted in rounds. With 3 rounds, t = 0.5 gives 1.5: round one is completed with
  // update(1), then round two gets 0.5.
  const double time = static_cast<double>(t) * times_;
  while (done_ < times_) {
    const double local = time - done_;
    // A zero-length inner action counts as finished whatever the progress. When t is 1, local
    // stays at 1 or more, so all remaining rounds run in this call.
    if (local >= 1.0 || inner_->getDuration() <= 0) {
      inner_->update(1);
      if (!target_) return;
      inner_->stop();
      ++done_;
      // Starting again makes the inner action record fresh start values, so a repeated MoveBy goes
      // on from where the last round ended.
      if (done_ < times_) inner_->startWithTarget(target_);
      if (inner_->getDuration() <= 0 && local < 1.0) break;  // an instant inner runs once a step
      continue;
    }
    inner_->update(static_cast<float>(std::max(0.0, local)));
    break;
  }
}

RepeatForever* RepeatForever::create(ActionInterval* inner) {
  auto* r = make<RepeatForever>();
  if (!inner) inner = DelayTime::create(0);
  inner->retain();
  r->inner_ = inner;
  return r;
}
RepeatForever::~RepeatForever() {
  inner_->release();
}
void RepeatForever::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  inner_->startWithTarget(t);
}
void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}
void RepeatForever::step(float dt) {
  if (!target_) return;
  RefPtr<RepeatForever> keep(this);
  inner_->step(dt);
  // Carry the overshoot into the next round; a long frame may finish several.
  int guard = 0;
  // For an inner action of length 1, a step of 2.5 leaves 1.5 over, then 0.5, which goes into the
  // third round. The limit of 1000 rounds keeps a very short action from holding up the frame.
  while (target_ && inner_->isDone() && inner_->getDuration() > 0 && guard++ < 1000) {
    const double over = inner_->getElapsed() - inner_->getDuration();
    inner_->startWithTarget(target_);
    inner_->step(static_cast<float>(over));
  }
  // A zero-length action has no overshoot to carry, so it is simply made ready to run once more on
  // the next step.
  if (target_ && inner_->getDuration() <= 0) inner_->startWithTarget(target_);
}

// ---- easing ----------------------------------------------------------------------

ActionEase::~ActionEase() {
  // inner_ may be null here if initWithAction was not called.
  if (inner_) inner_->release();
}
// Takes the inner action's duration as its own, so both cover the same time and only the progress
// in between is reshaped. A null inner action becomes a zero delay.
bool ActionEase::initWithAction(ActionInterval* inner) {
  if (!inner) inner = DelayTime::create(0);
  inner->retain();
  inner_ = inner;
  initWithDuration(inner->getDuration());
  return true;
}
void ActionEase::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  inner_->startWithTarget(t);
}
void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

namespace ease {
constexpr float kOvershoot = 1.70158f;
constexpr float kPi = 3.14159265358979f;
// Dips below 0 before rising: t = 0.5 gives about -0.088, so an eased move first backs away from
// its goal.
float backIn(float t) {
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
// The mirror image of backIn: it passes 1 before settling, with about 1.088 at t = 0.5.
float backOut(float t) {
  t -= 1;
  return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}
// Each half is one of the curves above at half size with a larger overshoot; the halves meet at
// 0.5 when t = 0.5.
float backInOut(float t) {
  const float o = kOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
  t -= 2;
  return (t * t * ((o + 1) * t + o)) / 2 + 1;
}
// Four parabolas joined where each reaches 1. Their low points are 0 at the start, then 0.75,
// 0.9375 and 0.984375, so each rebound is smaller than the last. The branches must be tested in
// rising order of t.
float bounceTime(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
// bounceTime run backwards and upside down, so the small bounces come first.
float bounceIn(float t) {
  return 1 - bounceTime(1 - t);
}
float bounceOut(float t) {
  return bounceTime(t);
}
float bounceInOut(float t) {
  if (t < 0.5f) return (1 - bounceTime(1 - t * 2)) * 0.5f;
  return bounceTime(t * 2 - 1) * 0.5f + 0.5f;
}
float elasticOut(float t, float period) {
  // The ends are returned exactly, because the decaying wave has not quite died out at t = 1: with
  // a period of 0.3 the formula gives about 1.0005.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // A shift of a quarter period makes the sine -1 at t = 0, so the curve starts from 0.
  const float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}
}  // namespace ease

// Defines create and ease for one class. The expression is pasted into ease, so it may use that
// method's parameter t.
#define ENGINE_DEFINE_EASE(Name, expr)        \
  Name* Name::create(ActionInterval* inner) { \
    auto* e = make<Name>();                   \
    e->initWithAction(inner);                 \
    return e;                                 \
  }                                           \
  float Name::ease(float t) const {           \
    return expr;                              \
  }
// EaseBounce passes t through unchanged, unlike the bounce variants after it. EaseExponentialOut
// tests for the end because 1 - 2^-10 is only about 0.999.
ENGINE_DEFINE_EASE(EaseBackIn, ease::backIn(t))
ENGINE_DEFINE_EASE(EaseBackOut, ease::backOut(t))
ENGINE_DEFINE_EASE(EaseBackInOut, ease::backInOut(t))
ENGINE_DEFINE_EASE(EaseBounce, t)
ENGINE_DEFINE_EASE(EaseBounceIn, ease::bounceIn(t))
ENGINE_DEFINE_EASE(EaseBounceOut, ease::bounceOut(t))
ENGINE_DEFINE_EASE(EaseBounceInOut, ease::bounceInOut(t))
ENGINE_DEFINE_EASE(EaseSineIn, 1 - std::cos(t * ease::kPi / 2))
ENGINE_DEFINE_EASE(EaseSineOut, std::sin(t* ease::kPi / 2))
ENGINE_DEFINE_EASE(EaseSineInOut, -0.5f * (std::cos(ease::kPi * t) - 1))
ENGINE_DEFINE_EASE(EaseExponentialOut, t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t))
#undef ENGINE_DEFINE_EASE

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
  auto* e = make<EaseElasticOut>();
  e->initWithAction(inner);
  // elasticOut divides by the period, so zero or a negative value falls back to 0.3.
  e->period_ = period > 0 ? period : 0.3f;
  return e;
}
float EaseElasticOut::ease(float t) const {
  return ease::elasticOut(t, period_);
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
  auto* e = make<EaseIn>();
  e->initWithAction(inner);
  e->rate_ = rate;
  return e;
}
// With a rate of 2, t = 0.5 gives 0.25: a slow start. A rate of 1 leaves the progress linear.
float EaseIn::ease(float t) const {
  return std::pow(t, rate_);
}
EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
  auto* e = make<EaseOut>();
  e->initWithAction(inner);
  e->rate_ = rate;
  return e;
}
// The inverse power of EaseIn: with a rate of 2, t = 0.25 gives 0.5, a fast start.
float EaseOut::ease(float t) const {
  return std::pow(t, 1 / rate_);
}
EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
  auto* e = make<EaseInOut>();
  e->initWithAction(inner);
  e->rate_ = rate;
  return e;
}
// Two mirrored halves that meet at 0.5. With a rate of 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float EaseInOut::ease(float t) const {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate_);
  return 1.0f - 0.5f * std::pow(2 - t, rate_);
}

}  // namespace engine
