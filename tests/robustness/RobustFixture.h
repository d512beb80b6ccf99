// The whole game launched in-process the way the desktop host launches it,
// with helpers to play it like a child would (or like a very impatient one):
// frames on the virtual clock, touches with any finger id, background and
// foreground, and waits that stop as soon as a screen appears.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "GameFixture.h"
#include "engine/director.h"
#include "engine/host_bridge.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "frame/AppDelegate.h"

class RobustFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The host's request log would drown the test output.
    savedLogLevel_ = engine::logLevel();
    engine::setLogLevel(engine::LogLevel::Warn);
    engine::setHostBridge(std::make_shared<DesktopHost>());
  }
  void TearDown() override {
    GameFixture::TearDown();
    engine::setHostBridge(nullptr);
    engine::setLogLevel(savedLogLevel_);
  }

  void launch() { app_.applicationDidFinishLaunching(); }

  // A child's whole road through the magnet experiment from launch: title,
  // warning, level screen, equipment, instruction, every tool from its
  // drawer, the three drops, the conclusion and back to the level screen
  // (or only `afterLastDrop` seconds past the last drop).
  void playMagnetRoad(float afterLastDrop = 55) {
    launch();
    // The title takes touches once it has been spoken.
    advance(5.5f);
    tap(514, 204);
    advance(9.5f);
    tap(512, 400);
    advance(1.5f);
    tap(950, 685);
    advance(14);
    drag(138, 515, 322, 390, 0.8f);
    advance(2);
    drag(138, 320, 505, 390, 0.8f);
    advance(2);
    drag(138, 130, 690, 390, 0.8f);
    advance(2);
    drag(880, 525, 320, 150, 0.8f);
    advance(1);
    drag(880, 330, 505, 150, 0.8f);
    advance(1);
    drag(880, 140, 688, 150, 0.8f);
    advance(3.5f);
    drag(138, 528, 322, 535, 0.6f);
    advance(13.5f);
    drag(138, 334, 502, 535, 0.6f);
    advance(16.5f);
    drag(138, 144, 681, 535, 0.6f);
    advance(afterLastDrop);
  }
  static std::vector<std::string> magnetRoadScenes() {
    return {"SplashScreen",    "HelloWorld",        "LevelScreen1", "equipmentscreeen",
            "ConclusionPopup", "Phase1_LazyMagnet", "LevelScreen1"};
  }

  // Every screen the game may show: the front end, the popup scene and the
  // twelve experiments.
  static bool isKnownScreen(const std::string& name) {
    static const std::set<std::string> known = {
        "SplashScreen",
        "HelloWorld",
        "LevelScreen1",
        "equipmentscreeen",
        "ConclusionPopup",
        "Phase1_LazyMagnet",
        "Phase2_MentosBottle",
        "Phase3_ColorFire",
        "Phase4_TeaPot",
        "Phase5_HowToCurveALightBeam",
        "Phase6_HowtoCleanaCopperPan",
        "Phase7_Nonpoppingballoonexperiment",
        "Phase8_HowtoMakeaFireExtinguisher",
        "phase9_how_to_make_dead_sea",
        "phase10_pringles_can_rockets",
        "phase11_lazy_nut",
        "Phase12_MagneticBreakFast",
    };
    return known.count(name) > 0;
  }

  // Runs frames until `name` runs or `seconds` pass; true when it runs.
  bool waitForScene(const std::string& name, float seconds) {
    const int frames = static_cast<int>(seconds / engine::Director::kFrameStep) + 1;
    for (int i = 0; i < frames; ++i) {
      if (runningSceneName() == name && !engine::Director::getInstance()->isFading()) return true;
      frame();
    }
    return runningSceneName() == name;
  }

  // The scene's main layer (the game's screen class), or null.
  engine::Layer* mainLayer() const {
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    if (!s || s->getChildren().empty()) return nullptr;
    engine::Node* main = s->getChildren().front();
    for (engine::Node* c : s->getChildren())
      if (c->getOrderOfArrival() < main->getOrderOfArrival()) main = c;
    return dynamic_cast<engine::Layer*>(main);
  }

  size_t countSfx(const std::string& file) const {
    size_t n = 0;
    for (const auto& f : sfxFiles()) n += f == file;
    return n;
  }

  AppDelegate app_;
  engine::LogLevel savedLogLevel_ = engine::LogLevel::Info;
};
