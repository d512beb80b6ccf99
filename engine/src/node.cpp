/*
 * Implements the scene tree: transforms, parent and child links, lifecycle and drawing. A parent
 * holds a reference to each child, while the child points back without one. Entering and leaving
 * the stage spread down the tree and resume or pause the node's actions and timers, which live in
 * the director's action manager and scheduler. Drawing also walks down from the parent, combining
 * transforms and opacity on the way and sorting children only when their order has changed.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/touch.h"

namespace engine {
namespace {
// One counter serves all nodes. It advances on creation, on adding and on reordering, and so
// settles the order of siblings with equal z.
unsigned g_orderOfArrival = 1;

// Children are kept alive across a loop that may remove them.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
  return {children.begin(), children.end()};
}
}  // namespace

Node::Node() {
  orderOfArrival_ = g_orderOfArrival++;
}

// The action manager and scheduler are told to drop this node before it is gone. A child that
// someone else still holds survives, so its parent pointer is cleared before the release.
Node::~Node() {
  Director* d = Director::getInstance();
  d->getActionManager()->removeAllActionsFromTarget(this);
  d->getScheduler()->unscheduleAll(this);
  for (Node* c : children_) {
    c->parent_ = nullptr;
    c->release();
  }
}

void Node::setPosition(const Vec2& p) {
  position_ = p;
}
void Node::setAnchorPoint(const Vec2& a) {
  anchor_ = a;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchor_ = ignore;
}
void Node::setScaleX(float s) {
  scaleX_ = s;
}
void Node::setScaleY(float s) {
  scaleY_ = s;
}
void Node::setRotation(float degrees) {
  rotation_ = degrees;
}
void Node::setContentSize(const Size& s) {
  contentSize_ = s;
}

AffineTransform Node::nodeToParentTransform() const {
  // The anchor is the pivot of rotation and scale. Normally it also sits at
  // the position; a node that ignores it for its position (layers, scenes)
  // keeps its unscaled bottom-left corner at the position instead.
  const Vec2 ap(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
  const Vec2 pos = ignoreAnchor_ ? position_ + ap : position_;
  float c = 1, s = 0;
  if (rotation_ != 0) {
    // Clockwise on screen is a negative angle with y pointing up.
    const float rad = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    c = std::cos(rad);
    s = std::sin(rad);
  }
  AffineTransform t;
  t.a = c * scaleX_;
  t.b = s * scaleX_;
  t.c = -s * scaleY_;
  t.d = c * scaleY_;
  // Chosen so that the anchor lands on pos after rotation and scale. A 100x50 node anchored at its
  // centre, at position (0, 0) and scale 2, gets (-100, -50); if it ignores the anchor, pos is
  // (50, 25) and the result is (-50, -25).
  t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
  t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Ancestors multiply from the left, so a point goes through the node's own transform first and
  // the root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Rect Node::getBoundingBox() const {
  return rectApplyTransform(Rect(0, 0, contentSize_.width, contentSize_.height),
                            nodeToParentTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
  return worldToNodeTransform().apply(world);
}
Vec2 Node::convertToWorldSpace(const Vec2& local) const {
  return nodeToWorldTransform().apply(local);
}
// Measures from the anchor instead of the bottom-left corner: on a 100x50 node anchored at its
// centre, that corner is (-50, -25).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
  const Vec2 ap(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
  return convertToNodeSpace(world) - ap;
}
Vec2 Node::convertTouchToNodeSpace(const Touch* t) const {
  return t ? convertToNodeSpace(t->getLocation()) : Vec2();
}

uint8_t Node::getDisplayedOpacity() const {
  float o = opacity_;
  for (const Node* p = parent_; p; p = p->parent_) {
    // The first ancestor that does not cascade ends the walk, so nothing above it counts either.
    // The product stays a float and is rounded once: 128 under 128 is 64.25, giving 64.
    if (!p->cascadeOpacity_) break;
    o = o * p->opacity_ / 255.0f;
  }
  return static_cast<uint8_t>(std::lround(o));
}

// --- hierarchy ---------------------------------------------------------------

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child) return;
  // A node is not moved between parents by adding it again; it has to be removed from the old one
  // first.
  if (child->parent_) {
    LOG_WARN("addChild: the node already has a parent; ignored");
    return;
  }
  if (child == this) return;
  child->retain();
  child->parent_ = this;
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->orderOfArrival_ = g_orderOfArrival++;
  children_.push_back(child);
  childrenSorted_ = false;
  // Runs after the links are complete, since onEnter may already use the parent. A child joining a
  // running node enters immediately; otherwise it waits for this node's onEnter.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::detachChild(size_t index, bool cleanup) {
  Node* child = children_[index];
  RefPtr<Node> keep(child);
  // The child leaves the stage while still attached. Without cleanup its actions and timers are
  // only paused, and onEnter resumes them if it is added again.
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // onExit and cleanup may have re-arranged the children; find it again.
  auto it = std::find(children_.begin(), children_.end(), child);
  // If one of those calls has already removed the child, its reference is gone too, and a second
  // release would be one too many.
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Checks the list afresh on each pass, because a child's exit or cleanup may add or remove
// siblings.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) return;
  child->zOrder_ = zOrder;
  // The new number moves the child above its siblings of equal z, even when its own z stays the
  // same.
  child->orderOfArrival_ = g_orderOfArrival++;
  childrenSorted_ = false;
}

// Goes through the parent where there is one, so that its child list is marked for sorting.
void Node::setZOrder(int z) {
  if (parent_)
    parent_->reorderChild(this, z);
  else
    zOrder_ = z;
}

// With duplicate tags the first match in the current list order is returned, and sorting can
// change that order. The invalid tag matches no child.
Node* Node::getChildByTag(int tag) const {
  if (tag == kNodeTagInvalid) return nullptr;
  for (Node* c : children_)
    if (c->tag_ == tag) return c;
  return nullptr;
}

void Node::sortChildrenIfNeeded() {
  if (childrenSorted_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenSorted_ = true;
}

// --- lifecycle ---------------------------------------------------------------

void Node::onEnter() {
  // Set before the children enter, so a child added during the loop is entered by addChild. The
  // loop skips children already running or no longer attached here, which prevents a second
  // onEnter.
  running_ = true;
  Director* d = Director::getInstance();
  d->getActionManager()->resumeTarget(this);
  d->getScheduler()->resumeTarget(this);
  for (auto& c : snapshot(children_))
    if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
  for (auto& c : snapshot(children_))
    if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExit() {
  Director* d = Director::getInstance();
  d->getActionManager()->pauseTarget(this);
  d->getScheduler()->pauseTarget(this);
  // Cleared before the children exit, so that a child added during the loop is not entered into a
  // node that is leaving.
  running_ = false;
  for (auto& c : snapshot(children_))
    if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  for (auto& c : snapshot(children_)) c->cleanup();
}

// --- actions -------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // On a node that is not running the action is added paused and starts with onEnter; schedule and
  // scheduleUpdate pass the same flag.
  Director::getInstance()->getActionManager()->addAction(action, this, !running_);
  return action;
}
void Node::stopAllActions() {
  Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
  Director::getInstance()->getActionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
  Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
  return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
  return Director::getInstance()->getActionManager()->numberOfRunningActionsInTarget(this);
}

// --- scheduler -----------------------------------------------------------------

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval,
                    unsigned repeat, float delay) {
  Director::getInstance()->getScheduler()->schedule(this, key, std::move(fn), interval, repeat,
                                                    delay, !running_);
}
void Node::scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay) {
  schedule(std::move(fn), key, 0, 0, delay);
}
void Node::unschedule(const std::string& key) {
  Director::getInstance()->getScheduler()->unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance()->getScheduler()->isScheduled(this, key);
}
void Node::unscheduleAllSelectors() {
  Director::getInstance()->getScheduler()->unscheduleAll(this);
}
void Node::scheduleUpdate() {
  Director::getInstance()->getScheduler()->scheduleUpdate(this, !running_);
}
void Node::unscheduleUpdate() {
  Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

// --- drawing ---------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parent, uint8_t parentOpacity) {
  // An invisible node hides its whole subtree.
  if (!visible_) return;
  const AffineTransform world = parent * nodeToParentTransform();
  // Adding 127 rounds to nearest in integer arithmetic: 255 with 255 stays 255, and 128 with 128
  // gives 64.
  const uint8_t displayed = static_cast<uint8_t>((opacity_ * parentOpacity + 127) / 255);
  // Without cascading, the children start again from full opacity.
  const uint8_t forChildren = cascadeOpacity_ ? displayed : 255;
  sortChildrenIfNeeded();
  size_t i = 0;
  // The count is read once and the loops index the live list, so drawing must not remove children.
  const size_t n = children_.size();
  for (; i < n && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(list, world, forChildren);
  // Children with negative z were drawn before this and lie behind the node; the rest follow on
  // top. Zero opacity skips only the node's own drawing, as children that do not inherit it may
  // still show.
  if (displayed > 0) draw(list, world, displayed);
  for (; i < n; ++i) children_[i]->visit(list, world, forChildren);
}

}  // namespace engine
