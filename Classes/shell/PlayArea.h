// The experiment table: table picture, frame, turning rings and the ten
// side drawers that hand tools to the child. Every experiment scene builds
// one and adds its own sprites to it, so all share one z-order space. It
// also owns the settings row, the hint layer and the burst layer.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

class SettingPanal;
class HintAnimation;
class ParticleSetup;

class PlayArea : public engine::Layer {
 public:
  static constexpr int kSlotCount = 10;
  // Plain integers chosen so the frame sits above everything an experiment
  // adds, with the settings row just above it.
  static constexpr int kFrameZ = 1316134912;
  static constexpr int kSettingPanalZ = 1316134913;
  static constexpr int kOverlayZ = 10000;

  ENGINE_CREATE_FUNC(PlayArea)
  static engine::Scene* scene();
  bool init() override;

  // Opens the drawer of `slot` (taken modulo 10) and slides `tool` from
  // `start` to `target` (screen units); the drawer sound follows 0.3 s after
  // the last of several calls.
  engine::Sprite* setTool(engine::Sprite* tool, engine::Vec2 start, engine::Vec2 target,
                          unsigned slot);
  void closeTool(unsigned slot);
  void setSfx();

  void keyBackClicked() override;
  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  // Read by tests and tools; experiments only use setTool / closeTool.
  engine::Sprite* drawer(unsigned slot) const { return drawers[slot % kSlotCount]; }
  engine::Sprite* slotBack(unsigned slot) const { return slotBacks[slot % kSlotCount]; }
  engine::Sprite* slotFront(unsigned slot) const { return slotFronts[slot % kSlotCount]; }
  engine::Vec2 closedPosition(unsigned slot) const { return closedPositions[slot % kSlotCount]; }
  engine::Vec2 openPosition(unsigned slot) const;
  const engine::Vec2& lastTouch() const { return lastTouch_; }

  SettingPanal* settingPanal = nullptr;
  HintAnimation* hintAnimation = nullptr;
  ParticleSetup* particleSetup = nullptr;

 private:
  void recordTouch(engine::TouchSet* touches);
  bool underPopup() const;

  engine::Sprite* tablePicture = nullptr;
  engine::Sprite* rearRing = nullptr;
  engine::Sprite* frame = nullptr;
  engine::Sprite* frontRing = nullptr;
  engine::Sprite* slotBacks[kSlotCount] = {};
  engine::Sprite* slotFronts[kSlotCount] = {};
  engine::Sprite* drawers[kSlotCount] = {};
  engine::Vec2 closedPositions[kSlotCount];
  engine::Vec2 lastTouch_;
};
