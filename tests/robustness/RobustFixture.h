// The whole game launched in-process the way the desktop host launches it,
// with helpers to play it like a child would (or like a very impatient one):
// frames on the virtual clock, touches with any finger id, background and
// foreground, and waits that stop as soon as a screen appears.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "DesktopHost.h"
#include "GameFixture.h"
#include "engine/director.h"
#include "engine/host_bridge.h"
#include "engine/layer.h"
#include "frame/AppDelegate.h"

class RobustFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::setHostBridge(std::make_shared<DesktopHost>());
  }
  void TearDown() override {
    GameFixture::TearDown();
    engine::setHostBridge(nullptr);
  }

  void launch() { app_.applicationDidFinishLaunching(); }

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
};
