// The language popup: eleven language buttons and a close button over a
// full-screen item that takes every other touch. A pick is stored and the
// title screen is rebuilt.
#pragma once

#include "engine/layer.h"
#include "engine/menu.h"

class LanguageSelection : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(LanguageSelection);
  static engine::Scene* scene();
  bool init() override;

  void Button_TouchMethod(engine::Ref* item);

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  static constexpr int kBackgroundTag = 1000;
  static constexpr int kCloseTag = 1001;

  engine::Size design_size;
  float scale_x = 1, scale_y = 1;
  engine::MenuItemImage* background_item = nullptr;
  engine::MenuItemImage* close_item = nullptr;
  engine::MenuItemImage* language_items[11] = {};
  engine::Vec2 touch_location;
};
