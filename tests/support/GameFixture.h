// A game test fixture: a fresh director with the chosen window and design
// size, the headless audio backend, a settings store in a temporary file,
// the built data files, and every trace event captured in order with its
// game time. Advance the virtual clock with `advance(seconds)`.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "engine/trace.h"
#include "engine/user_default.h"
#include "frame/GameGlobals.h"

struct TracedEvent {
  double t;
  engine::TraceEvent event;
  std::string json;
  // The value of a string field, or "" when absent.
  std::string str(const std::string& key) const {
    for (const auto& [k, v] : event.fields())
      if (k == key && std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
    return "";
  }
  bool has(const std::string& key, const std::string& value) const { return str(key) == value; }
};

class GameFixture : public ::testing::Test {
 protected:
  // Window size in pixels; the design size follows the game's own rules
  // once the launch runs, or is set directly with setDesign().
  void SetUp() override {
    namespace fs = std::filesystem;
    auto* d = engine::Director::getInstance();
    d->reset();
    resetGameGlobals();
    engine::seedRandom(1234);
    tmpDir_ = scratchFolder("fizz_test_");
    fs::remove_all(tmpDir_);
    fs::create_directories(tmpDir_);
    engine::UserDefault::resetInstance();
    engine::UserDefault::setFilePath((tmpDir_ / "settings.xml").string());
    engine::FileUtils::getInstance()->setAssetsRoot(FIZZ_ASSETS_DIR);
    engine::AudioEngine::getInstance()->reset();
    engine::AudioEngine::getInstance()->setBackend(engine::makeHeadlessAudioBackend());
    events_.clear();
    engine::setTraceSink([this](const engine::TraceEvent& e) {
      const double t = engine::Director::getInstance()->getTotalTime();
      events_.push_back({t, e, e.toJson(t)});
    });
    setWindow(1024, 768);
    setDesign(1024, 768);
  }

  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::AudioEngine::getInstance()->reset();
    engine::setTraceSink(nullptr);
    engine::UserDefault::resetInstance();
    std::error_code ec;
    std::filesystem::remove_all(tmpDir_, ec);
  }

  void setWindow(float w, float h) { engine::Director::getInstance()->setFrameSize(w, h); }
  // The wide-screen profile as the launch sets it for a 1136 x 640 window:
  // a 480 x 320 design with the layout 44 units in from the left.
  void wideScreen() {
    setWindow(1136, 640);
    setDesign(480, 320);
    isIphone5 = true;
    I5_Width = 44;
  }
  // Sets the design size and the globals the layout canvas reads.
  void setDesign(float w, float h) {
    My_ScreenSize = {w, h};
    engine::Director::getInstance()->setDesignResolutionSize(w, h,
                                                             engine::ResolutionPolicy::EXACT_FIT);
  }
  void advance(float seconds) { engine::Director::getInstance()->advance(seconds); }
  void frame() { engine::Director::getInstance()->mainLoop(engine::Director::kFrameStep); }

  // Touches given on the 1024 x 768 layout canvas (origin bottom-left),
  // turned into window pixels as the desktop host does.
  engine::Vec2 toView(float x, float y) const {
    auto s = engine::Director::getInstance()->getFrameSize();
    return {x / 1024.0f * s.width, (1 - y / 768.0f) * s.height};
  }
  void touchDown(float x, float y, int id = 0) {
    engine::Director::getInstance()->getTouchDispatcher()->touchesBegan({{id, toView(x, y)}});
  }
  void touchMove(float x, float y, int id = 0) {
    engine::Director::getInstance()->getTouchDispatcher()->touchesMoved({{id, toView(x, y)}});
  }
  void touchUp(float x, float y, int id = 0) {
    engine::Director::getInstance()->getTouchDispatcher()->touchesEnded({{id, toView(x, y)}});
  }
  void tap(float x, float y) {
    touchDown(x, y);
    frame();
    touchUp(x, y);
  }
  // Down, a move every frame along the line for `seconds`, up.
  void drag(float x1, float y1, float x2, float y2, float seconds) {
    touchDown(x1, y1);
    const int n = std::max(1, static_cast<int>(seconds / engine::Director::kFrameStep));
    for (int i = 1; i <= n; ++i) {
      frame();
      const float k = static_cast<float>(i) / n;
      touchMove(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
    }
    touchUp(x2, y2);
  }
  void back() { engine::Director::getInstance()->dispatchBackKey(); }

  // Captured events of one kind, in order.
  std::vector<TracedEvent> eventsOf(const std::string& ev) const {
    std::vector<TracedEvent> out;
    for (const auto& e : events_)
      if (e.event.name() == ev) out.push_back(e);
    return out;
  }
  // Files of the sound effects started, in order.
  std::vector<std::string> sfxFiles() const {
    std::vector<std::string> out;
    for (const auto& e : eventsOf("sfx")) out.push_back(e.str("file"));
    return out;
  }
  std::vector<std::string> sceneNames() const {
    std::vector<std::string> out;
    for (const auto& e : eventsOf("scene")) out.push_back(e.str("name"));
    return out;
  }
  // Time of the first event of kind `ev` whose field `key` equals `value`; -1 if none.
  double timeOf(const std::string& ev, const std::string& key = "",
                const std::string& value = "") const {
    for (const auto& e : events_)
      if (e.event.name() == ev && (key.empty() || e.has(key, value))) return e.t;
    return -1;
  }
  std::string runningSceneName() const {
    return engine::Director::sceneName(engine::Director::getInstance()->getRunningScene());
  }

  std::filesystem::path tmpDir_;
  std::vector<TracedEvent> events_;
};
