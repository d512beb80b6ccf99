// Pictures of the shell's screens for a person to look at. Disabled in the
// normal run; write them with
//   test_shell --gtest_also_run_disabled_tests --gtest_filter='*Shots*'
// into build/<preset>/shots/shell/.
#include <filesystem>

#include "ShellFixture.h"
#include "engine/platform.h"
#include "engine/sprite.h"
#include "shell/ConclusionPopup.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanal.h"

class ShellShots : public ShellFixture {
 protected:
  // The picture takes the director's current frame size, so the same helper serves the default and
  // the wide screen. A failed ASSERT returns from this function only, and the test goes on to its
  // next picture.
  void shot(const std::string& name) {
    const auto dir = std::filesystem::path(FIZZ_BIN_DIR) / ".." / "shots" / "shell";
    std::filesystem::create_directories(dir);
    engine::PlatformConfig config;
    const auto win = engine::Director::getInstance()->getFrameSize();
    config.width = static_cast<int>(win.width);
    config.height = static_cast<int>(win.height);
    config.headless = true;
    auto platform = engine::Platform::create(config);
    ASSERT_TRUE(platform->screenshot((dir / (name + ".png")).string())) << name;
  }
  // Each tool starts at the closed place and travels to the open one along with its drawer. The
  // calls only start the slides, so the caller has to advance time before taking a picture.
  void openAllDrawers() {
    for (unsigned slot = 0; slot < 10; ++slot) {
      engine::Sprite* tool = engine::Sprite::create("Indication2.png");
      tool->setScale(0.4f * LAYOUT_SCALE);
      playArea_->addChild(tool, 200);
      const engine::Vec2 open = playArea_->openPosition(slot);
      playArea_->setTool(tool, playArea_->closedPosition(slot), open, slot);
    }
  }
};

// The pictures build on each other: drawers opened for the second one stay open behind the hints
// and the conclusion.
TEST_F(ShellShots, DISABLED_PlayAreaAndPopups) {
  startPlayArea();
  advance(1);
  shot("play_area_closed");
  openAllDrawers();
  advance(1);
  shot("play_area_open");
  playArea_->hintAnimation->RoundHint({600 * POSX, 400 * POSY}, 0);
  playArea_->hintAnimation->OneWayHintAnimation(0, 300 * POSX, 300 * POSY, 550 * POSX, 380 * POSY,
                                                -1, 1);
  advance(1.5f);
  shot("hints");

  RunningView = 1;
  isOpenConlusion = true;
  playArea_->particleSetup->ResetParticle(true, {}, 0);
  // Soon after the text arrives at 1 s, to catch the panel on its way up.
  advance(1.6f);
  shot("conclusion_sliding");
  advance(3);
  shot("conclusion_1");

  // The instruction is a scene of its own, so the fixture is set up again and the used table is
  // not kept.
  TearDown();
  SetUp();
  RunningView = 12;
  engine::Director::getInstance()->runWithScene(ConclusionPopup::scene());
  advance(4);
  shot("instruction_12");
}

TEST_F(ShellShots, DISABLED_WideScreenSettingsRow) {
  // Comes before startPlayArea, because the table is laid out for the screen size it finds when it
  // is built.
  useWideScreen();
  startPlayArea();
  host_->setPositionX(static_cast<float>(I5_Width));  // as wide-screen scenes place themselves
  advance(0.5f);
  shot("wide_settings_folded");
  playArea_->settingPanal->Setting();
  // The flip has landed after 0.85 s, so the row is at rest by now.
  advance(1.2f);
  shot("wide_settings_open");
  openAllDrawers();
  advance(1);
  shot("wide_drawers_open");
}
