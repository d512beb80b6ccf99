// The first scene: one full-screen picture for two seconds, then the title.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

class SplashScreen : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(SplashScreen);
  static engine::Scene* scene();
  bool init() override;

  // Replaces the splash by the title screen.
  void RunMyScene();

 private:
  void coverWideScreen(engine::Sprite* splash);
};
