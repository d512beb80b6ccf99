// The extinguisher experiment running on the virtual clock, with the
// child's road at hand: play it up to any step, then look at what the
// scene did.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ExtinguisherRoad.h"
#include "GameFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

class ExtinguisherFixture : public GameFixture {
 protected:
  void start() {
    engine::Scene* s = Phase8_HowtoMakeaFireExtinguisher::scene();
    scene_ = static_cast<Phase8_HowtoMakeaFireExtinguisher*>(s->getChildren().front());
    engine::Director::getInstance()->runWithScene(s);
    frame();
  }
  double now() const { return engine::Director::getInstance()->getTotalTime(); }
  void advanceTo(double t) {
    if (t > now()) advance(static_cast<float>(t - now()));
  }

  // The road's points are where things are on the layout canvas; on the
  // wide screens the layer stands `shift_` canvas units further right.
  void play(const extinguisher::RoadMove& m) {
    extinguisher::playMove(
        m, engine::Director::kFrameStep, [this](float x, float y) { touchDown(x + shift_, y); },
        [this](float x, float y) { touchMove(x + shift_, y); },
        [this](float x, float y) { touchUp(x + shift_, y); }, [this] { frame(); });
  }
  // The wide-screen profile the launch picks for a 1136 x 640 window.
  void useWideScreen() {
    wideScreen();
    shift_ = 44 / POSX;
  }
  // From the start, every move of the road for the steps before `step`;
  // returns with the cue of `step` given (touches on, its tool offered).
  void playTo(int step) {
    start();
    advance(1.7f);
    for (const auto& m : extinguisher::road()) {
      if (m.step >= step) break;
      play(m);
      advance(m.settle);
    }
  }

  size_t count(const std::string& ev, const std::string& key, const std::string& value,
               double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_)
      n += e.t >= from - 1e-6 && e.event.name() == ev && e.has(key, value);
    return n;
  }
  // Time of the first sfx of `file` at or after `from`; -1 if none.
  double sfxAt(const std::string& file, double from = 0) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "sfx" && e.has("file", file)) return e.t;
    return -1;
  }
  // (x, y) of the first particle system of `file` made at or after `from`.
  engine::Vec2 particleAt(const std::string& file, double from) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "particle" && e.has("file", file)) {
        const auto x = e.json.find("\"x\":"), y = e.json.find("\"y\":");
        return {std::stof(e.json.substr(x + 4)), std::stof(e.json.substr(y + 4))};
      }
    return {-1, -1};
  }
  double particleTime(const std::string& file, double from) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "particle" && e.has("file", file)) return e.t;
    return -1;
  }
  // The settings row sits on screen unless a drag or an animation has put it away.
  bool settingsShown() const {
    return scene_->getPlayArea()->settingPanal->getMenuMenu()->getPositionY() < 5000;
  }
  // The texture file a sprite shows now.
  static bool shows(engine::Sprite* s, const std::string& file) {
    return s->getTexture() == engine::TextureCache::getInstance()->addImage(file);
  }

  Phase8_HowtoMakeaFireExtinguisher* scene_ = nullptr;
  float shift_ = 0;
};
