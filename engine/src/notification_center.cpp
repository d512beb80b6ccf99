#include "engine/notification_center.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
  static NotificationCenter instance;
  return &instance;
}

void NotificationCenter::addObserver(Ref* target, std::function<void(Ref*)> fn,
                                     const std::string& name) {
  if (!fn) return;
  observers_.push_back(Observer{target, std::move(fn), name});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
  for (auto& o : observers_) {
    if (o.target == target && o.name == name) o.removed = true;
  }
}

void NotificationCenter::removeAllObservers(Ref* target) {
  for (auto& o : observers_) {
    if (o.target == target) o.removed = true;
  }
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  // Observers are marked, not erased, while any post runs, so indices stay
  // valid; the list may grow during the loop, but only the observers
  // present at the start are called.
  ++posting_;
  const size_t count = observers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (observers_[i].removed || observers_[i].name != name) continue;
    auto fn = observers_[i].fn;  // the callback may remove itself
    fn(object);
  }
  if (--posting_ == 0) {
    std::erase_if(observers_, [](const Observer& o) { return o.removed; });
  }
}

void NotificationCenter::reset() {
  if (posting_) {
    for (auto& o : observers_) o.removed = true;
  } else {
    observers_.clear();
  }
}

}  // namespace engine
