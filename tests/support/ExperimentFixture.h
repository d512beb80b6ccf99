// One experiment scene on the virtual clock, started on its own: what it
// played and when, its settings row and hint ring, and the check that
// nothing of it fires once the back key has left it.
#pragma once

#include <set>
#include <string>

#include "GameFixture.h"
#include "engine/director.h"
#include "shell/HintAnimation.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

template <typename Scene>
class ExperimentFixture : public GameFixture {
 protected:
  void start() {
    engine::Scene* s = Scene::scene();
    scene_ = static_cast<Scene*>(s->getChildren().front());
    engine::Director::getInstance()->runWithScene(s);
    frame();
  }
  // A fresh game, for the next case of a table.
  void restart() {
    TearDown();
    SetUp();
  }
  double now() const { return engine::Director::getInstance()->getTotalTime(); }
  void advanceTo(double t) {
    if (t > now()) advance(static_cast<float>(t - now()));
  }

  // How often `file` was played at or after `from`.
  size_t count(const std::string& file, double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_)
      n += e.t >= from && e.event.name() == "sfx" && e.has("file", file);
    return n;
  }
  // When `file` was first played at or after `from`; -1 if never.
  double sfxAt(const std::string& file, double from = 0) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "sfx" && e.has("file", file)) return e.t;
    return -1;
  }
  // A number field of a traced event (whole or not).
  static double num(const TracedEvent& e, const std::string& key) {
    for (const auto& [k, v] : e.event.fields()) {
      if (k != key) continue;
      if (const auto* d = std::get_if<double>(&v)) return *d;
      if (const auto* i = std::get_if<long long>(&v)) return static_cast<double>(*i);
    }
    return -1;
  }

  engine::Sprite* roundHint() const { return scene_->getPlayArea()->hintAnimation->getRoundHint(); }
  bool settingsShown() const {
    return scene_->getPlayArea()->settingPanal->getMenuMenu()->getPositionY() < 768;
  }

  // The back key leaves for the level screen on the next frame, and in the
  // `seconds` after it none of the scene's `sounds`, no burst and no final
  // music come.
  void expectTheBackKeyLeavesQuietly(const std::set<std::string>& sounds, float seconds) {
    back();
    frame();
    ASSERT_EQ(runningSceneName(), "LevelScreen1");
    const double left = now();
    advance(seconds);
    for (const auto& e : events_) {
      if (e.t <= left) continue;
      EXPECT_FALSE(e.event.name() == "sfx" && sounds.count(e.str("file")))
          << e.str("file") << " at " << e.t;
      EXPECT_FALSE(e.event.name() == "particle" &&
                   (e.str("file") == "BlueGray_Explosion_Particle.plist" ||
                    e.str("file") == "FizzbenchFullPrtcl.plist"))
          << e.str("file") << " at " << e.t;
      EXPECT_FALSE(e.event.name() == "music" && e.str("file") == "Beakerfair 2_Screen 1.mp3");
    }
  }

  Scene* scene_ = nullptr;
};
