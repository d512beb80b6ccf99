// The title screen: sparkling background, the three title words that drop in
// and wobble, the blinking play button, the sound switch and a hidden
// language button. The first play of a run shows the adult warning first.
#pragma once

#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

class HelloWorld : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(HelloWorld);
  static engine::Scene* scene();
  bool init() override;

  void play_title_sound();
  void reset_title_sound();
  void effects();
  void play_light_on();
  void warning();
  void PlayBtn_Action();
  void stopMultiClickSound();
  void Multi_Lang();

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void keyBackClicked() override;

  engine::Sprite* background = nullptr;
  engine::ParticleSystem* sparkles = nullptr;
  engine::Sprite* title_word1 = nullptr;
  engine::Sprite* title_word2 = nullptr;
  engine::Sprite* title_word3 = nullptr;
  engine::Sprite* play_plate = nullptr;
  engine::Sprite* play_button = nullptr;
  engine::Sprite* play_light = nullptr;
  engine::Sprite* language_button = nullptr;
  engine::Sprite* sound_switch = nullptr;

  int touch_lock = 0;
  int title_sound_lock = 0;
  engine::Vec2 touch_location;

 private:
  bool playPressed() const;
};
