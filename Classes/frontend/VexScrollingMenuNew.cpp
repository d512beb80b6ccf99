#include "frontend/VexScrollingMenuNew.h"

using namespace engine;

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
  for (auto* i : items) addChild(i);
  return true;
}
bool VexScrollingMenuNew::ccTouchBegan(Touch*, Event*) {
  return false;
}
void VexScrollingMenuNew::ccTouchMoved(Touch*, Event*) {}
void VexScrollingMenuNew::ccTouchEnded(Touch*, Event*) {}
void VexScrollingMenuNew::ccTouchCancelled(Touch*, Event*) {}
void VexScrollingMenuNew::onExit() {
  Menu::onExit();
}
void VexScrollingMenuNew::select(MenuItem*) {}
