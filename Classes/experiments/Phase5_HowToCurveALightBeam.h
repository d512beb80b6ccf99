// Experiment 5: the child stands an empty bottle on the table, takes its cap
// off, pours lightly coloured water in from a jug, puts the cap back, sets a
// green laser beside the bottle and switches it on. The room goes dark and
// the laser slides up and down the bottle's side while its beam bends
// inside the water and follows the stream out of the bottle.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase5_HowToCurveALightBeam : public engine::Layer {
 public:
  // The three tools handed through the drawers.
  enum ToolId { kBottleTool, kJugTool, kLaserTool, kToolCount };
  // Which item the finger holds; one step each, in step order.
  enum DragFlag { kBottle, kCapOff, kJug, kCapOn, kLaser, kDragFlagCount };
  // Step counter values past the five drags.
  static constexpr int kSwitchOn = 6, kLaserRunning = 10;
  static constexpr int kTrackPoints = 16;

  ENGINE_CREATE_FUNC(Phase5_HowToCurveALightBeam)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;
  // A touch the system takes away (a call coming in) lets go like a lift.
  void ccTouchesCancelled(engine::TouchSet* touches, engine::Event* event) override;

  void startingVocal();
  void reSetTouch();
  void setPutSound();
  void jugAnimation();
  void jugAnimationSound();
  void jugAnimationSoundStop();
  void jugAnimationEnd();
  void indicationAfterJug();
  void lazerAnimation();
  void lazerAnimationHelper();
  void lazerKeepingVocal();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  int getStepCounter() const { return stepCounter; }
  bool isBusy() const { return busyLock; }
  bool isReady() const { return readyFlag; }
  bool isPourArmed() const { return pourArmed; }
  bool isHeld(int flag) const { return dragFlags[flag]; }
  int getBeamIndex() const { return beamIndex; }
  bool isBeamRising() const { return beamRising; }
  engine::Sprite* tool(int k) const { return tools[k]; }
  engine::Sprite* getBottleInHand() const { return bottleInHand; }
  engine::Sprite* getJugInHand() const { return jugInHand; }
  engine::Sprite* getLaser() const { return laser; }
  engine::Sprite* getBottle() const { return bottle; }
  engine::Sprite* getBottleShadow() const { return bottleShadow; }
  engine::Sprite* getCap() const { return cap; }
  engine::Sprite* getWater() const { return water; }
  engine::Sprite* getPouringJug() const { return pouringJug; }
  engine::Sprite* getStream() const { return stream; }
  engine::Sprite* getDarkness() const { return darkness; }
  engine::Sprite* getBeam() const { return beam; }

 private:
  void createTools();
  void createSprites();
  engine::Sprite* addSprite(const char* image, engine::Vec2 anchor, engine::Vec2 at, int z,
                            uint8_t opacity);
  void pick();
  engine::Sprite* heldSprite(int flag) const;
  void drop(int flag);
  void release();
  void switchOn();
  void successBegins();
  void nextInstruction(float touchOnAfter, const char* narration);
  void smallBurst(engine::Vec2 at);
  void handNextTool(engine::Sprite* next);

  PlayArea* playArea = nullptr;
  engine::Sprite* tools[kToolCount] = {};
  engine::Sprite* bottleInHand = nullptr;
  engine::Sprite* jugInHand = nullptr;
  engine::Sprite* laser = nullptr;
  engine::Sprite* bottle = nullptr;
  engine::Sprite* bottleShadow = nullptr;
  engine::Sprite* cap = nullptr;
  engine::Sprite* water = nullptr;
  engine::Sprite* pouringJug = nullptr;
  engine::Sprite* stream = nullptr;
  engine::Sprite* darkness = nullptr;
  engine::Sprite* beam = nullptr;

  int stepCounter = 0;
  bool busyLock = false;
  bool readyFlag = false;
  bool firstJugPickDone = false;
  bool dragFlags[kDragFlagCount] = {};
  bool pourArmed = false;
  int beamIndex = 7;
  bool beamRising = false;
  unsigned pourSoundId = 0;
  engine::Vec2 touchPoint;
};
