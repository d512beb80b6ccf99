// Experiment 8: the child sets four candles in a row, lights them with a
// gas lighter, spoons baking soda into a jar twice and pours vinegar on it.
// The mixture foams and fills the jar with carbon dioxide; tipped over each
// candle in turn, right to left, the jar puts every flame out.
#pragma once

#include "engine/layer.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase8_HowtoMakeaFireExtinguisher : public engine::Layer {
 public:
  static constexpr int kCandleCount = 4;
  static constexpr int kPanelCount = 8;
  // Side panels, by their point P0..P7.
  enum Panel {
    kCandlePanel0,
    kLighterPanel = 4,
    kJarPanel,
    kBakingSodaPanel,
    kVinegarPanel,
  };
  // What the finger carries.
  enum DragMode {
    kNoDrag = -1,
    kCandle0 = 0,         // 0..3: candle i to its place in the row
    kLighterToTable = 4,  // the lighter onto the table
    kLighterToCandle2,    // 5, 6, 7: the burning lighter to candle 2, 1, 0
    kJar = 8,             // the empty jar onto the table
    kFirstSpoonful,       // the spoon filled at the box, to the jar
    kSecondSpoonful,      // the spoon from the jar to the box and back
    kVinegar,             // the vinegar bottle to the jar
    kJugToCandle3,        // 12..15: the jar of gas over candle 3, 2, 1, 0
  };

  ENGINE_CREATE_FUNC(Phase8_HowtoMakeaFireExtinguisher)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  void setTouche();
  void nextTool();
  void sounPlay();
  void anim1();
  void anim2();
  void anim3();
  void anim4();
  void SetNextpanel();
  void phaseDone();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  int getStepCounter() const { return stepCounter; }
  int getDragMode() const { return dragMode; }
  int getLightingIndex() const { return lightingIndex; }
  engine::Sprite* panel(int i) const { return panels[i]; }
  engine::Sprite* tableCandle(int i) const { return tableCandles[i]; }
  engine::Sprite* flame(int i) const { return flames[i]; }
  engine::Sprite* smoke(int i) const { return smokes[i]; }
  engine::Sprite* getMovingCandle() const { return movingCandle; }
  engine::Sprite* getLighter() const { return lighter; }
  engine::Sprite* getLighterFlame() const { return lighterFlame; }
  engine::Sprite* getCarriedJar() const { return carriedJar; }
  engine::Sprite* getJarFront() const { return jarFront; }
  engine::Sprite* getSpoon() const { return spoon; }
  engine::Sprite* spoonful(int i) const { return spoonfuls[i]; }
  engine::Sprite* getPouringBottle() const { return pouringBottle; }
  engine::Sprite* getFoam() const { return foam; }
  engine::Sprite* getGasJug() const { return gasJug; }
  engine::ProgressTimer* getVinegarFill() const { return vinegarFill; }

 private:
  void createPanels();
  void createTableSprites();
  engine::Sprite* addSprite(const char* image, engine::Vec2 at, int z);
  void say(int selector, float delay);
  void flicker(int candle);
  void putSoundAfter(float delay);

  bool pickUpFromStepFour();
  void pickCandle(int i);
  void dragCandle(engine::Vec2 raw);
  void dragLighter(engine::Vec2 raw);
  void dragSpoon(engine::Vec2 raw);
  void dragJug(engine::Vec2 raw);
  void returnTool();

  void placeCandle(int i);
  void placeLighterOnTable();
  void lightCandleThree();
  void lightCandleByDrag(int mode);
  void placeJar();
  void tipSpoon(engine::Sprite* spoonfulSprite, int which);
  void placeFirstSpoonful();
  void fillSpoonAtBox();
  void placeSecondSpoonful();
  void pourVinegar();
  void settleFoam();
  void putOutCandle(int mode);

  PlayArea* playArea = nullptr;
  engine::Vec2 points[kPanelCount];  // P0..P7, screen units
  engine::Sprite* panels[kPanelCount] = {};
  engine::Sprite* movingCandle = nullptr;
  engine::Sprite* tableCandles[kCandleCount] = {};
  engine::Sprite* flames[kCandleCount] = {};
  engine::Sprite* smokes[kCandleCount] = {};
  engine::Sprite* lighter = nullptr;
  engine::Sprite* lighterFlame = nullptr;
  engine::Sprite* jarGlow = nullptr;
  engine::Sprite* jarBack = nullptr;
  engine::Sprite* spoonfuls[2] = {};
  engine::Sprite* jarFront = nullptr;
  engine::Sprite* gasJug = nullptr;
  engine::Sprite* spoon = nullptr;
  engine::Sprite* pouringBottle = nullptr;
  engine::Sprite* vinegarSurface = nullptr;
  engine::Sprite* vinegarStream = nullptr;
  engine::Sprite* carriedJar = nullptr;
  engine::ProgressTimer* vinegarFill = nullptr;
  engine::Sprite* foam = nullptr;

  engine::Vec2 touchPoint;
  int dragMode = kNoDrag;
  int stepCounter = 0;
  int lightingIndex = 0;
  unsigned candleSlot = 1;
  int narrationSelector = 1;
  unsigned narrationEffectId = 0;
};
