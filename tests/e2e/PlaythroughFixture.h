// A test of one experiment's playthrough script, run by the built program
// once for each window size: the trace of that run, and the questions the
// tests ask of it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"

namespace e2e {

// The ordinary window and two wide ones.
inline auto playthroughWindows() {
  return ::testing::Values("1024x768", "1136x640", "2208x1242");
}
inline std::string windowName(const ::testing::TestParamInfo<const char*>& info) {
  return info.param;
}

class PlaythroughTest : public ::testing::TestWithParam<const char*> {
 protected:
  // `script`: the name of tests/e2e/SCRIPT.script.
  explicit PlaythroughTest(std::string script) : script_(std::move(script)) {}

  // The program plays the script once for each window size; every test of
  // that size reads the same trace.
  void SetUp() override {
    const Played& run = playthrough(script_, GetParam());
    ok_ = run.ok;
    trace_ = run.trace;
    dir_ = run.dir;
  }

  // Times of every event of kind `ev` with `key` = `value`, in order.
  std::vector<double> timesOf(const std::string& ev, const std::string& key,
                              const std::string& value) const {
    std::vector<double> out;
    for (const Line& l : trace_)
      if (l.ev == ev && l.str(key) == value) out.push_back(l.t);
    return out;
  }
  // The first of them at or after `from`; -1 if none.
  double timeOf(const std::string& ev, const std::string& key, const std::string& value,
                double from = 0) const {
    for (const Line& l : trace_)
      if (l.t >= from && l.ev == ev && l.str(key) == value) return l.t;
    return -1;
  }
  std::vector<double> sfxTimes(const std::string& file) const {
    return timesOf("sfx", "file", file);
  }
  // The first playing of `file` at or after `from`; -1 if none.
  double sfx(const std::string& file, double from = 0) const {
    return timeOf("sfx", "file", file, from);
  }
  // The first "put.mp3" at or after `from`.
  double putAfter(double from) const { return sfx("put.mp3", from); }

  // Times of the script's touches of `kind` at (x, y) on the layout canvas.
  std::vector<double> inputs(const std::string& kind, int x, int y) const {
    const std::regex at("\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "\\}");
    std::vector<double> out;
    for (const Line& l : trace_)
      if (l.ev == "input" && l.str("kind") == kind && std::regex_search(l.json, at))
        out.push_back(l.t);
    return out;
  }
  double input(const std::string& kind, int x, int y) const {
    const auto all = inputs(kind, x, y);
    return all.empty() ? -1 : all.front();
  }

  // The files of `own` heard, in order.
  std::vector<std::string> heard(const std::set<std::string>& own) const {
    std::vector<std::string> out;
    for (const Line& l : trace_)
      if (l.ev == "sfx" && own.count(l.str("file"))) out.push_back(l.str("file"));
    return out;
  }

  // The road from launch through `experiment` and back to the level screen.
  void expectTheScreensInOrder(const std::string& experiment) const {
    std::vector<std::string> scenes;
    for (const Line& l : trace_)
      if (l.ev == "scene") scenes.push_back(l.str("name"));
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HelloWorld", "LevelScreen1",
                                                "equipmentscreeen", "ConclusionPopup", experiment,
                                                "LevelScreen1"}));
  }
  // Every screenshot the script asks for was written.
  void expectEveryShotWritten() const {
    std::ifstream script(dir_ / (script_ + ".script"));
    for (std::string l; std::getline(script, l);)
      if (l.starts_with("shot ")) {
        EXPECT_TRUE(fs::exists(dir_ / l.substr(5))) << l;
      }
  }
  // How many pictures (of more than a kilobyte) the run wrote.
  int shotsWritten() const {
    int shots = 0;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().extension() == ".png" && fs::file_size(e.path()) > 1000) ++shots;
    return shots;
  }

  // From the final `burst` on, none of the scene's sounds `scene` and none
  // of its small bursts.
  void expectNothingOfTheSceneFrom(double burst, const std::set<std::string>& scene) const {
    for (const Line& l : trace_) {
      if (l.t < burst) continue;
      EXPECT_FALSE(l.ev == "sfx" && scene.count(l.str("file")))
          << l.str("file") << " at " << l.t << " after the burst at " << burst;
      EXPECT_FALSE(l.ev == "particle" && l.str("file") == "BlueGray_Explosion_Particle.plist")
          << "small burst at " << l.t;
    }
  }

  std::string script_;
  fs::path dir_;
  bool ok_ = false;
  std::vector<Line> trace_;
};

}  // namespace e2e
