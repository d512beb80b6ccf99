#include "frontend/ScrollLayer.h"

#include "frontend/VexScrollingMenuNew.h"

using namespace engine;

ScrollLayer* ScrollLayer::create(const std::vector<MenuItem*>& items, const Rect& touchRect) {
  return createWithInit<ScrollLayer>(items, touchRect);
}
bool ScrollLayer::init(const std::vector<MenuItem*>&, const Rect&) {
  return Layer::init();
}
void ScrollLayer::moveToPage(int) {}
void ScrollLayer::moveToNextPage() {}
void ScrollLayer::moveToPreviousPage() {}
void ScrollLayer::touchOnOff() {}
void ScrollLayer::setTouchON() {}
void ScrollLayer::CHage_Tag() {}
void ScrollLayer::update(float) {}
void ScrollLayer::onEnter() {
  Layer::onEnter();
}
void ScrollLayer::onExit() {
  Layer::onExit();
}
bool ScrollLayer::ccTouchBegan(Touch*, Event*) {
  return true;
}
void ScrollLayer::ccTouchMoved(Touch*, Event*) {}
void ScrollLayer::ccTouchEnded(Touch*, Event*) {}
