// Experiment 9: a golf ball that sinks in fresh water floats in salt water.
// The child sets an empty glass on the table, brings a water jug and taps it
// to pour the glass full, lowers a small dish into the water, drops a golf
// ball in (it sinks onto the dish), sets down a bowl of salt and twice
// brings a spoonful to the glass, which is poured and stirred in. After the
// second spoonful the ball rises and floats, and the final burst follows.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;
class HintAnimation;
class ParticleSetup;

class phase9_how_to_make_dead_sea : public engine::Layer {
 public:
  // The five side panels, in the order they are handed out.
  enum PanelId { kGlassPanel, kJugPanel, kDishPanel, kBallPanel, kSaltPanel, kPanelCount };
  // What the scene puts on the table itself.
  enum PieceId {
    kGlassBack,
    kGlassFront,
    kWaterJug,
    kWaterStream,
    kWaterInGlass,
    kBowlShadow,
    kBowlBack,
    kBowlFront,
    kSaltBack,
    kSpoon,
    kSaltTop,
    kSaltStream1,
    kSaltStream2,
    kSaltStream3,
    kDissolvedSalt1,
    kDissolvedSalt2,
    kDissolvedSalt3,
    kDissolvedSalt5,
    kPieceCount
  };
  // What the finger carries; -1 after a drop or a release.
  enum DragMode {
    kNoDrag = 0,
    kGlassDrag = 1,
    kJugDrag = 2,
    kDishDrag = 3,
    kBallDrag = 4,
    kSaltDrag = 5,
    kSpoonDrag = 6,
    kDragDone = -1
  };

  ENGINE_CREATE_FUNC(phase9_how_to_make_dead_sea)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  // Cues, called by the scheduler and by action call-backs.
  void first();
  void tooldish();
  void toolball();
  void toolbowl();
  void waterjuganimation();
  void waterflowanimation();
  void wateringlassanimation();
  void jugexiteffect();
  void saltanim1();
  void saltanim2();
  void saltanim3();
  void saltanim4();
  void again();
  void soundplay();
  void leveldone();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  HintAnimation* getOwnHints() const { return ownHints; }
  ParticleSetup* getOwnBursts() const { return ownBursts; }
  engine::Sprite* panel(int k) const { return panels[k]; }
  engine::Sprite* shadow(int k) const { return shadows[k]; }
  engine::Sprite* piece(int k) const { return pieces[k]; }
  engine::Sprite* saltTag() const { return saltTag_; }
  engine::Sprite* saltOnSpoon() const { return saltOnSpoon_; }
  engine::Vec2 panelPoint(int k) const { return panelPoints[k]; }
  int getDragMode() const { return dragMode; }
  int getPlaced() const { return placed; }
  int getSpoonfulNumber() const { return spoonfulNumber; }
  int getStirCount() const { return stirCount; }
  bool isJugReady() const { return jugReady != 0; }
  bool isHintShown() const { return hintShown != 0; }

 private:
  void createPanels();
  void createPieces();
  void activate(int k, float pulse);
  bool grab(engine::Vec2 touch);
  void drag(engine::Vec2 touch);
  void release();
  bool meetsRing(engine::Sprite* s) const;
  void dropped(int mode);
  void finishDrop(bool showSettings);
  void play(const char* file);

  PlayArea* playArea = nullptr;
  HintAnimation* ownHints = nullptr;
  ParticleSetup* ownBursts = nullptr;
  engine::Sprite* panels[kPanelCount] = {};
  engine::Sprite* shadows[kPanelCount] = {};
  engine::Sprite* pieces[kPieceCount] = {};
  engine::Sprite* saltTag_ = nullptr;
  engine::Sprite* saltOnSpoon_ = nullptr;
  engine::Vec2 panelPoints[kPanelCount];
  engine::Vec2 touchPoint;
  int dragMode = kNoDrag;
  int hintShown = 0;
  int jugReady = 0;
  int placed = 0;
  int spoonfulNumber = 0;
  int stirCount = 0;
  int narrationSelector = 2;
  unsigned narrationEffectId = 0;
  float xOffset = 0;
};
