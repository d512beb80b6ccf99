#include "engine/touch.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"

namespace engine {

void TouchSet::remove(Touch* t) {
  touches_.erase(std::remove(touches_.begin(), touches_.end(), t), touches_.end());
}
bool TouchSet::contains(const Touch* t) const {
  return std::find(touches_.begin(), touches_.end(), t) != touches_.end();
}

TouchDispatcher::Handler* TouchDispatcher::find(const void* key) {
  for (Handler* h : handlers_)
    if (h->alive && h->key == key) return h;
  return nullptr;
}

bool TouchDispatcher::hasDelegate(const void* d) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [d](const Handler* h) { return h->alive && h->key == d; });
}

void TouchDispatcher::insert(Handler h) {
  if (find(h.key)) removeDelegate(h.key);
  h.order = nextOrder_++;
  auto* nh = new Handler(std::move(h));
  // Targeted handlers come first, then standard ones; each by priority, and
  // among equal priorities the newest first, as phone engines do, so a
  // popup opened over a screen hears a touch before the screen does.
  auto before = [](const Handler* a, const Handler* b) {
    const bool at = a->targeted != nullptr, bt = b->targeted != nullptr;
    if (at != bt) return at;
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->order > b->order;
  };
  handlers_.insert(std::upper_bound(handlers_.begin(), handlers_.end(), nh, before), nh);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, Ref* owner, int priority) {
  insert(Handler{owner, d, nullptr, owner, priority, false, 0, {}});
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, Ref* owner, int priority,
                                          bool swallows) {
  insert(Handler{owner, nullptr, d, owner, priority, swallows, 0, {}});
}

void TouchDispatcher::removeDelegate(const void* key) {
  for (Handler* h : handlers_)
    if (h->alive && h->key == key) h->alive = false;
  if (dispatching_ == 0) purge();
}

void TouchDispatcher::removeAllDelegates() {
  for (Handler* h : handlers_) h->alive = false;
  if (dispatching_ > 0) return;  // the dispatch in progress purges when it ends
  purge();
  for (Touch* t : active_) delete t;
  active_.clear();
}

void TouchDispatcher::purge() {
  auto dead = std::stable_partition(handlers_.begin(), handlers_.end(),
                                    [](const Handler* h) { return h->alive; });
  for (auto it = dead; it != handlers_.end(); ++it) delete *it;
  handlers_.erase(dead, handlers_.end());
}

void TouchDispatcher::touchesBegan(const std::vector<std::pair<int, Vec2>>& p) {
  dispatch(Phase::Began, p);
}
void TouchDispatcher::touchesMoved(const std::vector<std::pair<int, Vec2>>& p) {
  dispatch(Phase::Moved, p);
}
void TouchDispatcher::touchesEnded(const std::vector<std::pair<int, Vec2>>& p) {
  dispatch(Phase::Ended, p);
}
void TouchDispatcher::touchesCancelled(const std::vector<std::pair<int, Vec2>>& p) {
  dispatch(Phase::Cancelled, p);
}

namespace {
// A point from the window system or a script, kept finite and within one
// window's size of the window: a finger cannot be further away than that,
// and nothing past it may reach the game's arithmetic. A non-finite point
// stays where the touch last was.
Vec2 saneViewPoint(Vec2 p, const Vec2& last, const Size& frame) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return last;
  p.x = std::clamp(p.x, -frame.width, 2 * frame.width);
  p.y = std::clamp(p.y, -frame.height, 2 * frame.height);
  return p;
}
}  // namespace

void TouchDispatcher::dispatch(Phase phase, const std::vector<std::pair<int, Vec2>>& points) {
  Director* dir = Director::getInstance();
  std::vector<Touch*> touches;
  for (const auto& [id, rawView] : points) {
    auto it =
        std::find_if(active_.begin(), active_.end(), [id = id](Touch* t) { return t->id == id; });
    const Vec2 last = it != active_.end() ? (*it)->locationInView : Vec2();
    const Vec2 view = saneViewPoint(rawView, last, dir->getFrameSize());
    const Vec2 gl = dir->convertToGL(view);
    if (phase == Phase::Began) {
      if (it != active_.end()) continue;  // already down: a repeated down is ignored
      // A touch on the bars around the picture, or off the window, is no touch.
      if (!dir->getViewRect().containsPoint(rawView)) continue;
      auto* t = new Touch();
      t->id = id;
      t->location = t->previous = t->start = gl;
      t->locationInView = t->previousInView = t->startInView = view;
      active_.push_back(t);
      touches.push_back(t);
    } else {
      if (it == active_.end()) continue;  // a move or up of a touch that never went down
      Touch* t = *it;
      t->previous = t->location;
      t->previousInView = t->locationInView;
      t->location = gl;
      t->locationInView = view;
      touches.push_back(t);
    }
  }
  if (touches.empty()) return;

  ++dispatching_;
  std::vector<Handler*> order(handlers_.begin(), handlers_.end());
  std::vector<RefPtr<Ref>> keep;
  keep.reserve(order.size());
  for (Handler* h : order) keep.emplace_back(h->owner);

  Event event;
  TouchSet remaining(touches);
  for (Handler* h : order) {
    if (!h->targeted) continue;
    for (Touch* t : std::vector<Touch*>(remaining.touches())) {
      if (!h->alive) break;
      bool swallow = false;
      if (phase == Phase::Began) {
        if (h->targeted->ccTouchBegan(t, &event) && h->alive) {
          h->claimed.push_back(t->id);
          swallow = h->swallows;
        }
      } else {
        auto c = std::find(h->claimed.begin(), h->claimed.end(), t->id);
        if (c == h->claimed.end()) continue;
        if (phase != Phase::Moved) h->claimed.erase(c);
        if (phase == Phase::Moved)
          h->targeted->ccTouchMoved(t, &event);
        else if (phase == Phase::Ended)
          h->targeted->ccTouchEnded(t, &event);
        else
          h->targeted->ccTouchCancelled(t, &event);
        swallow = h->swallows;
      }
      if (swallow) remaining.remove(t);
    }
  }
  for (Handler* h : order) {
    if (!h->standard || !h->alive || remaining.empty()) continue;
    switch (phase) {
      case Phase::Began:
        h->standard->ccTouchesBegan(&remaining, &event);
        break;
      case Phase::Moved:
        h->standard->ccTouchesMoved(&remaining, &event);
        break;
      case Phase::Ended:
        h->standard->ccTouchesEnded(&remaining, &event);
        break;
      case Phase::Cancelled:
        h->standard->ccTouchesCancelled(&remaining, &event);
        break;
    }
  }
  --dispatching_;
  keep.clear();

  if (phase == Phase::Ended || phase == Phase::Cancelled) {
    for (Touch* t : touches) {
      active_.erase(std::remove(active_.begin(), active_.end(), t), active_.end());
      delete t;
    }
  }
  if (dispatching_ == 0) purge();
}

}  // namespace engine
