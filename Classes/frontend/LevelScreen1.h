// The level screen: twelve experiment buttons on a paged strip; a tap on the
// centred one opens that experiment's equipment screen.
#pragma once

#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"

class ScrollLayer;

class LevelScreen1 : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(LevelScreen1);
  static engine::Scene* scene();
  bool init() override;

  void Selection(engine::Ref* item);
  void next_phase();
  void Call_Back();
  void setTouchON();

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;
  void keyBackClicked() override;

  int touch_lock = 0;
  int chosen_experiment = 0;
  ScrollLayer* scroll_layer = nullptr;
  std::vector<engine::MenuItem*> buttons;
  engine::Sprite* language_button = nullptr;
  engine::Sprite* back_button = nullptr;
  engine::Vec2 touch_location;
};
