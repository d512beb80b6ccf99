// Experiment 12: the child puts a bowl of water on the table, drops a corn
// flake into it, holds a horseshoe magnet above the bowl and moves it over
// the water. The floating flake follows the magnet: breakfast cereal has
// iron in it.
#pragma once

#include "engine/gesture_layer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase12_MagneticBreakFast : public engine::GestureLayer {
 public:
  // The icons the child takes: three from the drawers, then the magnet
  // standing above the bowl.
  enum Icon { kBowlIcon, kBoxIcon, kMagnetIcon, kMagnetAboveBowl, kIconCount };
  // Current tool values besides 1..4 (the tool being dragged).
  static constexpr int kNothing = 0, kBusy = 100;
  // Qualifying magnet moves over the water that end the experiment.
  static constexpr int kStirsNeeded = 150;

  ENGINE_CREATE_FUNC(Phase12_MagneticBreakFast)
  static engine::Scene* scene();
  bool init() override;

  void xtTouchesBegan(engine::TouchSet* touches) override;
  void xtTouchesMoved(engine::TouchSet* touches) override;
  void xtTouchesEnded(engine::TouchSet* touches) override;
  void xtDoubleTapGesture(engine::Vec2 point) override;
  void keyBackClicked() override;

  void CreateTool();
  void StartView();
  void StartTool();
  void ShowHint();
  void EndTool();
  void SetMove();
  void CompleteTool();
  void MagnetStart();
  void ViewComplete();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  int getCurrentTool() const { return currentTool; }
  int getNextTool() const { return nextTool; }
  int getStage() const { return stage; }
  int getStirCount() const { return stirCount; }
  engine::Sprite* icon(int i) const { return icons[i]; }
  // Tool k = 1..4.
  engine::Sprite* tool(int k) const { return tools[k - 1]; }
  engine::Sprite* getPlacedBowl() const { return placedBowl; }
  engine::Sprite* getSplash() const { return splash; }
  engine::Sprite* getWaterArea() const { return waterArea; }
  engine::Sprite* getMagnetReach() const { return magnetReach; }
  engine::Sprite* getMagnetPull() const { return magnetPull; }
  engine::Vec2 getBowlPoint() const { return bowlPoint; }
  engine::Vec2 getDropPoint() const { return dropPoint; }

 private:
  void createIcons();
  void createTools();
  void createOtherSprites();
  engine::Sprite* addSprite(const char* image, engine::Vec2 at, int z);
  void dragBowl();
  void dragFlake();
  void dragMagnet();
  void stir();
  void placeBowl();
  void dropFlake();
  void placeMagnet();
  void say(const char* narration, float length, float after = 0);

  PlayArea* playArea = nullptr;
  engine::Sprite* icons[kIconCount] = {};
  engine::Sprite* tools[4] = {};
  engine::Sprite* placedBowl = nullptr;
  engine::Sprite* splash = nullptr;
  engine::Sprite* waterArea = nullptr;
  engine::Sprite* magnetReach = nullptr;
  engine::Sprite* magnetPull = nullptr;

  int currentTool = kNothing;
  int nextTool = -1;
  int stage = 0;
  int stirCount = 0;
  engine::Vec2 bowlPoint;
  engine::Vec2 dropPoint;
  engine::Vec2 touchPoint;
};
