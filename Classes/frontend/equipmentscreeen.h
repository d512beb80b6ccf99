// The equipment screen: the pictures and names of what the chosen experiment
// needs, and a pulsing next button into its instruction.
#pragma once

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

class equipmentscreeen : public engine::Layer {
 public:
  static constexpr int kMaxTools = 7;

  ENGINE_CREATE_FUNC(equipmentscreeen);
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void keyBackClicked() override;

  engine::Sprite* background = nullptr;
  engine::Sprite* panel = nullptr;
  engine::Sprite* title_panel = nullptr;
  engine::Label* title_label = nullptr;
  engine::Sprite* next_button = nullptr;
  engine::Sprite* tool[kMaxTools] = {};
  engine::Label* label[kMaxTools] = {};
  int next_pressed = 0;
};
