// Experiment 6: salt and vinegar clean a tarnished copper dish. The child
// puts the dirty dish on the table, spoons salt onto it twice, pours vinegar
// over it, rubs the mixture in with a sponge, pours water, rubs again and
// wipes the dish twice with paper napkins until the clean copper shows.
#pragma once

#include <cstdint>

#include "engine/layer.h"
#include "engine/sprite.h"

class PlayArea;

class Phase6_HowtoCleanaCopperPan : public engine::Layer {
 public:
  // Every sprite of the scene, in the order it is created.
  enum Part {
    kDishButton,
    kSaltBowl,
    kWaterButton,
    kVinegarButton,
    kSpongeButton,
    kPaperBoxButton,
    kHandWithDish,
    kVinegarBottle,
    kMovingSponge,
    kHandWithWater,
    kPaper,
    kCleanDish,
    kSaltedDish,
    kDirtyDish,
    kVinegarLayer,
    kMixLayerA,
    kWaterLayer,
    kMixLayerB,
    kWetMixLayer,
    kSpoon,
    kSpoonSalt1,
    kSpoonSalt2,
    kVinegarStream,
    kWaterStream,
    kFingerMarker,
    kPartCount
  };
  // What the finger carries.
  enum DragMode {
    kNone,
    kDish,
    kFirstSpoonful,
    kSecondSpoonful,
    kVinegar,
    kFirstSponge,
    kWater,
    kSecondSponge,
    kNapkin
  };

  ENGINE_CREATE_FUNC(Phase6_HowtoCleanaCopperPan)
  static engine::Scene* scene();
  bool init() override;

  void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
  void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

  void setTouches();
  void nextTool();
  void sound_Playing();
  void sponge_sound();
  void setdust();
  void setWater_mix();
  void remove_Dust();
  void phaseDone();

  // Read by tests.
  PlayArea* getPlayArea() const { return playArea; }
  engine::Sprite* sprite(Part p) const { return sprites[p]; }
  engine::Sprite* getDirt() const { return dirt; }
  int getStepCounter() const { return stepCounter; }
  int getDragMode() const { return dragMode; }
  int getWipePasses() const { return wipePasses; }
  bool isRubSoundReady() const { return rubSoundReady; }

 private:
  void createSprites();
  void offerTool(Part button, int point, engine::Vec2 slideFrom, unsigned slot);
  void pulse(Part p);
  void showAndPulseLater(Part button, bool offerAgain);
  void pickUp(DragMode mode, engine::Vec2 ring, float ringDelay);
  bool dropTestHolds() const;
  void placeCarriedTool();
  void placeDish();
  void placeSpoonful(bool first);
  void placeVinegar();
  void pourVinegar();
  void placeWater();
  void rub();
  void spongeDone();
  void wipe();
  void returnCarriedTool();
  void speak(const char* file);
  void burst(engine::Vec2 canvasPoint, float delay);
  void fade(Part p, int by);

  PlayArea* playArea = nullptr;
  engine::Sprite* sprites[kPartCount] = {};
  engine::Sprite* dirt = nullptr;
  engine::Vec2 points[10];
  engine::Vec2 touchPoint;
  int dragMode = kNone;
  int stepCounter = 1;
  int narrationSelector = 1;
  unsigned narrationEffectId = 0;
  bool rubSoundReady = false;
  unsigned rubSoundId = 0;
  int wipePasses = 0;
};
