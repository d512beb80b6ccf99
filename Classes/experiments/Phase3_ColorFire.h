// Experiment 3: the child sets five bowls of powder on the table (copper
// sulphate, strontium chloride, sodium tetraborate decahydrate, boric acid,
// calcium chloride), pours ethanol on each from a tilted bottle and lights
// them one by one with a gas lighter. Each powder burns with a flame of its
// own colour; the copper flame later turns blue. The table darkens behind
// the flames so the colours glow.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase3_ColorFire : public engine::Layer {
 public:
  static constexpr int kToolCount = 7;  // five bowls, the bottle, the lighter
  static constexpr int kBowlCount = 5;
  static constexpr int kSpotCount = 10;
  static constexpr int kFinished = 22;

  ENGINE_CREATE_FUNC(Phase3_ColorFire)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  void zoomInOut();
  void touchEnded();
  void setAudio();
  void setSFX();
  void changeFlame();
  void levelComplete();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  int getStepCounter() const { return stepCounter; }
  int getCurrentIndex() const { return currentIndex; }
  engine::Sprite* tool(int i) const { return tools[i]; }  // 0-4 bowls, 5 bottle, 6 lighter
  engine::Sprite* bowl(int i) const { return bowls[i]; }
  engine::Sprite* powder(int i) const { return powders[i]; }
  engine::Sprite* flame(int i) const { return flames[i]; }  // 5: bowl 1's second colour
  engine::Sprite* getOverlay() const { return overlay; }
  engine::Sprite* getBottle() const { return bottle; }
  engine::Sprite* getStream() const { return stream; }
  engine::Sprite* getLighter() const { return lighter; }
  engine::Sprite* getLighterFlame() const { return lighterFlame; }
  engine::Sprite* getProbe() const { return probe; }

 private:
  void createTools();
  void createBowls();
  void createApparatus();
  void handIn(int toolIndex);
  void pickUp(engine::Sprite* item);

  bool beginBowl();
  bool beginBottle();
  bool beginLighter();
  void dropBowl();
  void dropBottle();
  void pour();
  void ignite();
  void dropLighter();
  void lightBowl(int bowlIndex);
  void finish();

  PlayArea* playArea = nullptr;
  engine::Sprite* tools[kToolCount] = {};
  engine::Sprite* bowls[kBowlCount] = {};
  engine::Sprite* powders[kBowlCount] = {};
  engine::Sprite* flames[kBowlCount + 1] = {};
  engine::Sprite* overlay = nullptr;
  engine::Sprite* bottle = nullptr;
  engine::Sprite* stream = nullptr;
  engine::Sprite* lighter = nullptr;
  engine::Sprite* lighterFlame = nullptr;
  engine::Sprite* probe = nullptr;

  int stepCounter = 0;
  int currentIndex = 0;
  int narrationSelector = 1;
  unsigned narrationEffectId = 0;
  int effectSelector = 3;
  int grabZOrder = 1000;
  bool draggingBowl = false, draggingBottle = false, draggingLighter = false;
  engine::Vec2 touchPoint;
};
