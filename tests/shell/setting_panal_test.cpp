/*
 * Checks the row of settings, menu and sound buttons that lies over the play area. On the default
 * screen only the menu button shows, while on a wide screen the settings button folds the row in
 * and out, with panel state 1 for folded and 2 for open. Buttons are put away by scaling them to 0
 * or by parking the row at y 10000, so tests look at scale, position and touch switches together.
 * Taps go through the real touch path, and their effects are read from the sound events, the
 * global Music and the running scene.
 */
#include "ShellFixture.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "shell/SettingPanal.h"

namespace {
// Gives an empty string for a null node, for a node that is no sprite and for a sprite without a
// texture, so a wrong kind of image shows up as a failed comparison and not as a crash.
std::string pictureOf(engine::Node* n) {
  auto* s = dynamic_cast<engine::Sprite*>(n);
  return s && s->getTexture() ? s->getTexture()->name() : "";
}
}  // namespace

class SettingPanalTest : public ShellFixture {
 protected:
  SettingPanal* panel() { return playArea_->settingPanal; }
};

TEST_F(SettingPanalTest, DefaultProfileShowsOnlyTheMenuButtonWhichLeavesForTheLevelScreen) {
  // Raised beforehand so that the menu button can be seen to lower it.
  isOpenConlusion = true;
  startPlayArea();
  EXPECT_EQ(panel()->getSettingItem()->getScaleX(), 0);
  EXPECT_EQ(panel()->getSoundItem()->getScaleX(), 0);
  EXPECT_FALSE(panel()->getSoundMenu()->isTouchEnabled());
  EXPECT_FLOAT_EQ(panel()->getMenuItem()->getScaleX(), LAYOUT_SCALE);
  EXPECT_EQ(panel()->getMenuMenu()->getZOrder(), 502);

  tap(150, 700);
  EXPECT_FALSE(isOpenConlusion);
  ASSERT_EQ(sfxFiles(), std::vector<std::string>{"other button.mp3"});
  // Gives the position of the first event with that name, or the size of the record if there is
  // none. A missing sfx_stop_all therefore fails the comparison below, as it would count as later
  // than the click.
  const auto firstOf = [this](const std::string& ev) {
    for (size_t i = 0; i < events_.size(); ++i)
      if (events_[i].event.name() == ev) return i;
    return events_.size();
  };
  EXPECT_LT(firstOf("sfx_stop_all"), firstOf("sfx")) << "effects stop before the click";
  EXPECT_EQ(playArea_->lastTouch(), engine::Vec2()) << "the menu takes the tap";
  frame();
  EXPECT_FALSE(engine::Director::getInstance()->isFading());
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
}

TEST_F(SettingPanalTest, HiddenRowLetsTapsThroughAndShowBringsItBack) {
  startPlayArea();
  panel()->hideSettingPanal();
  // Hiding twice must be the same as hiding once: the second call may neither shift the row
  // further nor lose the place to which showSettingPanal returns it.
  panel()->hideSettingPanal();
  EXPECT_EQ(panel()->getMenuMenu()->getPositionY(), 10000);
  tap(150, 700);
  EXPECT_TRUE(sfxFiles().empty());
  // With the row parked, the spot where the menu button was belongs to the table again.
  EXPECT_EQ(playArea_->lastTouch(), engine::Vec2(150, 700));
  frame();
  EXPECT_NE(runningSceneName(), "LevelScreen1");

  panel()->showSettingPanal();
  for (engine::Menu* m :
       {panel()->getSettingMenu(), panel()->getMenuMenu(), panel()->getSoundMenu()})
    EXPECT_FLOAT_EQ(m->getPositionY(), 700 * POSY);
  EXPECT_FLOAT_EQ(panel()->getSoundMenu()->getPositionX(), 250 * POSX);
}

TEST_F(SettingPanalTest, WideScreenFlipOpensInACascadeAndTouchesComeOnASecondLater) {
  useWideScreen();
  startPlayArea();
  const float shown = 1.2f * LAYOUT_SCALE;
  EXPECT_FLOAT_EQ(panel()->getSettingItem()->getScaleX(), shown);
  // Pulled in 4 units from the window's edge, so the button is whole.
  EXPECT_FLOAT_EQ(panel()->getSettingMenu()->getPositionX(), 50 * POSX - 44 + 4);

  panel()->Setting();
  EXPECT_EQ(panel()->getPanelState(), 2);
  EXPECT_EQ(sfxFiles(), std::vector<std::string>{"other button.mp3"});
  advance(0.15f);  // the settings button is turning; the sound button waits its 0.2 s
  EXPECT_GT(panel()->getSettingItem()->getRotation(), 45);
  EXPECT_EQ(panel()->getSoundItem()->getRotation(), 0);
  advance(0.14f);                                                   // end of the flattening half
  EXPECT_LT(panel()->getSettingItem()->getScaleY(), 0.2f * shown);  // flattened
  advance(0.56f);  // 0.85 s: every button has landed
  for (engine::Node* item :
       {panel()->getSettingItem(), panel()->getMenuItem(), panel()->getSoundItem()}) {
    EXPECT_NEAR(item->getScaleX(), shown, 1e-3);
    EXPECT_EQ(item->getRotation(), 0);
  }
  // 0.85 s have passed and the buttons look ready, but touches come on only after a full second.
  // The next 0.2 s reach 1.05 s and cross that point.
  EXPECT_FALSE(panel()->getSoundMenu()->isTouchEnabled());
  advance(0.2f);
  EXPECT_TRUE(panel()->getSoundMenu()->isTouchEnabled());
  EXPECT_TRUE(panel()->getMenuMenu()->isTouchEnabled());
}

TEST_F(SettingPanalTest, FoldingWithinASecondCancelsTheTouchOnAndHidesMenuAndSound) {
  useWideScreen();
  startPlayArea();
  panel()->Setting();
  // Folds at 0.5 s, while the touch-on due at 1 s is still waiting.
  advance(0.5f);
  panel()->Setting();
  EXPECT_EQ(panel()->getPanelState(), 1);
  EXPECT_EQ(sfxFiles().size(), 2u);
  frame();
  EXPECT_FALSE(panel()->getSoundMenu()->isTouchEnabled());
  // Folding leaves the menu's touches on although its button shrinks to nothing, so it relies on a
  // button at scale 0 not being hit.
  EXPECT_TRUE(panel()->getMenuMenu()->isTouchEnabled());
  // A touch-on that was still pending would have fired by now and made the unseen sound button
  // live.
  advance(2);  // past when the cancelled touch-on was due
  EXPECT_FALSE(panel()->getSoundMenu()->isTouchEnabled());
  EXPECT_NEAR(panel()->getMenuItem()->getScaleX(), 0, 1e-3);
  EXPECT_NEAR(panel()->getSoundItem()->getScaleX(), 0, 1e-3);
  EXPECT_NEAR(panel()->getSettingItem()->getScaleX(), 1.2f * LAYOUT_SCALE, 1e-3);
}

TEST_F(SettingPanalTest, SoundSwitchSilencesOnlyTheMusicAndTurnsItBackOn) {
  startPlayArea();
  auto* audio = engine::AudioEngine::getInstance();
  // Started before the switch is used, so there is a running effect that Sound could wrongly stop.
  // Its id is used below to look for a stop of just this effect.
  const unsigned narration = audio->playEffect("narration.mp3");
  panel()->Sound();
  EXPECT_EQ(Music, 0);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0);
  EXPECT_EQ(pictureOf(panel()->getSoundItem()->getNormalImage()), "Setting_soundof.png");
  EXPECT_EQ(count("sfx_stop_all") + count("sfx_stop", "id", std::to_string(narration)), 0u);

  // Lowered first, so that the return to 1 when the sound comes back on can be seen.
  audio->setEffectsVolume(0.4f);
  panel()->Sound();
  EXPECT_EQ(Music, 1);
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.2f);
  EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1);
  EXPECT_EQ(pictureOf(panel()->getSoundItem()->getNormalImage()), "Setting_soundon.png");
  EXPECT_EQ(sfxFiles().back(), "other button.mp3");
}

TEST_F(SettingPanalTest, BuiltWithTheSwitchOffShowsTheSilentPicture) {
  // Set before the table is built, because the sound button picks its first picture at that time.
  Music = 0;
  startPlayArea();
  EXPECT_EQ(pictureOf(panel()->getSoundItem()->getNormalImage()), "Setting_soundof.png");
}

// A button drawn at scale 0 cannot be touched, not even on its very centre:
// the settings button of ordinary screens, and the menu button once the
// row has been folded.
TEST_F(SettingPanalTest, ButtonAtScaleZeroIsNotHitEvenOnItsCentre) {
  // Turns the button's own centre into view coordinates and sends the touch there directly. At
  // scale 0 every point of the item falls on a single spot, so this is the one place where a hit
  // could still be found.
  auto tapOn = [this](engine::Node* item) {
    auto* d = engine::Director::getInstance();
    const engine::Vec2 view = d->convertToUI(item->convertToWorldSpace(
        {item->getContentSize().width / 2, item->getContentSize().height / 2}));
    d->getTouchDispatcher()->touchesBegan({{0, view}});
    frame();
    d->getTouchDispatcher()->touchesEnded({{0, view}});
    frame();
  };
  startPlayArea();
  tapOn(panel()->getSettingItem());
  // State 1 means still folded, so the settings button did not react.
  EXPECT_EQ(panel()->getPanelState(), 1);
  EXPECT_TRUE(sfxFiles().empty());

  TearDown();
  SetUp();
  useWideScreen();
  startPlayArea();
  panel()->Setting();
  // Past the second after which touches come on, so this fold does not cut off a pending one.
  advance(1.1f);
  panel()->Setting();  // folds: the menu button shrinks to nothing
  advance(1.0f);
  // Both conditions have to hold for the tap below to mean anything: the button is at exactly 0
  // and its menu is taking touches, so the scale alone can explain why nothing happens.
  ASSERT_EQ(panel()->getMenuItem()->getScaleX(), 0);
  ASSERT_TRUE(panel()->getMenuMenu()->isTouchEnabled());
  tapOn(panel()->getMenuItem());
  EXPECT_NE(runningSceneName(), "LevelScreen1");
}
