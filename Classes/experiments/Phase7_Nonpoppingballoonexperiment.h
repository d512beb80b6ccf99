// Experiment 7: the child puts a balloon on the table, fits an air pump and
// blows it up with five strokes, sets down a bowl of oil, dips a needle in
// the oil and pushes it through the balloon near its neck. The balloon does
// not pop; the child moves it about to see, and the final burst follows.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase7_Nonpoppingballoonexperiment : public engine::Layer {
 public:
  // The four drawer buttons.
  enum ButtonId { kBalloonButton, kOilButton, kPumpButton, kNeedleButton, kButtonCount };
  // Everything else the scene puts on the table.
  enum PieceId {
    kBalloonInHand,
    kPump,
    kPumpHose,
    kOilInHand,
    kNeedle,
    kBalloon,
    kPiercedBalloon,
    kPop,
    kOilBowlTop,
    kOilBowl,
    kOilBowlShadow,
    kPieceCount
  };
  // What the finger carries.
  enum DragMode {
    kNoDrag,
    kBalloonDrag,
    kPumpDrag,
    kOilDrag,
    kNeedleFromButton,
    kNeedleFromOil,
    kNeedlePush,
    kPiercedBalloonDrag
  };

  ENGINE_CREATE_FUNC(Phase7_Nonpoppingballoonexperiment)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  void setTouches();
  void nextTool();
  void sound_Play();
  void balloon_Blow();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  engine::Sprite* button(int k) const { return buttons[k]; }
  engine::Sprite* piece(int k) const { return pieces[k]; }
  int getStepCounter() const { return stepCounter; }
  int getDragMode() const { return dragMode; }
  int getBlowCount() const { return blowCount; }
  bool isReady() const { return ready; }

 private:
  void createSprites();
  bool grab(engine::Vec2 touch);
  void moveBalloon();
  void movePump();
  void moveOil();
  void moveNeedleFromButton();
  void moveNeedleFromOil();
  void pushNeedle();
  void movePiercedBalloon();
  void pumpStroke();
  bool meetsRing(engine::Sprite* tool) const;
  void offer(int k);
  void sendBack(engine::Sprite* tool, int k);

  PlayArea* playArea = nullptr;
  engine::Sprite* buttons[kButtonCount] = {};
  engine::Sprite* pieces[kPieceCount] = {};
  engine::Vec2 buttonPositions[kButtonCount];
  int dragMode = kNoDrag;
  int stepCounter = 0;
  int blowCount = 3;
  bool ready = false;
  int narrationSelector = 1;
  unsigned narrationEffectId = 0;
  float dragStartY = 0;
  engine::Vec2 lastTouch;
};
