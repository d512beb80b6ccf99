// Timed calls owned by nodes. Calls that fall due in the same frame run in
// the order they were scheduled; a repeating call catches up when a frame is
// long. Scheduling, cancelling, or destroying the owner from inside a
// callback is safe.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = 0xfffffffeu;

  // `repeat` counts the calls after the first (0: once). Re-scheduling a
  // key of the same owner replaces the pending call.
  void schedule(Node* owner, const std::string& key, std::function<void(float)> fn, float interval,
                unsigned repeat, float delay, bool paused);
  void unschedule(Node* owner, const std::string& key);
  void unscheduleAll(Node* owner);
  bool isScheduled(const Node* owner, const std::string& key) const;

  void scheduleUpdate(Node* owner, bool paused);
  void unscheduleUpdate(Node* owner);

  // Calls of a paused owner wait; their time does not pass.
  void pauseTarget(Node* owner);
  void resumeTarget(Node* owner);

  // Runs per-frame updates, then the timed calls that fall due.
  void update(float dt);
  void clear();
  size_t timerCount() const;

 private:
  struct Timer {
    Node* owner;
    std::string key;
    std::function<void(float)> fn;
    float interval;
    unsigned repeat;  // remaining calls after the next one
    float delay;      // left before the first call
    double elapsed = 0;
    bool first = true;
    bool paused;
    bool alive = true;
    unsigned long long seq;
  };
  struct UpdateEntry {
    Node* owner;
    bool paused;
    bool alive = true;
  };
  Timer* find(const Node* owner, const std::string& key) const;
  void compact();
  std::vector<Timer*> timers_;  // in scheduling order
  std::unordered_map<const Node*, std::vector<Timer*>> byOwner_;
  std::vector<UpdateEntry> updates_;
  unsigned long long nextSeq_ = 0;
  int updating_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
