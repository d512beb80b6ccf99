// Experiment 11, played twice: the child stands a beaker of water on the
// table, sets a ring on its edge on the beaker's mouth and balances a nut on
// top of the ring, then flicks the ring away sideways: the nut drops
// straight into the water. The second time two stacked nuts ride on the
// ring, and both fall in. A tool is offered by raising its opacity to 250;
// the ring that shows where a tool goes is also what it must be dropped on.
#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;
class ParticleSetup;

class phase11_lazy_nut : public engine::Layer {
 public:
  // The drawer tools, in the order a touch tests them.
  enum ToolId { kBeakerTool, kRingTool, kFirstNutTool, kSecondNutTool, kToolCount };
  // What the finger carries: the same item numbers the held field uses.
  enum Held { kNothing = 0, kBeaker = 1, kRing = 2, kFirstNut = 3, kSecondNut = 4, kDropped = -1 };
  // Everything set on the table.
  enum TableId {
    kBeakerShadow,
    kBeakerBack,
    kWater,
    kBeakerFront,
    kRingOnBeaker,
    kFirstNutOnRing,
    kSecondNutOnRing,
    kTableCount
  };

  ENGINE_CREATE_FUNC(phase11_lazy_nut)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  // Cues of the steps.
  void first();
  void toolring();
  void toolnut1();
  void toolnut2();
  void handindication();
  void stopaction();
  void stopaction1();
  void result1();
  void result2();
  void fortwonut();
  void soundplay();
  void leveldone();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  ParticleSetup* getBurstLayer() const { return burstLayer; }
  engine::Sprite* tool(int k) const { return tools[k]; }
  engine::Sprite* inHand(int k) const { return hands[k]; }
  engine::Sprite* tableItem(int k) const { return table[k]; }
  engine::Sprite* getOverlay() const { return overlay; }
  int getHeld() const { return held; }
  bool isSlideReady() const { return slideReady; }
  bool isTwoNutTrial() const { return twoNutTrial; }
  engine::Vec2 toolPlace(int k) const { return places[k]; }

 private:
  void createTools();
  void createHandItems();
  void createTableItems();
  void handInTool(int k);
  void offer(int k, float factor);
  void followTouch(int k);
  void tryDrop(int k);
  void placed(int k);
  void release(int k);
  void flick();
  void dropNut(engine::Sprite* nut, float delay, engine::Vec2 over, engine::Vec2 bottom,
               void (phase11_lazy_nut::*landed)());

  PlayArea* playArea = nullptr;
  ParticleSetup* burstLayer = nullptr;
  engine::Sprite* tools[kToolCount] = {};
  engine::Sprite* hands[kToolCount] = {};
  engine::Sprite* table[kTableCount] = {};
  engine::Sprite* overlay = nullptr;
  engine::Vec2 places[kToolCount];

  int held = kNothing;
  bool hintShown = false;
  bool slideReady = false;
  int narrationSelector = 1;
  bool twoNutTrial = false;
  int toolPlaceShift = 0;
  float slideStartX = 0;
  unsigned lastEffectId = 0;
  engine::Vec2 touchPoint;
};
