// Experiment 10, the chips-can rocket: the child stands a chips can with a
// hole on the table, sets a balloon of hydrogen on its pump beside it, presses
// the pump so the gas flows into the can, brings a gas lighter to the hole
// and taps it. The flame catches, the can shoots up out of the picture with a
// bang while chips burst out, then tumbles back down among them.
#pragma once

#include <array>

#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;
class ParticleSetup;

class phase10_pringles_can_rockets : public engine::Layer {
 public:
  // The three side panels, in the order they are offered.
  enum PanelId { kCanPanel, kBalloonPanel, kLighterPanel, kPanelCount };
  // Everything else on the table.
  enum SpriteId {
    kCan,
    kCarriedBalloon,
    kPumpBalloon,
    kPumpOff,
    kPumpPipe,
    kPumpOn,
    kBalloonShadow1,
    kBalloonShadow2,
    kCarriedLighter,
    kPumpButton,
    kRefreshSign,
    kLighterFlame,
    kCanFlame,
    kBalloonLabel,
    kSpriteCount
  };
  static constexpr int kChipCount = 20;  // groups A, B, C, D of five
  // What the finger carries.
  enum DragMode { kReleased = -1, kNoDrag = 0, kCanDrag = 1, kBalloonDrag = 2, kLighterDrag = 3 };

  ENGINE_CREATE_FUNC(phase10_pringles_can_rockets)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  // The steps, each a scheduled cue.
  void first();
  void toolballon();
  void toollighter();
  void ballonanimation();
  void stopsound();
  void shadow();
  void forflam();
  void lighteranimation();
  void flamanimation();
  void result();
  void result1();
  void result2();
  void soundplay();
  void leveldone();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  ParticleSetup* getParticleLayer() const { return particleLayer; }
  engine::Sprite* panel(int k) const { return panels[k]; }
  engine::Sprite* sprite(int k) const { return sprites[k]; }
  engine::Sprite* chip(int k) const { return chips[k]; }
  engine::Sprite* canShadow() const { return canShadow_; }
  int getDragMode() const { return dragMode; }
  bool isLighterPlaced() const { return lighterPlaced; }
  bool isFlameReady() const { return flameReady; }
  float getFallShift() const { return fallShift; }

 private:
  void createPanels();
  void createSprites();
  void createChips();
  void pumpPressed();
  void lighterTapped();
  void dropped();
  void canDropped();
  void balloonDropped();
  void lighterDropped();
  bool meetsRing(engine::Sprite* carried) const;
  engine::Sprite* carriedSprite() const;

  PlayArea* playArea = nullptr;
  ParticleSetup* particleLayer = nullptr;
  std::array<engine::Sprite*, kPanelCount> panels = {};
  std::array<engine::Vec2, kPanelCount> panelPoints;
  std::array<engine::Sprite*, kSpriteCount> sprites = {};
  std::array<engine::Sprite*, kChipCount> chips = {};
  engine::Sprite* canShadow_ = nullptr;
  engine::Sprite* panelLabel = nullptr;
  engine::Vec2 touchPoint;
  int dragMode = kNoDrag;
  bool hintShown = false;
  bool lighterPlaced = false;
  bool flameReady = false;
  int narrationSelector = 1;
  unsigned narrationEffectId = 0;
  float fallShift = 0;
  float xOffset = 5;
};
