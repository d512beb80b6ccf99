// Experiment 12: being built. Until it is, the scene is the bare play area
// with its drawers, so the popup's navigation already reaches it.
#pragma once

#include "engine/gesture_layer.h"

class PlayArea;

class Phase12_MagneticBreakFast : public engine::GestureLayer {
 public:
  ENGINE_CREATE_FUNC(Phase12_MagneticBreakFast)
  static engine::Scene* scene();
  bool init() override;

  PlayArea* getPlayArea() const { return playArea; }

 private:
  PlayArea* playArea = nullptr;
};
