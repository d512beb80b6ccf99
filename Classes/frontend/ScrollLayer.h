// The paged strip of the level screen: follows the finger, snaps to pages,
// and draws the centred button large. It claims every touch without
// swallowing it, so the buttons' menu sees the same touch afterwards.
#pragma once

#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"

class VexScrollingMenuNew;

class ScrollLayer : public engine::Layer {
 public:
  static constexpr int kTouchPriority = -150;
  static constexpr int kMaxItems = 100;

  static ScrollLayer* create(const std::vector<engine::MenuItem*>& items,
                             const engine::Rect& touchRect);
  using engine::Layer::init;
  bool init(const std::vector<engine::MenuItem*>& items, const engine::Rect& touchRect);

  void moveToPage(int page);
  void moveToNextPage();
  void moveToPreviousPage();
  void touchOnOff();
  void setTouchON();
  void CHage_Tag();
  // Drops a drag whose end this layer will not hear (a popup opened over
  // it, or a new touch began first) and puts the strip back on its page.
  void forgetDrag();
  void update(float dt) override;

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

  int current_page = 1;
  int page_span = 0;
  engine::Size design_size;
  engine::Rect touch_rect;
  int item_count = 0;
  std::vector<engine::MenuItem*> items;
  int touch_state = 0;
  int drag_start_x = 0;
  int drag_touch_id = -1;  // the touch that drives the drag; others are ignored
  VexScrollingMenuNew* menu = nullptr;
};
