// A running experiment-like scene: a host layer holding one PlayArea, as
// every experiment builds it.
#pragma once

#include "GameFixture.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "shell/PlayArea.h"

class ShellFixture : public GameFixture {
 protected:
  // Builds and starts the scene; one frame lets it enter.
  void startPlayArea() {
    engine::Scene* s = engine::Scene::create();
    host_ = engine::Layer::create();
    s->addChild(host_);
    playArea_ = PlayArea::create();
    host_->addChild(playArea_);
    engine::Director::getInstance()->runWithScene(s);
    frame();
  }
  // The wide-screen profile the launch picks for a 1136 x 640 window.
  void useWideScreen() {
    setWindow(1136, 640);
    setDesign(480, 320);
    isIphone5 = true;
    I5_Width = 44;
  }
  double now() const { return engine::Director::getInstance()->getTotalTime(); }
  size_t count(const std::string& ev, const std::string& key = "",
               const std::string& value = "") const {
    size_t n = 0;
    for (const auto& e : events_)
      if (e.event.name() == ev && (key.empty() || e.has(key, value))) ++n;
    return n;
  }

  engine::Layer* host_ = nullptr;
  PlayArea* playArea_ = nullptr;
};
