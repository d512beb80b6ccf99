/*
 * Moves a row of buttons sideways so that one of them rests in the middle, and keeps that button's
 * number in current_page. A touch runs through ccTouchBegan, ccTouchMoved and ccTouchEnded, which
 * drag the strip and then slide it one page or put it back. touch_state guards this: 0 or 100
 * until setTouchON fires, 2 when idle, 1 during a drag. CHage_Tag notes the resting page in the
 * global Which_Page, from which init can place the next strip.
 */
#include "frontend/ScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "frame/GameGlobals.h"
#include "frontend/VexScrollingMenuNew.h"

using namespace engine;

namespace {
// x truncated to a whole unit, as the strip measures drags. Far beyond any
// window it is held at a million units either way, so the difference of two
// such values cannot overflow; a point that is not a number counts as 0.
int truncatedX(float x) {
  if (!std::isfinite(x)) return x > 0 ? 1000000 : (x < 0 ? -1000000 : 0);
  return static_cast<int>(std::clamp(x, -1.0e6f, 1.0e6f));
}
}  // namespace

ScrollLayer* ScrollLayer::create(const std::vector<MenuItem*>& items, const Rect& touchRect) {
  return createWithInit<ScrollLayer>(items, touchRect);
}

bool ScrollLayer::init(const std::vector<MenuItem*>& itemList, const Rect& touchRect) {
  if (!Layer::init()) return false;

  current_page = 1;
  design_size = Director::getInstance()->getWinSize();
  touch_rect = touchRect;
  page_span = static_cast<int>(design_size.width);

  // Buttons half a screen apart; the menu sits at the screen centre, so the
  // button whose x in this layer's parent is 0 is the centred one.
  std::vector<MenuItem*> placed;
  for (size_t i = 0; i < itemList.size() && i < static_cast<size_t>(kMaxItems); ++i) {
    MenuItem* item = itemList[i];
    item->setPosition(Vec2(static_cast<float>(static_cast<int>(i) * page_span / 2), 25 * POSY));
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    placed.push_back(item);
  }
  items = placed;
  menu = VexScrollingMenuNew::createWithArray(items);
  addChild(menu);
  item_count = static_cast<int>(items.size());

  scheduleUpdate();
  setPositionY(0);

  if (isScrollLayerFirstTime == 0) {
    // Intro: the strip rewinds from beyond its last page to page 1.
    touch_state = 100;
    scheduleOnce(&ScrollLayer::setTouchON, 1.6f);
    // With a window 1024 wide and POSX at 1, page 12 rests at -5632, so -5700 starts just past it.
    // Dragging opens at 1.6 seconds, after the 1.5 second move.
    setPositionX(getPositionX() - 5700 * POSX);
    runAction(MoveTo::create(1.5f, Vec2(0, getPositionY())));
  } else if (isScrollLayerFirstTime == 1) {
    scheduleOnce(&ScrollLayer::setTouchON, 0.1f);
    current_page = Which_Page;
    setPositionX(static_cast<float>(-(page_span * (Which_Page - 1)) / 2));
  }
  return true;
}

void ScrollLayer::moveToPage(int page) {
  // Pages lie half a screen apart: with page_span 1024, page 3 rests at -(1024 * 2) / 2 = -1024.
  // init places the buttons with the same integer division, so strip and button positions cancel
  // to exactly 0, which update tests for.
  const int x = -(page_span * (page - 1)) / 2;
  runAction(MoveTo::create(0, Vec2(static_cast<float>(x), 0)));
  current_page = page;
  scheduleOnce(&ScrollLayer::CHage_Tag, RunningView == 1 ? 2.0f : 0.3f);
}

void ScrollLayer::moveToNextPage() {
  AudioEngine::getInstance()->playEffect("play button.mp3");
  // current_page is still the old page here: from page 2 the target is -1024, the place of page 3.
  // The caller must have checked that a next page exists.
  const int x = -(page_span * current_page) / 2;
  runAction(MoveTo::create(0.3f, Vec2(static_cast<float>(x), 0)));
  current_page += 1;
  scheduleOnce(&ScrollLayer::CHage_Tag, 0.3f);
}

void ScrollLayer::moveToPreviousPage() {
  AudioEngine::getInstance()->playEffect("play button.mp3");
  const int x = -(page_span * (current_page - 2)) / 2;
  runAction(MoveTo::create(0.3f, Vec2(static_cast<float>(x), 0)));
  current_page -= 1;
  scheduleOnce(&ScrollLayer::CHage_Tag, 0.3f);
}

void ScrollLayer::touchOnOff() {
  moveToPage(current_page);
}

void ScrollLayer::setTouchON() {
  touch_state = 2;
}

void ScrollLayer::CHage_Tag() {
  if (isIphone5) setPositionY(0);
  const float x = getPositionX();
  if (design_size == Size(480, 320)) {
    for (int k = 1; k <= 13; ++k)
      if (x == static_cast<float>(-240 * (k - 1))) Which_Page = k;
  } else {
    // A rest within 20 units counts: -1030 is page 3, whose place is -1024. Where nothing matches,
    // Which_Page keeps its old value.
    for (int k = 1; k <= 20; ++k) {
      const float at = static_cast<float>(-512 * (k - 1));
      if (x >= at - 20 && x <= at + 20) Which_Page = k;
    }
  }
}

void ScrollLayer::update(float) {
  for (MenuItem* item : items) {
    const Vec2 world = convertToWorldSpace(item->getPosition());
    // Between pages no button stands at exactly 0, so all are drawn small; the centred one grows
    // once the strip rests on its page. This overrides the scale LevelScreen1 gave the buttons.
    if (world.x == 0) {
      item->setScaleX(POSX * 0.9f);
      item->setScaleY(POSY * 0.9f);
    } else {
      item->setScaleX(POSX * 0.45f);
      item->setScaleY(POSY * 0.6f);
    }
  }
}

void ScrollLayer::onEnter() {
  Layer::onEnter();
  Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, this, kTouchPriority,
                                                                     false);
}

void ScrollLayer::onExit() {
  Director::getInstance()->getTouchDispatcher()->removeDelegate(static_cast<Ref*>(this));
  Layer::onExit();
}

void ScrollLayer::forgetDrag() {
  // Other states are left alone, so a touch during the intro cannot unlock the strip early.
  if (touch_state != 1) return;
  touch_state = 2;
  setPosition(Vec2(static_cast<float>((page_span * (1 - current_page)) / 2), 0));
}

bool ScrollLayer::ccTouchBegan(Touch* touch, Event*) {
  forgetDrag();  // the end of an earlier drag never came
  const Vec2 at = getParent()->convertToNodeSpace(touch->getLocation());
  if (!isMultiLanguagePopupOpen && touch_rect.containsPoint(at) && touch_state == 2) {
    touch_state = 1;
    drag_start_x = truncatedX(at.x);
    // A second finger landing in touch_rect takes the drag over; the first finger's later events
    // then fail the comparison with this id.
    drag_touch_id = touch->getID();
  }
  return true;
}

void ScrollLayer::ccTouchMoved(Touch* touch, Event*) {
  if (isMultiLanguagePopupOpen || touch_state != 1 || touch->getID() != drag_touch_id) return;
  const Vec2 at = getParent()->convertToNodeSpace(touch->getLocation());
  const int pageX = (page_span * (1 - current_page)) / 2;
  setPosition(Vec2(static_cast<float>(pageX) + (at.x - static_cast<float>(drag_start_x)), 0));
}

void ScrollLayer::ccTouchEnded(Touch* touch, Event*) {
  if (isMultiLanguagePopupOpen || touch_state != 1 || touch->getID() != drag_touch_id) return;
  const Vec2 at = getParent()->convertToNodeSpace(touch->getLocation());
  const int d = truncatedX(at.x) - drag_start_x;
  // A drag must pass a sixth of the span: at 1024 the limit is 170, so 171 units to the left turn
  // the page and 170 return to the same one.
  if (d < page_span / -6 && current_page < item_count)
    moveToNextPage();
  else if (d > page_span / 6 && current_page > 1)
    moveToPreviousPage();
  else
    moveToPage(current_page);
  touch_state = 2;
  // Restarts the 0.4 second delay; touchOnOff then sets the strip exactly on its page, after the
  // 0.3 second slide has ended.
  unschedule(&ScrollLayer::touchOnOff);
  scheduleOnce(&ScrollLayer::touchOnOff, 0.4f);
}
