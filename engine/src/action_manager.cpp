/*
 * Runs the actions of many nodes, with one element per node holding its action list, pause flag
 * and alive flag. elements_ gives the stepping order and index_ finds a live element by node.
 * While updating_ is above zero, removals only null a slot or clear alive and set dirty_; compact
 * later erases the slots and deletes dead elements. The manager holds a reference on each node and
 * action it lists.
 */
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/node.h"

namespace engine {

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = index_.find(target);
  return it == index_.end() ? nullptr : it->second;
}

// The paused argument counts only when the node gets a new element; a node that already has
// actions keeps its current pause state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Element* e = find(target);
  if (!e) {
    e = new Element{target, {}, paused, true};
    target->retain();  // a node runs its actions to the end unless stopped
    elements_.push_back(e);
    index_[target] = e;
  }
  action->retain();
  e->actions.push_back(action);
  action->startWithTarget(target);
}

void ActionManager::releaseElement(Element* e) {
  // Stop and drop every action, then let the node go. Releasing may free
  // the node, whose destructor calls back here: it finds nothing left.
  e->alive = false;
  index_.erase(e->target);
  std::vector<Action*> actions;
  actions.swap(e->actions);
  e->actions.assign(actions.size(), nullptr);
  // Every action is stopped before the first is released, so stopping runs while the whole list is
  // still held.
  for (Action* a : actions)
    if (a) a->stop();
  for (Action* a : actions)
    if (a) a->release();
  Node* target = e->target;
  dirty_ = true;
  // May free the node and, through nested calls, lead to a compact that deletes e, so e is not
  // touched after this.
  target->release();
  if (updating_ == 0) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (Element* e = find(target)) releaseElement(e);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Element* e = find(action->getTarget());
  if (!e) return;
  for (auto& a : e->actions) {
    if (a == action) {
      // The slot is nulled rather than erased because update may be walking this vector by index.
      a = nullptr;
      dirty_ = true;
      action->stop();
      action->release();
      break;
    }
  }
  if (updating_ == 0) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Element* e = find(target);
  if (!e) return;
  // Only the first match goes. The loop must end with the removal, since removeAction may compact
  // the vector or delete the element.
  for (Action* a : e->actions)
    if (a && a->getTag() == tag) return removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  Element* e = find(target);
  if (!e) return nullptr;
  for (Action* a : e->actions)
    if (a && a->getTag() == tag) return a;
  return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  Element* e = find(target);
  if (!e) return 0;
  return static_cast<size_t>(
      std::count_if(e->actions.begin(), e->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
  if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
  ++updating_;
  // The count is fixed up front, so nodes added by a running action wait for the next update.
  const size_t n = elements_.size();
  for (size_t i = 0; i < n; ++i) {
    Element* e = elements_[i];
    if (!e->alive || e->paused) continue;
    // Actions added to this node during the loop start stepping next frame.
    const size_t count = e->actions.size();
    for (size_t k = 0; k < count && e->alive; ++k) {
      Action* a = e->actions[k];
      if (!a) continue;
      RefPtr<Action> keep(a);
      a->step(dt);
      // The step may have removed this action or its whole element, in which case the manager's
      // reference is already gone and must not be released twice.
      if (e->alive && e->actions[k] == a && a->isDone()) {
        e->actions[k] = nullptr;
        dirty_ = true;
        a->stop();
        a->release();
      }
    }
  }
  --updating_;
  if (updating_ == 0) compact();
}

void ActionManager::compact() {
  if (!dirty_) return;
  dirty_ = false;
  std::vector<Element*> emptied;
  for (Element* e : elements_) {
    if (!e->alive) continue;
    e->actions.erase(std::remove(e->actions.begin(), e->actions.end(), nullptr), e->actions.end());
    if (e->actions.empty()) emptied.push_back(e);
  }
  // Emptied elements let their node go; that may free nodes and so call
  // back into this manager, which only marks things dirty again.
  ++updating_;
  for (Element* e : emptied) {
    if (!e->alive) continue;
    e->alive = false;
    index_.erase(e->target);
    e->target->release();
  }
  --updating_;
  // Keeps the surviving nodes in their stepping order.
  auto dead = std::stable_partition(elements_.begin(), elements_.end(),
                                    [](const Element* e) { return e->alive; });
  std::vector<Element*> toDelete(dead, elements_.end());
  elements_.erase(dead, elements_.end());
  for (Element* e : toDelete) delete e;
  if (dirty_) compact();
}

// Takes the first entry afresh each round, because releasing one node may remove others from the
// index.
void ActionManager::clear() {
  while (!index_.empty()) releaseElement(index_.begin()->second);
  compact();
}

}  // namespace engine
