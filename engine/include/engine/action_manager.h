// Runs the actions of every node, once a frame, in the order nodes got
// their first action. A node that runs actions is kept alive by them.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  void addAction(Action* action, Node* target, bool paused);
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  size_t numberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  void update(float dt);
  void clear();

 private:
  struct Element {
    Node* target;
    std::vector<Action*> actions;
    bool paused;
    bool alive = true;
  };
  Element* find(const Node* target) const;
  void releaseElement(Element* e);
  void compact();
  std::vector<Element*> elements_;
  std::unordered_map<const Node*, Element*> index_;
  int updating_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
