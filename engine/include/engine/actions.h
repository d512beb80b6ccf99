// Actions: changes of a node over time. Durations are in seconds. Interval
// actions map elapsed time to t in [0, 1] and call update(t); sequences,
// spawns and repeats carry any overshoot of one step into the next.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

// Changes a node's position, scale, angle, opacity, tint or visibility as time passes, or calls a
// function at a chosen moment. A run goes startWithTarget, then step with each frame's seconds
// until isDone, then stop; an interval action turns the seconds into a fraction for update, while
// an instant one does its work in a single step. Sequences, spawns, repeats and easings hold inner
// actions and drive them through the same calls. An action carries its own target and progress, so
// one object serves one node at a time, and clone gives another node its own.
class Node;

class Action : public Ref {
 public:
  // Untagged actions all carry -1, so a search by this value cannot tell one from another; give an
  // action a different tag to find it later.
  static constexpr int kInvalidTag = -1;
  // The clones written out below call create with the settings alone. Target, elapsed time and tag
  // are not handed over, so a clone starts fresh and has to be tagged again.
  virtual Action* clone() const = 0;
  // Keeps a plain pointer and takes no hold on the node here. An override that skips this base
  // call leaves target_ null for the steps that follow.
  virtual void startWithTarget(Node* target) { target_ = target; }
  // Clears the target, so an override that still has to touch the node must do so before calling
  // this.
  virtual void stop() { target_ = nullptr; }
  // Finished is the default: an action that lasts longer than one step has to override this, as
  // the interval and instant families do.
  virtual bool isDone() const { return true; }
  virtual void step(float dt) = 0;
  virtual void update(float t) = 0;
  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;
  int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  // Takes effect even in mid-run, because ActionInterval::isDone compares with the current value:
  // one that has run 1 s is done as soon as its duration is set to 0.5.
  void setDuration(float d) { duration_ = d; }
  // The return type narrows from class to class so that a wrapper can pass inner_->clone()
  // straight to its create without a cast.
  FiniteTimeAction* clone() const override = 0;

 protected:
  float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  // With a duration of 0 this is true before any step (0 >= 0), so a caller that asks before
  // stepping would drop the action without its update having run.
  bool isDone() const override { return elapsed_ >= duration_; }
  void step(float dt) override;
  double getElapsed() const { return elapsed_; }
  ActionInterval* clone() const override = 0;

 protected:
  void initWithDuration(float d);
  double elapsed_ = 0;  // double: many 1/60 s steps must add up exactly enough
  bool firstTick_ = true;
};

class ActionInstant : public FiniteTimeAction {
 public:
  // Clearing done_ on each start lets the same object run again, for instance as the inner action
  // of a Repeat.
  void startWithTarget(Node* target) override {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
  }
  bool isDone() const override { return done_; }
  // The frame's length does not matter: an instant action goes straight to its end, t = 1.
  void step(float) override { update(1); }
  void update(float t) override;
  ActionInstant* clone() const override = 0;

 protected:
  virtual void execute() = 0;
  bool done_ = false;
};

// ---- instant actions --------------------------------------------------------
class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override { return create(); }

 protected:
  void execute() override;
};
class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override { return create(); }

 protected:
  void execute() override;
};
class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  ToggleVisibility* clone() const override { return create(); }

 protected:
  void execute() override;
};
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& p);
  Place* clone() const override { return create(pos_); }

 protected:
  void execute() override;
  Vec2 pos_;
};
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();
  RemoveSelf* clone() const override { return create(); }

 protected:
  void execute() override;
};

// Calls a function. The member form retains the object whose member it
// calls for as long as the action lives, so the call never reaches a freed
// object; stopping the node's actions drops it.
class CallFunc : public ActionInstant {
 public:
  // Without keepAlive nothing holds what fn captured by pointer or reference, so those objects
  // must outlive the action and its clones.
  static CallFunc* create(std::function<void()> fn, Ref* keepAlive = nullptr);
  // The lambda holds only a bare pointer; passing target a second time as keepAlive is what
  // protects it, so T must derive from Ref. T is deduced from both arguments, so a method
  // inherited from a base class does not match a derived pointer: cast the pointer to the base, or
  // use the function form.
  template <class T>
  static CallFunc* create(T* target, void (T::*m)()) {
    return create([target, m]() { (target->*m)(); }, target);
  }
  ~CallFunc() override;
  // Passes keepAlive_ along with the function, since the clone may outlive the action it was made
  // from.
  CallFunc* clone() const override { return create(fn_, keepAlive_); }

 protected:
  void execute() override;
  std::function<void()> fn_;
  Ref* keepAlive_ = nullptr;
};
// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> fn, Ref* keepAlive = nullptr);
  // As in CallFunc, target is both captured and kept alive. The node comes in as an argument at
  // call time, so one function can serve clones running on different nodes.
  template <class T>
  static CallFuncN* create(T* target, void (T::*m)(Node*)) {
    return create([target, m](Node* n) { (target->*m)(n); }, target);
  }
  ~CallFuncN() override;
  CallFuncN* clone() const override { return create(fn_, keepAlive_); }

 protected:
  void execute() override;
  std::function<void(Node*)> fn_;
  Ref* keepAlive_ = nullptr;
};

// ---- interval actions ----------------------------------------------------------
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float d);
  DelayTime* clone() const override { return create(duration_); }
  // Nothing to change on the node; the wait comes from the elapsed time that isDone checks.
  void update(float) override {}
};

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float d, const Vec2& to);
  MoveTo* clone() const override { return create(duration_, to_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  Vec2 to_, from_;
};
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float d, const Vec2& delta);
  MoveBy* clone() const override { return create(duration_, delta_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  Vec2 delta_, from_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float d, float s) { return create(d, s, s); }
  static ScaleTo* create(float d, float sx, float sy);
  ScaleTo* clone() const override { return create(duration_, toX_, toY_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  float toX_ = 1, toY_ = 1, fromX_ = 1, fromY_ = 1;
};
// Has no update of its own: ScaleTo's works from the from and to fields, which therefore must hold
// real scales by the time the action has started. The factors are kept apart in byX_ and byY_.
class ScaleBy : public ScaleTo {
 public:
  // Repeated from ScaleTo because any create declared in this class hides all of the base's.
  static ScaleBy* create(float d, float s) { return create(d, s, s); }
  static ScaleBy* create(float d, float sx, float sy);
  // Hands on the factors and not toX_ and toY_, so that the clone scales relative to whatever node
  // it is started on.
  ScaleBy* clone() const override { return create(duration_, byX_, byY_); }
  void startWithTarget(Node* t) override;

 protected:
  float byX_ = 1, byY_ = 1;
};

// Turns the shorter way from the current angle (taken modulo 360).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float d, float degrees);
  RotateTo* clone() const override { return create(duration_, to_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  float to_ = 0, from_ = 0, diff_ = 0;
};
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float d, float degrees);
  RotateBy* clone() const override { return create(duration_, by_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  float by_ = 0, from_ = 0;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float d, uint8_t opacity);
  FadeTo* clone() const override { return create(duration_, to_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  uint8_t to_ = 255, from_ = 255;
};
// Fade from the current opacity to 255 / to 0.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float d);
  // Needed although the settings are the same: the inherited clone would return a plain FadeTo.
  FadeIn* clone() const override { return create(duration_); }
};
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float d);
  FadeOut* clone() const override { return create(duration_); }
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b);
  TintTo* clone() const override { return create(duration_, to_.r, to_.g, to_.b); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  Color3B to_, from_;
};

// `jumps` hops of `height` while moving by `delta`.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float d, const Vec2& delta, float height, int jumps);
  JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;

 protected:
  Vec2 delta_, from_;
  float height_ = 0;
  int jumps_ = 1;
};
// Moves through JumpBy's update, which works from delta_. The way to to_ depends on where the node
// stands, so it can be known only at the start.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float d, const Vec2& to, float height, int jumps);
  // Passes the destination, not delta_, which would be right only for a node starting from the
  // same place.
  JumpTo* clone() const override { return create(duration_, to_, height_, jumps_); }
  void startWithTarget(Node* t) override;

 protected:
  Vec2 to_;
};

// Toggles visibility `times` times; restores the original visibility when stopped.
class Blink : public ActionInterval {
 public:
  static Blink* create(float d, unsigned times);
  Blink* clone() const override { return create(duration_, times_); }
  void startWithTarget(Node* t) override;
  void update(float t) override;
  // A blink can be cut short while the node is hidden, so the old visibility has to be restored
  // here and not only at t = 1. That must come before Action::stop clears target_.
  void stop() override;

 protected:
  unsigned times_ = 1;
  bool originalVisible_ = true;
};

class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  // Takes any number of actions, not just two; each must convert to FiniteTimeAction*.
  template <class... A>
  static Sequence* createWithTwo(A*... a) {
    return create({a...});
  }
  ~Sequence() override;
  Sequence* clone() const override;
  void startWithTarget(Node* t) override;
  void stop() override;
  void update(float t) override;

 protected:
  std::vector<FiniteTimeAction*> actions_;
  // Runs parallel to actions_: lengths of 1, 2 and 1 s give 1, 3 and 4. At t = 0.5 of those 4 s
  // the time is 2 s, halfway through the second action.
  std::vector<float> ends_;  // cumulative end times
  size_t current_ = 0;
  bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;
  Spawn* clone() const override;
  void startWithTarget(Node* t) override;
  void stop() override;
  void update(float t) override;

 protected:
  std::vector<FiniteTimeAction*> actions_;
  // One flag for each entry of actions_, because the children may have different lengths and end
  // at different times.
  std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* inner, unsigned times);
  ~Repeat() override;
  // The inner action is cloned too: it has one target and one elapsed time, which two repeats
  // could not share.
  Repeat* clone() const override { return create(inner_->clone(), times_); }
  void startWithTarget(Node* t) override;
  void stop() override;
  void update(float t) override;
  // Counts finished rounds instead of elapsed time. With times_ at 0 it is done from the start.
  bool isDone() const override { return done_ >= times_; }

 protected:
  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 1;
  unsigned done_ = 0;
};

class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* inner);
  ~RepeatForever() override;
  RepeatForever* clone() const override { return create(inner_->clone()); }
  void startWithTarget(Node* t) override;
  void stop() override;
  void step(float dt) override;
  // Empty because the work is done in step. A wrapper that reaches its inner action only through
  // update, as ActionEase does, would not advance this one, so run it directly on a node.
  void update(float) override {}
  // It ends only by being stopped or removed, so nothing placed after it in a chain can wait for
  // its end.
  bool isDone() const override { return false; }
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ActionInterval* inner_ = nullptr;
};

// Wraps an interval action and reshapes its time.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  void startWithTarget(Node* t) override;
  void stop() override;
  // Only the wrapper keeps time; the inner action's step and elapsed_ play no part. Back and
  // elastic curves leave the range 0 to 1 on the way, so the inner update has to cope with such
  // values.
  void update(float t) override { inner_->update(ease(t)); }
  virtual float ease(float t) const = 0;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  bool initWithAction(ActionInterval* inner);
  ActionInterval* inner_ = nullptr;
};

// Declares an easing with no settings beyond its inner action; curves with a period or rate are
// written out below so that clone can pass it on.
#define ENGINE_DECLARE_EASE(Name)                                    \
  class Name : public ActionEase {                                   \
   public:                                                           \
    static Name* create(ActionInterval* inner);                      \
    Name* clone() const override { return create(inner_->clone()); } \
    float ease(float t) const override;                              \
  };
// No semicolons here, since the macro body already ends the class with one.
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)
ENGINE_DECLARE_EASE(EaseBounce)  // the family's base: time passes unchanged
ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBounceInOut)
ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseExponentialOut)
#undef ENGINE_DECLARE_EASE

class EaseElasticOut : public ActionEase {
 public:
  static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f);
  EaseElasticOut* clone() const override { return create(inner_->clone(), period_); }
  float ease(float t) const override;

 protected:
  float period_ = 0.3f;
};
// t^rate / 1-(1-t)^rate style easings.
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* inner, float rate);
  EaseIn* clone() const override { return create(inner_->clone(), rate_); }
  float ease(float t) const override;

 protected:
  float rate_ = 2;
};
// Derives from EaseIn to share rate_, but needs its own clone, or a copy would turn into an EaseIn
// with the other curve.
class EaseOut : public EaseIn {
 public:
  static EaseOut* create(ActionInterval* inner, float rate);
  EaseOut* clone() const override { return create(inner_->clone(), rate_); }
  float ease(float t) const override;
};
class EaseInOut : public EaseIn {
 public:
  static EaseInOut* create(ActionInterval* inner, float rate);
  EaseInOut* clone() const override { return create(inner_->clone(), rate_); }
  float ease(float t) const override;
};

// The easing curves as plain functions of t in [0, 1].
namespace ease {
// Within an easing class the bare name ease means the method, but before :: only namespaces and
// types are looked up, so ease::backIn still reaches this function.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceTime(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticOut(float t, float period);
}  // namespace ease

}  // namespace engine
