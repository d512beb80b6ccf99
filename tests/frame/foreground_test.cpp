// Leaving and coming back to the app: the director and both sound channels.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "frame/AppDelegate.h"

namespace {

class ForegroundTest : public GameFixture {};

// Entering the background must pause the director and also bring the volume of both channels to
// zero. The music and effects pauses are checked separately, through their events.
TEST_F(ForegroundTest, BackgroundPausesEverythingAndSilencesBothChannels) {
  AppDelegate app;
  auto* audio = engine::AudioEngine::getInstance();
  // A non-zero volume beforehand, so the zero read below has to come from the background call.
  audio->setBackgroundMusicVolume(0.15f);
  events_.clear();
  app.applicationDidEnterBackground();
  EXPECT_TRUE(engine::Director::getInstance()->isPaused());
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
  EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
  EXPECT_FALSE(eventsOf("music_pause").empty());
  EXPECT_FALSE(eventsOf("sfx_pause_all").empty());
}

// The screen goes into var_which_class and music into Music; volume is the music level expected
// after the return.
struct MusicCase {
  int screen;
  int music;
  float volume;
};

class ForegroundMusicRule : public GameFixture, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(ForegroundMusicRule, ResumesWithTheScreensMusicVolumeAndFullEffects) {
  const MusicCase c = GetParam();
  AppDelegate app;
  // This pauses the director and zeroes both channels, so the values checked at the end must be
  // restored by the foreground call.
  app.applicationDidEnterBackground();
  // Both globals are set before the return because they decide the volume: screen 10 gives 0 with
  // Music 0 and 0.2 with Music 1, while screen 15 gives 0.2 for both.
  var_which_class = c.screen;
  Music = c.music;
  app.applicationWillEnterForeground();
  auto* audio = engine::AudioEngine::getInstance();
  EXPECT_FALSE(engine::Director::getInstance()->isPaused());
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.volume);
  EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ForegroundMusicRule,
                         ::testing::Values(MusicCase{1, 0, 0.0f}, MusicCase{2, 0, 0.0f},
                                           MusicCase{10, 0, 0.0f}, MusicCase{1, 1, 0.2f},
                                           MusicCase{2, 1, 0.2f}, MusicCase{10, 1, 0.2f},
                                           // The spoken conclusion is music: always heard.
                                           MusicCase{15, 0, 0.2f}, MusicCase{15, 1, 0.2f},
                                           // Before any screen set the kind.
                                           MusicCase{0, 0, 0.2f}));

}  // namespace
