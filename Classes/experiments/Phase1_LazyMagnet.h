// Experiment 1: the child stands a PVC, an aluminium and a copper pipe on
// the table, puts a bowl under each and drops a magnet down every pipe. The
// magnet falls fast through plastic, slower through aluminium and very
// slowly through copper; a message panel says so after each drop.
#pragma once

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase1_LazyMagnet : public engine::Layer {
 public:
  static constexpr int kToolCount = 9;
  // Drag flags: each pipe has its own, the bowls share one, the magnets too.
  enum DragFlag { kPipe1, kPipe2, kPipe3, kBowl, kMagnet, kDragFlagCount };

  ENGINE_CREATE_FUNC(Phase1_LazyMagnet)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  void touchEnded();
  void zoomInOut();
  void setAudio();
  void setSFX();
  void changeZOrder();
  void popUpOpen();
  void popUpClose();
  void touchOn();
  void levelComplete();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  int getStepCounter() const { return stepCounter; }
  engine::Sprite* icon(int k) const { return toolIcons[k]; }
  engine::Sprite* inHand(int k) const { return toolsInHand[k]; }
  engine::Sprite* front(int k) const { return apparatusFronts[k]; }
  engine::Sprite* back(int k) const { return apparatusBacks[k]; }
  engine::Layer* getInstructionLayer() const { return instructionLayer; }
  engine::Label* getMessageLabel() const { return messageLabel; }
  engine::Sprite* getVeil() const { return veil; }

 private:
  void createTools();
  void createMessagePanel();
  void handOver(int firstTool, int lastTool);
  int draggedTool() const;
  void place(int k);
  void placeApparatus(int k);
  void dropMagnet(int k);

  PlayArea* playArea = nullptr;
  engine::Sprite* toolIcons[kToolCount] = {};
  engine::Sprite* toolsInHand[kToolCount] = {};
  engine::Sprite* apparatusFronts[kToolCount] = {};
  engine::Sprite* apparatusBacks[kToolCount] = {};
  engine::Vec2 placePositions[10];
  engine::Sprite* instructionPanel = nullptr;
  engine::Sprite* veil = nullptr;
  engine::Layer* instructionLayer = nullptr;
  engine::Label* messageLabel = nullptr;
  int stepCounter = 0;
  int grabZOrder = 1000;
  int effectSelector = 0;
  int narrationSelector = 0;
  unsigned narrationEffectId = 0;
  bool dragFlags[kDragFlagCount] = {};
  engine::Vec2 lastTouch;
};
