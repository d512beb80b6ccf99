// Helpers for the front-end screens on top of the shared game fixture:
// start a screen, reach its layer, and read host requests from the trace.
#pragma once

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/director.h"
#include "engine/layer.h"

class FrontendFixture : public GameFixture {
 protected:
  // Runs a scene and lets its first frame pass.
  void start(engine::Scene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
    frame();
  }

  // The main layer of the running scene, if it is a T.
  template <class T>
  T* screen() const {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
  }

  // Host methods requested, in order.
  std::vector<std::string> hostMethods() const {
    std::vector<std::string> out;
    for (const auto& e : eventsOf("host")) out.push_back(e.str("method"));
    return out;
  }
  int count(const std::vector<std::string>& v, const std::string& s) const {
    int n = 0;
    for (const auto& x : v) n += x == s;
    return n;
  }
  double now() const { return engine::Director::getInstance()->getTotalTime(); }

  // The wide-screen profile of a 1136 x 640 window.
  void useWideScreen() {
    setWindow(1136, 640);
    setDesign(480, 320);
    isIphone5 = true;
    I5_Width = 44;
  }
};
