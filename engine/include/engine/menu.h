// Menus of pressable items. A menu sits at the centre of the screen by
// default, its items placed relative to it. It claims a touch only when an
// enabled, visible item lies under it, shows that item's selected image while
// the finger stays on it, and activates the item on release over it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/layer.h"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref*)>;
  bool init() override;

  void setEnabled(bool on) {
    enabled_ = on;
    updateImages();
  }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  virtual void selected();
  virtual void unselected();
  // Calls the call-back with the item.
  virtual void activate();
  void setCallback(Callback cb) { callback_ = std::move(cb); }
  // Same as setCallback, for a member of a layer; the layer is not retained
  // (it owns the menu).
  template <class T>
  void setTarget(T* target, void (T::*m)(Ref*)) {
    callback_ = [target, m](Ref* sender) { (target->*m)(sender); };
  }

  // The item's box in its parent's (the menu's) space.
  Rect rect() const { return getBoundingBox(); }

 protected:
  virtual void updateImages() {}
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// An item drawn with nodes: the normal one, and the selected one while
// pressed (and a disabled one when given).
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Callback cb = {});
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback cb);
  template <class T>
  static MenuItemSprite* create(Node* normal, Node* selected, T* target, void (T::*m)(Ref*)) {
    return create(normal, selected, bind(target, m));
  }
  using MenuItem::init;
  bool init(Node* normal, Node* selected, Node* disabled, Callback cb);

  void setNormalImage(Node* n);
  void setSelectedImage(Node* n);
  void setDisabledImage(Node* n);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_img_; }
  Node* getDisabledImage() const { return disabled_; }

  // Tints and fades reach the images.
  void setOpacity(uint8_t o) override;
  void setColor(const Color3B& c) override;

  void selected() override;
  void unselected() override;

 protected:
  template <class T>
  static Callback bind(T* target, void (T::*m)(Ref*)) {
    return [target, m](Ref* sender) { (target->*m)(sender); };
  }
  void updateImages() override;
  void replaceImage(Node*& slot, Node* n);
  Node* normal_ = nullptr;
  Node* selected_img_ = nullptr;
  Node* disabled_ = nullptr;
};

// An item made from picture files.
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               Callback cb = {});
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, Callback cb);
  template <class T>
  static MenuItemImage* create(const std::string& normal, const std::string& selected, T* target,
                               void (T::*m)(Ref*)) {
    return create(normal, selected, bind(target, m));
  }
  using MenuItemSprite::init;
  bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
            Callback cb);

  using MenuItemSprite::setDisabledImage;
  using MenuItemSprite::setNormalImage;
  using MenuItemSprite::setSelectedImage;
  void setNormalImage(const std::string& file);
  void setSelectedImage(const std::string& file);
  void setDisabledImage(const std::string& file);
};

class Menu : public Layer {
 public:
  static constexpr int kTouchPriority = -128;

  static Menu* create() { return createWithInit<Menu>(); }
  static Menu* create(std::initializer_list<MenuItem*> items);
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  bool init() override;

  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

  // Items in a row or column centred on the menu's origin.
  void alignItemsVertically(float padding = 5);
  void alignItemsHorizontally(float padding = 5);

  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(Touch* touch, Event* event) override;
  void ccTouchMoved(Touch* touch, Event* event) override;
  void ccTouchEnded(Touch* touch, Event* event) override;
  void ccTouchCancelled(Touch* touch, Event* event) override;
  void onExit() override;

  // The enabled, visible item under a point in world space, if any.
  MenuItem* itemForTouch(const Vec2& worldPoint) const;

 private:
  void setSelectedItem(MenuItem* item);
  MenuItem* selected_ = nullptr;
  bool tracking_ = false;
  bool enabled_ = true;
};

}  // namespace engine
