// Experiment 2: the child stands a bottle of cold soda on the table, opens a
// close-up in which four mint gums are stacked, threads them and hangs them
// from the bottle's lid with a clip. Pulling the clip drops the gums into the
// soda: the cap flies off and a fountain of foam shoots out of the bottle.
#pragma once

#include "engine/animation.h"
#include "engine/layer.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase2_MentosBottle : public engine::Layer {
 public:
  static constexpr int kGumCount = 4;
  static constexpr int kErupting = 12;  // the step once the clip is pulled
  // Drag flags, tested in this order wherever more than one could apply.
  enum DragFlag { kBottle, kGum, kLid, kThread, kClip, kDragFlagCount };

  ENGINE_CREATE_FUNC(Phase2_MentosBottle)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  void zoomInOut();
  void touchEnded();
  void touchOn();
  void setAudio();
  void setSFX();
  void closeTool();
  void changeZOrder();
  void coke_animation();
  void stopsound1();
  void levelComplete();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  int getStepCounter() const { return stepCounter; }
  int getGrabZOrder() const { return grabZOrder; }
  bool isDragging(DragFlag f) const { return dragFlags[f]; }
  engine::Sprite* getBottleTool() const { return bottleTool; }
  engine::Sprite* getPacketTool() const { return packetTool; }
  engine::Sprite* getBottleInHand() const { return bottleInHand; }
  engine::Sprite* getBottle() const { return bottle; }
  engine::Sprite* getBottleCap() const { return bottleCap; }
  engine::Sprite* getClipOnCap() const { return clipOnCap; }
  engine::Sprite* getGumsOnThread() const { return gumsOnThread; }
  engine::Sprite* getGumsInBottle() const { return gumsInBottle; }
  engine::Sprite* getThreadInBottle() const { return threadInBottle; }
  engine::Sprite* getFirstFountain() const { return firstFountain; }
  engine::Sprite* getSecondFountain() const { return secondFountain; }
  engine::ProgressTimer* getSodaLevel() const { return sodaLevel; }
  engine::ProgressTimer* getFoamColumn() const { return foamColumn; }
  engine::Layer* getPanel() const { return panel; }
  engine::Sprite* outline(int k) const { return outlines[k]; }
  engine::Sprite* trayGum(int k) const { return trayGums[k]; }
  engine::Sprite* handGum(int k) const { return handGums[k]; }
  // Lid, thread and clip: 0, 1, 2.
  engine::Sprite* trayPart(int k) const { return trayParts[k]; }
  engine::Sprite* handPart(int k) const { return handParts[k]; }

 private:
  // Selectors shared by the sounds and the eruption.
  static constexpr int kBubblesSelector = 13, kFizzSelector = 1;
  static constexpr float kSmallBurstDelay = 0.1f;
  // A frame animation over `pattern` with the numbers first..last.
  static engine::Animate* frameAnimation(const char* pattern, int first, int last, float delay);

  void createTools();
  void createTableItems();
  void createPanel();
  engine::Sprite* addSprite(engine::Node* parent, const char* image, engine::Vec2 at, int z,
                            uint8_t opacity);
  engine::ProgressTimer* addBar(const char* image, engine::Vec2 midpoint, int z, float percent);

  // The tray item and its copy in the hand for a carry step (1, 3-6, 8-10).
  engine::Sprite* trayItemFor(int step) const;
  engine::Sprite* handItemFor(int step) const;
  int carriedStep() const;

  void pick(int step);
  void tapPacket();
  void tapCap();
  void erupt();
  void place(int step);
  void placeBottle();
  void openPanel();
  void closePanel();

  PlayArea* playArea = nullptr;
  engine::Sprite* bottleTool = nullptr;
  engine::Sprite* packetTool = nullptr;
  engine::Sprite* bottleInHand = nullptr;
  engine::Sprite* bottleShadow = nullptr;
  engine::Sprite* gumsOnThread = nullptr;
  engine::Sprite* threadInBottle = nullptr;
  engine::Sprite* gumsInBottle = nullptr;
  engine::ProgressTimer* sodaLevel = nullptr;
  engine::ProgressTimer* foamColumn = nullptr;
  engine::Sprite* firstFountain = nullptr;
  engine::Sprite* bottle = nullptr;
  engine::Sprite* bottleCap = nullptr;
  engine::Sprite* clipOnCap = nullptr;
  engine::Sprite* secondFountain = nullptr;

  engine::Layer* panel = nullptr;
  engine::Sprite* outlines[kGumCount] = {};
  engine::Sprite* trayGums[kGumCount] = {};
  engine::Sprite* handGums[kGumCount] = {};
  engine::Sprite* trayParts[3] = {};
  engine::Sprite* handParts[3] = {};

  int stepCounter = 0;
  int narrationSelector = 1;
  unsigned narrationEffectId = 0;
  int effectSelector = 2;
  unsigned fizzEffectId = 0;
  int grabZOrder = 1000;
  bool dragFlags[kDragFlagCount] = {};
  engine::Vec2 lastTouch;
};
