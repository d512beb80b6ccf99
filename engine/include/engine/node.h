// The scene graph node: transform, opacity, z-ordered children, and the
// node's own actions and scheduled calls.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Action;
class DrawList;
class Scene;
struct Touch;

class Node : public Ref {
 public:
  static Node* create() { return createWithInit<Node>(); }
  virtual bool init() { return true; }
  ~Node() override;

  // --- transform -----------------------------------------------------------
  virtual void setPosition(const Vec2& p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

  void setAnchorPoint(const Vec2& a);
  const Vec2& getAnchorPoint() const { return anchor_; }
  // When set (layers and scenes), the node's unscaled bottom-left corner sits
  // at its position; the anchor is still the pivot of rotation and scale.
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  void setScale(float s) {
    setScaleX(s);
    setScaleY(s);
  }
  void setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
  }
  virtual void setScaleX(float s);
  virtual void setScaleY(float s);
  float getScale() const { return scaleX_; }  // the x factor, as phone engines answer
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees, clockwise positive (screen convention of phone engines).
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  virtual void setContentSize(const Size& s);
  const Size& getContentSize() const { return contentSize_; }

  // Axis-aligned box of the node's content in its parent's space.
  Rect getBoundingBox() const;

  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(const Vec2& world) const;
  Vec2 convertToWorldSpace(const Vec2& local) const;
  Vec2 convertToNodeSpaceAR(const Vec2& world) const;  // relative to the anchor
  Vec2 convertTouchToNodeSpace(const Touch* t) const;

  // --- appearance ----------------------------------------------------------
  virtual void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }

  // 0..255. By default a node's opacity multiplies into its children's
  // displayed opacity, so fading a panel fades what is on it.
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  uint8_t getDisplayedOpacity() const;  // own opacity times the cascading parents'

  virtual void setColor(const Color3B& c) { color_ = c; }
  const Color3B& getColor() const { return color_; }

  void setFlipX(bool f) { flipX_ = f; }
  void setFlipY(bool f) { flipY_ = f; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }

  // --- hierarchy -----------------------------------------------------------
  virtual void addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : -1);
  }
  virtual void addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : -1);
  }
  virtual void addChild(Node* child, int zOrder, int tag);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int zOrder);
  Node* getChildByTag(int tag) const;
  const std::vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }

  void setZOrder(int z);  // reorders within the parent
  int getZOrder() const { return zOrder_; }
  void setLocalZOrder(int z) { setZOrder(z); }
  int getLocalZOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  // --- lifecycle -----------------------------------------------------------
  // Entered when the node becomes part of the running scene; its actions
  // and scheduled calls run only while it is running.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops every action and scheduled call of this node and its children.
  virtual void cleanup();

  // --- actions -------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // --- scheduler -----------------------------------------------------------
  static constexpr unsigned kRepeatForever = 0xfffffffeu;
  // Keyed calls: scheduling a key that is already scheduled replaces it.
  void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllSelectors();
  // Member-function forms: the member itself is the key.
  template <class T>
  void schedule(void (T::*m)(float), float interval = 0, unsigned repeat = kRepeatForever,
                float delay = 0) {
    T* self = static_cast<T*>(this);
    schedule([self, m](float dt) { (self->*m)(dt); }, memberKey(m), interval, repeat, delay);
  }
  template <class T>
  void schedule(void (T::*m)(), float interval = 0, unsigned repeat = kRepeatForever,
                float delay = 0) {
    T* self = static_cast<T*>(this);
    schedule([self, m](float) { (self->*m)(); }, memberKey(m), interval, repeat, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*m)(float), float delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce([self, m](float dt) { (self->*m)(dt); }, memberKey(m), delay);
  }
  template <class T>
  void scheduleOnce(void (T::*m)(), float delay) {
    T* self = static_cast<T*>(this);
    scheduleOnce([self, m](float) { (self->*m)(); }, memberKey(m), delay);
  }
  template <class T>
  void unschedule(void (T::*m)(float)) {
    unschedule(memberKey(m));
  }
  template <class T>
  void unschedule(void (T::*m)()) {
    unschedule(memberKey(m));
  }
  template <class M>
  bool isScheduled(M m) const {
    return isScheduled(memberKey(m));
  }

  // Per-frame update(dt), after actions and before timed calls.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}

  template <class M>
  static std::string memberKey(M m) {
    std::string k(typeid(M).name());
    k.push_back('#');
    k.append(reinterpret_cast<const char*>(&m), sizeof(m));
    return k;
  }

  // --- drawing -------------------------------------------------------------
  // Walks the subtree in draw order and appends its quads to the list.
  virtual void visit(DrawList& list, const AffineTransform& parent, uint8_t parentOpacity);
  virtual void draw(DrawList& /*list*/, const AffineTransform& /*world*/, uint8_t /*opacity*/) {}

  // Stable draw order: z-order, then order of arrival (set on add and reorder).
  unsigned getOrderOfArrival() const { return orderOfArrival_; }

  Node();

 protected:
  void sortChildrenIfNeeded();

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  bool flipX_ = false, flipY_ = false;
  bool cascadeOpacity_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  int zOrder_ = 0;
  int tag_ = -1;
  unsigned orderOfArrival_ = 0;
  bool running_ = false;
  bool childrenSorted_ = true;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;

 private:
  void detachChild(size_t index, bool cleanup);
};

// A tag is "none" when it is -1.
inline constexpr int kNodeTagInvalid = -1;

}  // namespace engine
