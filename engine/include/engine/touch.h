// Touches and their dispatch: targeted single-touch handlers with a priority
// and a swallow flag are asked first; standard multi-touch layers get the
// touches that are left.
#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Event {};

struct Touch {
  int id = 0;
  Vec2 location;  // layout/design coordinates, origin bottom-left
  Vec2 previous;
  Vec2 start;
  Vec2 locationInView;  // window pixels, origin top-left
  Vec2 previousInView;
  Vec2 startInView;

  int getID() const { return id; }
  Vec2 getLocation() const { return location; }
  Vec2 getPreviousLocation() const { return previous; }
  Vec2 getStartLocation() const { return start; }
  Vec2 getLocationInView() const { return locationInView; }
  Vec2 getPreviousLocationInView() const { return previousInView; }
  Vec2 getStartLocationInView() const { return startInView; }
  Vec2 getDelta() const { return location - previous; }
};

// The set of touches of one event; a scene takes any one of them.
class TouchSet {
 public:
  TouchSet() = default;
  explicit TouchSet(std::vector<Touch*> t) : touches_(std::move(t)) {}
  bool empty() const { return touches_.empty(); }
  size_t count() const { return touches_.size(); }
  Touch* anyObject() const { return touches_.empty() ? nullptr : touches_.front(); }
  auto begin() const { return touches_.begin(); }
  auto end() const { return touches_.end(); }
  void remove(Touch* t);
  bool contains(const Touch* t) const;
  const std::vector<Touch*>& touches() const { return touches_; }

 private:
  std::vector<Touch*> touches_;
};

// Multi-touch callbacks (every layer has them).
class StandardTouchDelegate {
 public:
  virtual ~StandardTouchDelegate() = default;
  virtual void ccTouchesBegan(TouchSet* /*touches*/, Event* /*event*/) {}
  virtual void ccTouchesMoved(TouchSet* /*touches*/, Event* /*event*/) {}
  virtual void ccTouchesEnded(TouchSet* /*touches*/, Event* /*event*/) {}
  virtual void ccTouchesCancelled(TouchSet* /*touches*/, Event* /*event*/) {}
};

// Single-touch callbacks: began returns whether the touch is claimed; the
// later callbacks come only for claimed touches.
class TargetedTouchDelegate {
 public:
  virtual ~TargetedTouchDelegate() = default;
  virtual bool ccTouchBegan(Touch* /*touch*/, Event* /*event*/) { return false; }
  virtual void ccTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
  virtual void ccTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
  virtual void ccTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}
};

class TouchDispatcher {
 public:
  // `owner` is retained while a callback runs, so a handler that removes
  // its own node from inside the callback is safe.
  void addStandardDelegate(StandardTouchDelegate* d, Ref* owner, int priority = 0);
  void addTargetedDelegate(TargetedTouchDelegate* d, Ref* owner, int priority, bool swallows);
  void removeDelegate(const void* d);
  void removeAllDelegates();
  bool hasDelegate(const void* d) const;

  // Platform entry: window-pixel points of touches that went down, moved,
  // went up or were cancelled. Converted to layout coordinates here.
  void touchesBegan(const std::vector<std::pair<int, Vec2>>& idsAndViewPoints);
  void touchesMoved(const std::vector<std::pair<int, Vec2>>& idsAndViewPoints);
  void touchesEnded(const std::vector<std::pair<int, Vec2>>& idsAndViewPoints);
  void touchesCancelled(const std::vector<std::pair<int, Vec2>>& idsAndViewPoints);
  size_t activeTouchCount() const { return active_.size(); }

 private:
  enum class Phase { Began, Moved, Ended, Cancelled };
  struct Handler {
    const void* key;
    StandardTouchDelegate* standard;
    TargetedTouchDelegate* targeted;
    Ref* owner;
    int priority;
    bool swallows;
    unsigned order;
    std::vector<int> claimed;  // touch ids claimed by a targeted handler
    bool alive = true;
  };
  void dispatch(Phase phase, const std::vector<std::pair<int, Vec2>>& points);
  void insert(Handler h);
  Handler* find(const void* key);
  std::vector<Handler*> handlers_;  // sorted: targeted by priority, then standard by priority
  std::vector<Touch*> active_;
  unsigned nextOrder_ = 0;
  int dispatching_ = 0;
  void purge();
};

}  // namespace engine
