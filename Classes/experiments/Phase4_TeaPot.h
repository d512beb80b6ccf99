// Experiment 4: the child puts a teapot, two empty cups and an air pump on
// the table, opens a close-up of the teapot, lifts its lid, pours water in
// from a jug and closes the lid, joins teapot and pump with a pipe, then
// slides the pump's green button twice: air pressure pushes the water out
// of the spout into the first cup, and harder into the second, farther one.
#pragma once

#include <array>

#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase4_TeaPot : public engine::Layer {
 public:
  // Drawer tools by picture number - 1.
  enum ToolIndex { kTeapotTool, kPumpTool, kFirstCupTool, kSecondCupTool, kPipeTool, kToolCount };
  // Drag flags, in the order the touch handlers test them.
  enum DragFlag {
    kTeapot,
    kFirstCup,
    kSecondCup,
    kPump,
    kWaterJug,
    kLid,
    kPipe,
    kSlider,
    kFlagCount
  };
  static constexpr int kFinished = 12;

  ENGINE_CREATE_FUNC(Phase4_TeaPot)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  void zoomInOut();
  void touchEnded();
  void touchOn();
  void setAudio();
  void setNextAudio();
  void setSFX();
  void jugSetAnim();
  void changeZOrder();
  void levelComplete();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  int getStepCounter() const { return stepCounter; }
  bool isDragging(DragFlag f) const { return dragFlags[f]; }
  engine::Sprite* tool(ToolIndex k) const { return tools[k]; }
  engine::Sprite* getTeapot() const { return teapot; }
  engine::Sprite* cup(int i) const { return cups[i]; }
  engine::Sprite* cupWater(int i) const { return cupWaters[i]; }
  engine::Sprite* stream(int i) const { return streams[i]; }
  engine::Sprite* getPump() const { return pump; }
  engine::Sprite* getNeedle() const { return needle; }
  engine::Sprite* getPumpButton() const { return pumpButton; }
  engine::Sprite* getSlider() const { return slider; }
  engine::Sprite* getPipe() const { return pipe; }
  engine::Layer* getPanel() const { return panel; }
  engine::Sprite* getBackdrop() const { return backdrop; }
  engine::Sprite* getWaterJug() const { return waterJug; }
  engine::Sprite* getPouringJug() const { return pouringJug; }
  engine::Sprite* getPouringWater() const { return pouringWater; }
  engine::Sprite* getWaterInPot() const { return waterInPot; }
  engine::Sprite* getLid() const { return lid; }

 private:
  void createTools();
  void createTableItems();
  void createPanel();
  engine::Sprite* addSprite(engine::Node* parent, const char* file, engine::Vec2 at, int z);
  engine::Sprite* heldItem(int flag) const;
  void pick(int flag, engine::Vec2 offset, engine::Vec2 ring, bool raise, bool keepPendingPutBack);
  void placeItem(int flag);
  void afterPlacing(int flag);
  void slide(float x);
  void gush(int which);
  void releaseSlider();

  PlayArea* playArea = nullptr;
  std::array<engine::Sprite*, kToolCount> tools = {};
  engine::Sprite* teapot = nullptr;
  engine::Sprite* cups[2] = {};
  engine::Sprite* cupWaters[2] = {};
  engine::Sprite* pump = nullptr;
  engine::Sprite* needle = nullptr;
  engine::Sprite* pumpButton = nullptr;
  engine::Sprite* pipe = nullptr;
  engine::Sprite* slider = nullptr;
  engine::Sprite* streams[2] = {};

  engine::Layer* panel = nullptr;
  engine::Sprite* backdrop = nullptr;
  engine::Sprite* waterJug = nullptr;
  engine::Sprite* waterInPot = nullptr;
  engine::Sprite* lid = nullptr;
  engine::Sprite* pouringJug = nullptr;
  engine::Sprite* pouringWater = nullptr;

  int stepCounter = 0;
  int narrationSelector = 1;
  unsigned narrationEffectId = 0;
  int effectSelector = 4;
  int followUpSelector = 0;
  int grabZOrder = 1000;
  bool dragFlags[kFlagCount] = {};
  engine::Vec2 pickOffsets[kFlagCount];
  float slideStartX = 0;
  engine::Vec2 touchPoint;
};
