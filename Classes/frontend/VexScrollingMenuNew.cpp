/*
 * Decides at the end of a touch whether it was a tap, and only then activates the pressed item.
 * ccTouchBegan picks the item and records began_x, ccTouchMoved follows the finger and records
 * moved_x, and ccTouchEnded weighs both against the release point. While tracking_ is set a
 * further touch is refused, and select keeps at most one item looking pressed.
 */
#include "frontend/VexScrollingMenuNew.h"

#include "engine/director.h"

using namespace engine;

namespace {

bool shownWithAncestors(const Node* n) {
  // A hidden ancestor hides the menu without changing the menu's own flag, so the whole chain is
  // walked.
  for (; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

}  // namespace

VexScrollingMenuNew* VexScrollingMenuNew::create(std::initializer_list<MenuItem*> items) {
  return createWithArray(std::vector<MenuItem*>(items));
}

VexScrollingMenuNew* VexScrollingMenuNew::createWithItems(const std::vector<MenuItem*>& items) {
  return createWithArray(items);
}

VexScrollingMenuNew* VexScrollingMenuNew::createWithArray(const std::vector<MenuItem*>& items) {
  auto* m = new VexScrollingMenuNew();
  if (m->initWithArray(items)) {
    m->autorelease();
    return m;
  }
  delete m;
  return nullptr;
}

bool VexScrollingMenuNew::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Menu::init()) return false;
  for (MenuItem* item : items) addChild(item);
  return true;
}

void VexScrollingMenuNew::select(MenuItem* item) {
  if (item == selected_item_) return;
  if (selected_item_) selected_item_->unselected();
  selected_item_ = item;
  if (selected_item_) selected_item_->selected();
}

bool VexScrollingMenuNew::ccTouchBegan(Touch* touch, Event*) {
  began_x = touch->getLocation().x;
  if (tracking_ || !isEnabled() || !shownWithAncestors(this)) return false;
  MenuItem* item = itemForTouch(touch->getLocation());
  if (!item) return false;
  select(item);
  tracking_ = true;
  return true;
}

void VexScrollingMenuNew::ccTouchMoved(Touch* touch, Event*) {
  moved_x = touch->getLocation().x;
  if (!tracking_) return;
  select(itemForTouch(touch->getLocation()));
}

void VexScrollingMenuNew::ccTouchEnded(Touch* touch, Event*) {
  ended_x = touch->getLocation().x;
  end_location = touch->getLocation();
  window_size = Director::getInstance()->getWinSize();
  tracking_ = false;
  MenuItem* item = selected_item_;
  if (!item) return;
  item->unselected();
  selected_item_ = nullptr;

  // The centred button's area; a release outside it ends a swipe.
  const float w = window_size.width, h = window_size.height;
  // On a 1024 by 768 window this is x from 276 to 758 and y from 187 to 570, edges excluded.
  const bool central = end_location.x > 276 * w / 1024 && end_location.x < 758 * w / 1024 &&
                       end_location.y > 187 * h / 768 && end_location.y < 570 * h / 768;
  // From 500, a drag to 510 ends 10 units off and is a tap if central; a drag to 400 fails the
  // limit of 15. When moved_x equals began_x the place does not matter, and the page check in
  // LevelScreen1::Selection has the last word.
  const bool tap =
      (moved_x > began_x && ended_x - began_x < 15 && central) ||
      (moved_x < began_x && (ended_x == began_x || began_x - ended_x < 15) && central) ||
      moved_x == began_x;
  if (tap) {
    RefPtr<MenuItem> keep(item);  // the call-back may replace the scene
    item->activate();
  }
}

void VexScrollingMenuNew::ccTouchCancelled(Touch*, Event*) {
  select(nullptr);
  tracking_ = false;
}

void VexScrollingMenuNew::onExit() {
  select(nullptr);
  tracking_ = false;
  Menu::onExit();
}
