// Named notifications: observers register a callback under a name, and a
// post calls every observer of that name in the order they were added.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {

class NotificationCenter {
 public:
  static NotificationCenter* getInstance();

  // The target is not retained; remove it before it dies.
  void addObserver(Ref* target, std::function<void(Ref*)> fn, const std::string& name);
  void removeObserver(Ref* target, const std::string& name);
  void removeAllObservers(Ref* target);
  // Observers removed during a post are not called afterwards; observers
  // added during a post are called from the next post on.
  void postNotification(const std::string& name, Ref* object = nullptr);

  void reset();  // tests

 private:
  NotificationCenter() = default;
  struct Observer {
    Ref* target;
    std::function<void(Ref*)> fn;
    std::string name;
    bool removed = false;
  };
  std::vector<Observer> observers_;
  int posting_ = 0;  // nesting depth; removed entries are swept at 0
};

}  // namespace engine
