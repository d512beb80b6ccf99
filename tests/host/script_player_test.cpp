// Playing scripts into the game, frame by frame.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/layer.h"
#include "engine/user_default.h"

namespace {

// Remembers every touch it gets with the frame it came in.
class TouchRecorder : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(TouchRecorder);
  bool init() override {
    if (!Layer::init()) return false;
    // Both kinds of input are switched on, because the tests count touches and back key presses
    // alike.
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
  }
  // The kind is d for down, m for moved and u for up.
  struct Seen {
    char kind;
    engine::Vec2 at;
    unsigned long long frame;
  };
  void ccTouchesBegan(engine::TouchSet* t, engine::Event*) override { note('d', t); }
  void ccTouchesMoved(engine::TouchSet* t, engine::Event*) override { note('m', t); }
  void ccTouchesEnded(engine::TouchSet* t, engine::Event*) override { note('u', t); }
  void keyBackClicked() override { ++backs; }
  std::vector<Seen> seen;
  int backs = 0;

 private:
  void note(char kind, engine::TouchSet* t) {
    // Place and frame number are copied during the callback, so later frames can't change what was
    // seen. One touch per set is enough here, as a script drives a single pointer.
    seen.push_back(
        {kind, t->anyObject()->getLocation(), engine::Director::getInstance()->getFrameCount()});
  }
};

// Adds one letter per call, so the string shows the order of the calls as well as their number.
class RecordingApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { calls += "B"; }
  void applicationWillEnterForeground() override { calls += "F"; }
  std::string calls;
};

class ScriptPlayerTest : public GameFixture {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before the window is resized and the scene is started.
    GameFixture::SetUp();
    // A window twice the canvas: points must land where the script says.
    setWindow(2048, 1536);
    recorder_ = TouchRecorder::create();
    auto* scene = engine::Scene::create();
    scene->addChild(recorder_);
    engine::Director::getInstance()->runWithScene(scene);
    // One frame is run so that the scene is in place before the first script command arrives.
    frame();
  }
  // Plays the script the way the program does; returns the final state.
  ScriptPlayer::State play(const std::string& source, int maxFrames = 10000) {
    ScriptParseResult parsed = parseScript(source);
    EXPECT_EQ(parsed.error, "");
    // Stands in for taking a screenshot: it notes the path and reports failure for any path
    // containing "unwritable", so no file is written.
    ScriptPlayer player(parsed.commands, tmpDir_.string(), &app_, [this](const std::string& path) {
      shots_.push_back(path);
      return path.find("unwritable") == std::string::npos;
    });
    // beforeFrame goes ahead of each frame, and a state other than Running ends the loop without
    // running another one. The frame limit keeps a script that never ends from hanging the test.
    for (int i = 0; i < maxFrames; ++i) {
      const auto s = player.beforeFrame();
      if (s != ScriptPlayer::State::Running) {
        // The player is local to this function, so its message is copied out for the test to read.
        error_ = player.error();
        return s;
      }
      frame();
    }
    return player.state();
  }
  TouchRecorder* recorder_ = nullptr;
  RecordingApp app_;
  std::vector<std::string> shots_;
  std::string error_;
};

TEST_F(ScriptPlayerTest, WaitLetsExactlyThatMuchGameTimePass) {
  const double start = engine::Director::getInstance()->getTotalTime();
  EXPECT_EQ(play("wait 2\n"), ScriptPlayer::State::Finished);
  EXPECT_NEAR(engine::Director::getInstance()->getTotalTime() - start, 2.0, 1e-4);
  EXPECT_EQ(play("wait 0.5\nwait 0.25\n"), ScriptPlayer::State::Finished);
  // Measured from the same start as before, so the two plays add up: 2 + 0.5 + 0.25 = 2.75.
  EXPECT_NEAR(engine::Director::getInstance()->getTotalTime() - start, 2.75, 1e-4);
}

TEST_F(ScriptPlayerTest, TapGoesDownAndUpOneFrameLaterAtTheCanvasPoint) {
  play("tap 512 204\n");
  ASSERT_EQ(recorder_->seen.size(), 2u);
  EXPECT_EQ(recorder_->seen[0].kind, 'd');
  EXPECT_EQ(recorder_->seen[1].kind, 'u');
  // The release has to come in a later frame than the press, so that the game gets to run one
  // frame with the finger down.
  EXPECT_EQ(recorder_->seen[1].frame, recorder_->seen[0].frame + 1);
  EXPECT_NEAR(recorder_->seen[0].at.x, 512, 1e-3);
  EXPECT_NEAR(recorder_->seen[0].at.y, 204, 1e-3);
  const auto inputs = eventsOf("input");
  ASSERT_EQ(inputs.size(), 2u);
  // Cutting at "ev" leaves out the time, which depends on the frames already run.
  EXPECT_EQ(inputs[0].json.substr(inputs[0].json.find("\"ev\"")),
            "\"ev\":\"input\",\"kind\":\"down\",\"x\":512,\"y\":204}");
}

TEST_F(ScriptPlayerTest, DragMovesEveryFrameAlongTheLineAndEndsAtTheSecondPoint) {
  play("drag 100 100 400 700 0.5\n");
  const auto& seen = recorder_->seen;
  // Half a second at sixty frames a second gives the thirty moves.
  ASSERT_EQ(seen.size(), 32u);  // down, 30 moves, up
  EXPECT_EQ(seen.front().kind, 'd');
  EXPECT_EQ(seen.back().kind, 'u');
  // The bounds skip the down at the front and the up at the back. Move 15 has k = 0.5 and lies at
  // (250, 400); move 30 has k = 1 and is already at the end point.
  for (size_t i = 1; i + 1 < seen.size(); ++i) {
    EXPECT_EQ(seen[i].kind, 'm');
    EXPECT_EQ(seen[i].frame, seen[i - 1].frame + 1);
    const double k = static_cast<double>(i) / 30;
    EXPECT_NEAR(seen[i].at.x, 100 + 300 * k, 1e-2);
    EXPECT_NEAR(seen[i].at.y, 100 + 600 * k, 1e-2);
  }
  EXPECT_NEAR(seen.back().at.x, 400, 1e-3);
  EXPECT_NEAR(seen.back().at.y, 700, 1e-3);
}

TEST_F(ScriptPlayerTest, SingleEventsBackAndAppStateRunWithoutWaitingForAFrame) {
  const auto frames = engine::Director::getInstance()->getFrameCount();
  play("down 10 20\nmove 30 40\nup 50 60\nback\nbackground\nforeground\n");
  // An unchanged count means that a single call of beforeFrame carried out all six commands.
  EXPECT_EQ(engine::Director::getInstance()->getFrameCount(), frames);
  ASSERT_EQ(recorder_->seen.size(), 3u);
  EXPECT_NEAR(recorder_->seen[2].at.x, 50, 1e-3);
  EXPECT_EQ(recorder_->backs, 1);
  // B for background comes before F for foreground, in script order.
  EXPECT_EQ(app_.calls, "BF");
  std::vector<std::string> kinds;
  for (const auto& e : eventsOf("input")) kinds.push_back(e.str("kind"));
  EXPECT_EQ(kinds,
            (std::vector<std::string>{"down", "move", "up", "back", "background", "foreground"}));
}

TEST_F(ScriptPlayerTest, HostCallbacksReachTheGame) {
  play("host isAdColonyAdAvailable\nhost ScaleMyView 88\n");
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable"));
  EXPECT_FLOAT_EQ(ScalePixels, 88.0f);
  // Two callbacks were played, but just one message box may appear.
  EXPECT_EQ(eventsOf("msgbox").size(), 1u);
}

TEST_F(ScriptPlayerTest, ShotsAreRelativeToTheScriptFolderAndAFailedShotStopsThePlay) {
  EXPECT_EQ(play("shot a.png\nshot /tmp/b.png\n"), ScriptPlayer::State::Finished);
  // A relative path is joined to the script folder, and an absolute one is kept as it is. This is
  // checked before the next play, because shots_ keeps growing.
  EXPECT_EQ(shots_, (std::vector<std::string>{(tmpDir_ / "a.png").string(), "/tmp/b.png"}));
  EXPECT_EQ(play("wait 0.1\nshot unwritable/c.png\ntap 1 1\n"), ScriptPlayer::State::Failed);
  EXPECT_NE(error_.find("line 2"), std::string::npos);
  EXPECT_TRUE(recorder_->seen.empty());
}

TEST_F(ScriptPlayerTest, QuitAndWaitForeverStopTheScript) {
  EXPECT_EQ(play("quit\ntap 1 1\n"), ScriptPlayer::State::Quit);
  EXPECT_TRUE(recorder_->seen.empty());
  // The state comes back at once, so the caller can tell an endless wait from one that is still
  // running.
  EXPECT_EQ(play("wait forever\n"), ScriptPlayer::State::WaitingForever);
}

}  // namespace
