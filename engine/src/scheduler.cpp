#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

Scheduler::Timer* Scheduler::find(const Node* owner, const std::string& key) const {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return nullptr;
  for (Timer* t : it->second)
    if (t->alive && t->key == key) return t;
  return nullptr;
}

void Scheduler::schedule(Node* owner, const std::string& key, std::function<void(float)> fn,
                         float interval, unsigned repeat, float delay, bool paused) {
  unschedule(owner, key);
  auto* t = new Timer{
      owner,  key,  std::move(fn), std::max(0.0f, interval), repeat, std::max(0.0f, delay), 0, true,
      paused, true, nextSeq_++};
  timers_.push_back(t);
  byOwner_[owner].push_back(t);
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
  auto it = byOwner_.find(owner);
  if (it == byOwner_.end()) return;
  auto& list = it->second;
  for (auto li = list.begin(); li != list.end(); ++li) {
    if ((*li)->key == key) {
      (*li)->alive = false;
      list.erase(li);
      dirty_ = true;
      break;
    }
  }
  if (list.empty()) byOwner_.erase(it);
}

void Scheduler::unscheduleAll(Node* owner) {
  auto it = byOwner_.find(owner);
  if (it != byOwner_.end()) {
    for (Timer* t : it->second) t->alive = false;
    byOwner_.erase(it);
    dirty_ = true;
  }
  unscheduleUpdate(owner);
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
  return find(owner, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* owner, bool paused) {
  for (auto& u : updates_)
    if (u.alive && u.owner == owner) return;
  updates_.push_back({owner, paused, true});
}

void Scheduler::unscheduleUpdate(Node* owner) {
  for (auto& u : updates_)
    if (u.owner == owner && u.alive) {
      u.alive = false;
      dirty_ = true;
    }
}

void Scheduler::pauseTarget(Node* owner) {
  if (auto it = byOwner_.find(owner); it != byOwner_.end())
    for (Timer* t : it->second) t->paused = true;
  for (auto& u : updates_)
    if (u.owner == owner) u.paused = true;
}

void Scheduler::resumeTarget(Node* owner) {
  if (auto it = byOwner_.find(owner); it != byOwner_.end())
    for (Timer* t : it->second) t->paused = false;
  for (auto& u : updates_)
    if (u.owner == owner) u.paused = false;
}

void Scheduler::update(float dt) {
  ++updating_;
  // Per-frame updates first. Entries added during the loop wait a frame.
  const size_t nu = updates_.size();
  for (size_t i = 0; i < nu; ++i) {
    if (!updates_[i].alive || updates_[i].paused) continue;
    RefPtr<Node> keep(updates_[i].owner);
    updates_[i].owner->update(dt);
  }
  // Timed calls in the order they were scheduled. A call scheduled during
  // the loop starts counting next frame.
  const size_t nt = timers_.size();
  for (size_t i = 0; i < nt; ++i) {
    Timer* t = timers_[i];
    if (!t->alive || t->paused) continue;
    t->elapsed += dt;
    RefPtr<Node> keep(t->owner);  // a call that removes its own node finishes first
    // The first call waits for the delay (or one interval without a delay);
    // later calls come every interval, catching up when a frame is long.
    int guard = 0;
    while (t->alive && !t->paused && guard++ < 10000) {
      const double due = t->first && t->delay > 0 ? t->delay : t->interval;
      if (t->elapsed < due) break;
      t->elapsed = due > 0 ? t->elapsed - due : 0;
      t->first = false;
      const float since = static_cast<float>(due > 0 ? due : dt);
      if (t->repeat == 0)
        unschedule(t->owner, t->key);
      else if (t->repeat != kRepeatForever)
        --t->repeat;
      // Safe without a copy: a timer cancelled or replaced from inside its
      // own call stays allocated until the end of the frame.
      t->fn(since);
      if (due <= 0) break;  // every-frame calls run once a frame
    }
  }
  --updating_;
  if (updating_ == 0 && dirty_) compact();
}

void Scheduler::compact() {
  dirty_ = false;
  auto dead = std::stable_partition(timers_.begin(), timers_.end(),
                                    [](const Timer* t) { return t->alive; });
  for (auto it = dead; it != timers_.end(); ++it) delete *it;
  timers_.erase(dead, timers_.end());
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                [](const UpdateEntry& u) { return !u.alive; }),
                 updates_.end());
}

void Scheduler::clear() {
  for (Timer* t : timers_) t->alive = false;
  byOwner_.clear();
  for (auto& u : updates_) u.alive = false;
  if (updating_ == 0)
    compact();
  else
    dirty_ = true;
}

size_t Scheduler::timerCount() const {
  return static_cast<size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer* t) { return t->alive; }));
}

}  // namespace engine
