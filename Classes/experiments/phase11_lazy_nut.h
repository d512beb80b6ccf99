// Experiment 11: being built. Until it is, the scene is the bare play area
// with its drawers, so the popup's navigation already reaches it.
#pragma once

#include "engine/layer.h"

class PlayArea;

class phase11_lazy_nut : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(phase11_lazy_nut)
  static engine::Scene* scene();
  bool init() override;

  PlayArea* getPlayArea() const { return playArea; }

 private:
  PlayArea* playArea = nullptr;
};
