// The menu holding the level buttons. It tells a tap on the centred button
// from the end of a swipe, so sliding the strip never starts an experiment.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/menu.h"

class VexScrollingMenuNew : public engine::Menu {
 public:
  static VexScrollingMenuNew* create(std::initializer_list<engine::MenuItem*> items);
  static VexScrollingMenuNew* createWithItems(const std::vector<engine::MenuItem*>& items);
  static VexScrollingMenuNew* createWithArray(const std::vector<engine::MenuItem*>& items);
  using engine::Menu::init;
  bool initWithArray(const std::vector<engine::MenuItem*>& items);

  bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
  void onExit() override;

  float began_x = 0;
  float moved_x = 0;  // kept from touch to touch on purpose
  float ended_x = 0;
  engine::Vec2 end_location;
  engine::Size window_size;

 private:
  void select(engine::MenuItem* item);
  engine::MenuItem* selected_item_ = nullptr;
  bool tracking_ = false;
};
