/*
 * Turns touches into button presses. A menu follows one touch at a time: its start selects the
 * item underneath, its moves shift the selection, and its end clears the selection and activates
 * the item if the finger is still on it. The menu holds a reference to the selected item, which
 * may be removed from the tree meanwhile. Items with images keep them as children and show one
 * according to the enabled and pressed state.
 */
#include "engine/menu.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/sprite.h"

namespace engine {

// ---- MenuItem -----------------------------------------------------------------

bool MenuItem::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return Node::init();
}

void MenuItem::selected() {
  selected_ = true;
}
void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The call-back may remove the item (and the menu); keep it alive.
  RefPtr<MenuItem> keep(this);
  // Running a copy lets the call-back replace callback_ without destroying the function being
  // executed.
  auto cb = callback_;
  cb(this);
}

// ---- MenuItemSprite -------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback cb) {
  return create(normal, selected, nullptr, std::move(cb));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback cb) {
  return createWithInit<MenuItemSprite>(normal, selected, disabled, std::move(cb));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback cb) {
  if (!MenuItem::init()) return false;
  callback_ = std::move(cb);
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

// The slot is one of the three image pointers and holds no reference of its own; the child list
// keeps the image alive. A new image must have no parent yet, because addChild ignores a node that
// has one while the slot would still point to it.
void MenuItemSprite::replaceImage(Node*& slot, Node* n) {
  if (n == slot) return;
  if (n) {
    addChild(n);
    // With the anchor in the corner, the image's bottom-left corner falls on the item's own.
    n->setAnchorPoint(Vec2(0, 0));
    n->setPosition(Vec2(0, 0));
  }
  if (slot) removeChild(slot, true);
  slot = n;
}

void MenuItemSprite::setNormalImage(Node* n) {
  replaceImage(normal_, n);
  // The normal image gives the item its size, and with it the area Menu tests for touches. Passing
  // null keeps the previous size.
  if (n) setContentSize(n->getContentSize());
  updateImages();
}

void MenuItemSprite::setSelectedImage(Node* n) {
  replaceImage(selected_img_, n);
  updateImages();
}

void MenuItemSprite::setDisabledImage(Node* n) {
  replaceImage(disabled_, n);
  updateImages();
}

void MenuItemSprite::updateImages() {
  // One image at a time: disabled, else selected while pressed, else normal.
  Node* shown = normal_;
  // A disabled item without a disabled image shows the normal one, even while selected.
  if (!enabled_ && disabled_)
    shown = disabled_;
  else if (enabled_ && selected_ && selected_img_)
    shown = selected_img_;
  for (Node* n : {normal_, selected_img_, disabled_})
    if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImages();
}

void MenuItemSprite::setOpacity(uint8_t o) {
  MenuItem::setOpacity(o);
  // Opacity cascades to the images through the scene graph already; colour
  // does not, so it is passed on below.
}

void MenuItemSprite::setColor(const Color3B& c) {
  MenuItem::setColor(c);
  for (Node* n : {normal_, selected_img_, disabled_})
    if (n) n->setColor(c);
}

// ---- MenuItemImage --------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback cb) {
  return create(normal, selected, "", std::move(cb));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
  return createWithInit<MenuItemImage>(normal, selected, disabled, std::move(cb));
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected,
                         const std::string& disabled, Callback cb) {
  auto sprite = [](const std::string& f) -> Node* {
    // An empty name means no image for that state, so no sprite is created for it.
    return f.empty() ? nullptr : Sprite::create(f);
  };
  return MenuItemSprite::init(sprite(normal), sprite(selected), sprite(disabled), std::move(cb));
}

void MenuItemImage::setNormalImage(const std::string& file) {
  setNormalImage(Sprite::create(file));
}
void MenuItemImage::setSelectedImage(const std::string& file) {
  setSelectedImage(Sprite::create(file));
}
void MenuItemImage::setDisabledImage(const std::string& file) {
  setDisabledImage(Sprite::create(file));
}

// ---- Menu -----------------------------------------------------------------------

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  Menu* m = create();
  if (!m) return nullptr;
  int z = 0;
  // Null entries are skipped without using up a z value: {a, null, b} gives a 0 and b 1. Later
  // items are drawn above earlier ones and are tried first for touches.
  for (MenuItem* item : items)
    if (item) m->addChild(item, z++);
  return m;
}

bool Menu::init() {
  if (!Layer::init()) return false;
  const Size win = Director::getInstance()->getWinSize();
  // The menu's origin is the centre of the screen; items sit around it.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(win);
  // Since the position means the bottom-left corner here, moving it by half the window puts local
  // (0, 0) at the centre: (480, 320) for a 960x640 design.
  setPosition(Vec2(win.width / 2, win.height / 2));
  // The menu is not running yet, so this only sets the flag; Layer::onEnter does the registration.
  setTouchEnabled(true);
  return true;
}

void Menu::registerWithTouchDispatcher() {
  Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, this, kTouchPriority,
                                                                     true);
}

namespace {
// Visible only when the node and every ancestor are.
bool shownOnScreen(const Node* n) {
  for (; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

// An item shrunk to nothing on screen (its own scale or an ancestor's is 0)
// has a bounding box of a single point or line; it cannot be touched.
bool hasAreaOnScreen(const Node* n) {
  const AffineTransform t = n->nodeToWorldTransform();
  const Size s = n->getContentSize();
  // The determinant is the factor by which the transform scales areas. A 100x50 item at scale 2
  // gives 4 * 5000 = 20000, and a scale of 0 on either axis gives 0. Mirrored items come out
  // negative and still count.
  return (t.a * t.d - t.b * t.c) * s.width * s.height != 0;
}
}  // namespace

MenuItem* Menu::itemForTouch(const Vec2& worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  // Topmost first: the item drawn last wins where items overlap.
  const auto& kids = getChildren();
  // Sorts a copy because the child list itself is only put in order when the menu is next drawn,
  // and this method is const. The comparison matches the one Node uses for drawing.
  std::vector<Node*> order(kids.begin(), kids.end());
  std::stable_sort(order.begin(), order.end(), [](const Node* a, const Node* b) {
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
  });
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    // Checks the item's own visibility only; ccTouchBegan has already checked the menu and its
    // ancestors.
    if (!item || !item->isEnabled() || !item->isVisible() || !hasAreaOnScreen(item)) continue;
    // The bounding box is in the menu's space, which is why the touch was converted to it first.
    if (item->getBoundingBox().containsPoint(local)) return item;
  }
  return nullptr;
}

void Menu::setSelectedItem(MenuItem* item) {
  if (item == selected_) return;
  if (selected_) {
    // The old item is told before its reference is dropped, as the release may destroy it.
    selected_->unselected();
    selected_->release();
  }
  selected_ = item;
  if (selected_) {
    selected_->retain();
    selected_->selected();
  }
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
  // A second finger is refused while the first is being followed.
  if (tracking_ || !enabled_ || !isRunning() || !shownOnScreen(this)) return false;
  MenuItem* item = itemForTouch(touch->getLocation());
  if (!item) return false;
  tracking_ = true;
  setSelectedItem(item);
  return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
  if (!tracking_) return;
  // Sliding off the items clears the selection, and sliding onto another item selects that one.
  setSelectedItem(itemForTouch(touch->getLocation()));
}

void Menu::ccTouchEnded(Touch* touch, Event*) {
  if (!tracking_) return;
  tracking_ = false;
  // Must be read, and kept alive, before setSelectedItem(nullptr) drops the menu's reference. The
  // selection is cleared before activation, so the call-back finds the item unpressed, and the
  // second guard keeps the menu alive if the call-back removes it.
  MenuItem* pressed = selected_;
  RefPtr<MenuItem> keep(pressed);
  RefPtr<Menu> self(this);
  setSelectedItem(nullptr);
  // Activates only when released over the item the finger is still on.
  if (pressed && itemForTouch(touch->getLocation()) == pressed) pressed->activate();
}

void Menu::ccTouchCancelled(Touch*, Event*) {
  tracking_ = false;
  setSelectedItem(nullptr);
}

void Menu::onExit() {
  // A menu that leaves the stage mid-touch forgets the touch and its item, so it can accept a new
  // touch when it returns.
  tracking_ = false;
  setSelectedItem(nullptr);
  Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
  // Starts at minus one padding because n items have n - 1 gaps. Two items 40 high with padding 10
  // total 90, so y starts at 45 and the centres land at 25 and -25. This relies on the centred
  // anchor from MenuItem::init.
  float total = -padding;
  for (Node* n : getChildren()) total += n->getContentSize().height * n->getScaleY() + padding;
  float y = total / 2;
  for (Node* n : getChildren()) {
    const float h = n->getContentSize().height * n->getScaleY();
    n->setPosition(Vec2(0, y - h / 2));
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontally(float padding) {
  float total = -padding;
  for (Node* n : getChildren()) total += n->getContentSize().width * n->getScaleX() + padding;
  // Runs left to right: widths 30 and 50 with padding 10 total 90, so x starts at -45 and the
  // centres land at -30 and 20.
  float x = -total / 2;
  for (Node* n : getChildren()) {
    const float w = n->getContentSize().width * n->getScaleX();
    n->setPosition(Vec2(x + w / 2, 0));
    x += w + padding;
  }
}

}  // namespace engine
