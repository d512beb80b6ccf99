// The copper dish experiment on the virtual clock, with the child's
// gestures for every step: where each tool is taken, where it goes, and the
// rubbing and wiping as moves over the dish spaced like a real finger's.
#pragma once

#include <string>

#include "GameFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/Phase6_HowtoCleanaCopperPan.h"
#include "shell/HintAnimation.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using Copper = Phase6_HowtoCleanaCopperPan;

class CopperDishFixture : public GameFixture {
 protected:
  // Where each tool waits in its drawer, on the layout canvas.
  static constexpr engine::Vec2 kDishAt{140, 525}, kBowlAt{130, 350}, kWaterAt{130, 170},
      kVinegarAt{885, 550}, kSpongeAt{885, 325}, kNapkinsAt{885, 140}, kBottleOnTable{660, 390};
  // The finger over the middle of the dish while rubbing and wiping.
  static constexpr engine::Vec2 kRubAt{530, 265}, kWipeAt{500, 200};
  // Moves this far apart let each scheduled cleaning increment run between them.
  static constexpr float kMoveEvery = 0.066f;

  // The road in stages; each stage ends when the next tool has been handed out.
  enum Stage {
    kNotStarted = -1,
    kStart,
    kDishPlaced,
    kFirstSalt,
    kSecondSalt,
    kVinegarOnTable,
    kVinegarPoured,
    kFirstRub,
    kWaterPoured,
    kSecondRub,
    kFirstWipe,
    kSecondWipe
  };

  void TearDown() override {
    GameFixture::TearDown();
    engine::TextureCache::getInstance()->removeAllTextures();
  }
  void start() {
    engine::Scene* s = Copper::scene();
    scene_ = static_cast<Copper*>(s->getChildren().front());
    engine::Director::getInstance()->runWithScene(s);
    frame();
  }
  double now() const { return engine::Director::getInstance()->getTotalTime(); }
  void advanceTo(double t) {
    if (t > now()) advance(static_cast<float>(t - now()));
  }
  size_t count(const std::string& file, double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_)
      n += e.t >= from - 1e-6 && e.event.name() == "sfx" && e.has("file", file);
    return n;
  }
  // Time of the first sfx of `file` at or after `from`; -1 if none.
  double sfxAt(const std::string& file, double from) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "sfx" && e.has("file", file)) return e.t;
    return -1;
  }
  // Position of the first particle system of `file` made at or after `from`.
  engine::Vec2 particleAt(const std::string& file, double from, double* when = nullptr) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "particle" && e.has("file", file)) {
        if (when) *when = e.t;
        return {number(e.json, "x"), number(e.json, "y")};
      }
    if (when) *when = -1;
    return {-1, -1};
  }
  static float number(const std::string& json, const std::string& key) {
    const auto at = json.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::stof(json.substr(at + key.size() + 3));
  }

  engine::Sprite* part(Copper::Part p) const { return scene_->sprite(p); }
  bool settingsShown() const {
    return scene_->getPlayArea()->settingPanal->getMenuMenu()->getPositionY() < 768;
  }
  bool ringShown() const {
    return scene_->getPlayArea()->hintAnimation->getRoundHint()->getPositionX() < 5000;
  }
  bool drawerOpen(unsigned slot) const {
    PlayArea* area = scene_->getPlayArea();
    return area->drawer(slot)->getPosition() != area->closedPosition(slot);
  }

  // ---- the child's gestures. Each returns when the tool was put down (the
  // put sound), or -1.
  double dragTool(engine::Vec2 from, engine::Vec2 to) {
    const double before = now();
    drag(from.x, from.y, to.x, to.y, 0.5f);
    return sfxAt("put.mp3", before);
  }
  double takeDish() { return dragTool(kDishAt, {532, 240}); }
  double spoonful(bool first) { return dragTool(kBowlAt, {first ? 835.0f : 560.0f, 400}); }
  double placeVinegar() { return dragTool(kVinegarAt, {681, 320}); }
  double pourWater() { return dragTool(kWaterAt, {600, 320}); }
  // Takes the sponge (or a napkin) and makes `moves` counted moves over the
  // dish; the finger stays down.
  void rub(int moves) {
    touchDown(kSpongeAt.x, kSpongeAt.y);
    moveOver(kRubAt, moves);
  }
  void wipe(int moves) {
    touchDown(kNapkinsAt.x, kNapkinsAt.y);
    moveOver(kWipeAt, moves);
  }
  void moveOver(engine::Vec2 at, int moves) {
    for (int i = 0; i < moves; ++i) {
      advance(kMoveEvery);
      touchMove(at.x - 2 + 4 * (i % 2), at.y);
    }
  }
  void lift(engine::Vec2 at) { touchUp(at.x, at.y); }

  // Plays one stage of the road and waits until its next tool is handed out.
  void playStage(Stage s) {
    switch (s) {
      case kNotStarted:
        break;
      case kStart:
        advance(2.6f);
        break;
      case kDishPlaced:
        takeDish();
        advance(0.2f);
        break;
      case kFirstSalt:
      case kSecondSalt:
        spoonful(s == kFirstSalt);
        advance(2.1f);  // the next cue comes 1.5 s on; the bowl slides out
        break;
      case kVinegarOnTable:
        placeVinegar();
        advance(0.1f);
        break;
      case kVinegarPoured:
        tap(kBottleOnTable.x, kBottleOnTable.y);
        advance(2.2f);
        break;
      case kFirstRub:
      case kSecondRub:
        rub(75);
        advance(0.1f);
        lift(kRubAt);
        advance(0.2f);
        break;
      case kWaterPoured:
        pourWater();
        advance(2.9f);
        break;
      case kFirstWipe:
      case kSecondWipe:
        wipe(15);
        advance(0.1f);
        lift(kWipeAt);
        advance(s == kFirstWipe ? 1.2f : 0.2f);
        break;
    }
  }
  // Plays from the start through `last`.
  void playThrough(Stage last) {
    for (int s = kStart; s <= last; ++s) playStage(static_cast<Stage>(s));
  }

  Copper* scene_ = nullptr;
};
