/*
 * Runs the title screen against the clock: narration, touch lock, play button, warning, sound
 * switch, language popup and wobble. The fixture starts the scene before each test body, so its
 * opening events are already in the trace and some tests clear them before counting. Most timings
 * follow from the narration, which starts at 0.5 s and releases its lock 2.6 s later, at 3.1 s.
 * The globals isWarning and Music carry state from one showing of the title to the next.
 */
#include "FrontendFixture.h"
#include "engine/audio.h"
#include "frontend/HelloWorld.h"
#include "frontend/LevelScreen1.h"

namespace {

class TitleScreen : public FrontendFixture {
 protected:
  void SetUp() override {
    FrontendFixture::SetUp();
    start(HelloWorld::scene());
  }
  void pressPlay() { tap(514, 204); }
  // The screen takes touches once the spoken title's lock has passed.
  void untilTouchesOpen() { advance(3.2f); }
  // Gives -1 if the sound was never traced, which tests use to show that it did not play.
  double sfxTime(const std::string& file) const { return timeOf("sfx", "file", file); }
};

const char* const kWarningVoice =
    "Kids should not perform these experiments without adult supervision.mp3";

TEST_F(TitleScreen, SetUpTellsTheHostAndStartsTheMusicAndNarration) {
  EXPECT_EQ(var_which_class, 1);
  EXPECT_TRUE(isMainScreen);
  const auto analytics = eventsOf("analytics");
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0].str("arg"), "Fizzbench_HelloWorld");
  const auto host = hostMethods();
  EXPECT_EQ(count(host, "call_multilang"), 2);
  EXPECT_EQ(count(host, "mainScreenTrue"), 1);
  EXPECT_EQ(count(host, "showMore"), 1);
  EXPECT_NE(timeOf("music", "file", "Screen 1.mp3"), -1);
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.15f);

  advance(0.6f);
  EXPECT_NEAR(sfxTime("fizzbench .mp3"), 0.5, 0.05);
}

TEST_F(TitleScreen, FirstPlayShowsTheWarningThenTheLevelScreenAndLaterPlaysGoStraightOn) {
  advance(3.5f);
  const double pressed = now();
  pressPlay();
  EXPECT_EQ(sfxFiles().back(), "play button.mp3");
  EXPECT_NE(timeOf("particle", "file", "pop.plist"), -1);
  // The press uses up the warning: this flag is what makes the later play skip it.
  EXPECT_FALSE(isWarning);
  EXPECT_EQ(count(hostMethods(), "hideMore"), 1);

  advance(6.8f);
  // The voice starts 0.7 s after the press and the level screen follows at 6.7 s, so the warning
  // stays for about six seconds.
  EXPECT_NEAR(sfxTime(kWarningVoice) - pressed, 0.7, 0.05);
  EXPECT_NEAR(timeOf("scene", "name", "LevelScreen1") - pressed, 6.7, 0.05);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");

  // Back to the title: this time no warning.
  back();
  frame();
  ASSERT_EQ(runningSceneName(), "HelloWorld");
  advance(3.5f);
  // Without this, the lookups below would find the warning voice and the level screen of the first
  // play.
  events_.clear();
  const double again = now();
  pressPlay();
  advance(1.5f);
  EXPECT_EQ(sfxTime(kWarningVoice), -1);
  EXPECT_NEAR(timeOf("scene", "name", "LevelScreen1") - again, 1.3, 0.05);
}

TEST_F(TitleScreen, PlayAnswersOnlyAfterTheSpokenTitleAndOnlyOnce) {
  advance(1.0f);
  pressPlay();
  EXPECT_EQ(count(sfxFiles(), "play button.mp3"), 0);
  // Total time is now 3.2 s, just past the release at 3.1 s.
  advance(2.2f);
  pressPlay();
  // The second press arrives while the first is being handled and must not sound again.
  pressPlay();
  advance(0.1f);
  EXPECT_EQ(count(sfxFiles(), "play button.mp3"), 1);
}

TEST_F(TitleScreen, TitleTapRestartsTheNarrationOnlyAfterItsLock) {
  auto* title = screen<HelloWorld>();
  advance(1.0f);  // narration playing, lock set
  tap(516, 533);
  EXPECT_EQ(count(sfxFiles(), "fizzbench .mp3"), 1);
  // An ignored tap must not start the squash either, so the word keeps its resting scale.
  EXPECT_FLOAT_EQ(title->title_word2->getScaleY(), POSY);

  advance(2.2f);  // lock released 2.6 s after the narration began
  tap(516, 533);
  EXPECT_EQ(count(sfxFiles(), "fizzbench .mp3"), 2);
  advance(0.15f);
  EXPECT_GT(title->title_word2->getScaleX(), POSX);  // squashing
  advance(0.5f);
  EXPECT_FLOAT_EQ(title->title_word2->getScaleX(), POSX);
  EXPECT_FLOAT_EQ(title->title_word2->getScaleY(), POSY);
}

// A play press locks the whole title until it is replaced, the words too,
// even when the narration's timer switches touches back on meanwhile (over
// the warning, or in the 1.3 s before a later play leaves).
TEST_F(TitleScreen, AfterAPlayPressTheTitleWordsNoLongerAnswer) {
  for (bool firstPlay : {true, false}) {
    SCOPED_TRACE(firstPlay ? "with the warning" : "without it");
    SetUp();
    // True means the warning is still due; setting it here selects which of the two ways out of
    // the title is tested.
    isWarning = firstPlay;
    untilTouchesOpen();
    tap(516, 533);  // restarts the narration; its timer outlasts the press
    // Places the restarted narration's release, 2.6 s after the tap, inside the wait that follows
    // the press. With the warning, that wait lasts 6.7 s. Without it, 1.4 + 1.3 = 2.7 s, so the
    // release comes about 0.1 s before the title leaves.
    advance(firstPlay ? 0.1f : 1.4f);
    pressPlay();
    // Taken after the press, so a restart caused by the taps below would raise the count. Those
    // taps go on until the scene changes and so cover the moment of the release.
    const int spoken = count(sfxFiles(), "fizzbench .mp3");
    while (runningSceneName() == "HelloWorld") tap(516, 533);
    EXPECT_EQ(count(sfxFiles(), "fizzbench .mp3"), spoken);
    TearDown();
  }
}

TEST_F(TitleScreen, SoundSwitchTogglesOnlyTheMusicAndLocksForHalfASecond) {
  auto* audio = engine::AudioEngine::getInstance();
  untilTouchesOpen();
  tap(990, 370);
  EXPECT_EQ(Music, 0);
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0);
  tap(990, 370);  // locked
  EXPECT_EQ(Music, 0);
  advance(0.6f);
  tap(990, 370);
  EXPECT_EQ(Music, 1);
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.15f);
  // Two sounds for three taps: the locked tap is silent, and the switch still clicks while the
  // music is off.
  EXPECT_EQ(count(sfxFiles(), "other button.mp3"), 2);
}

TEST_F(TitleScreen, StartsSilentWithTheSwitchOffWhenMusicIsOff) {
  // The fixture has already built a title with the music setting as it was, so the scene must be
  // started again to see this value.
  Music = 0;
  start(HelloWorld::scene());
  frame();
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0);
  auto* title = screen<HelloWorld>();
  ASSERT_NE(title, nullptr);
  // The off picture is shown: switching on swaps it for the on picture.
  untilTouchesOpen();
  tap(990, 370);
  EXPECT_EQ(Music, 1);
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.15f);
}

TEST_F(TitleScreen, BackKeyWithoutPopupOnlyAsksTheHost) {
  events_.clear();
  back();
  frame();
  // Exact equality: one request and nothing else, so the key does not close or replace the title
  // itself.
  EXPECT_EQ(hostMethods(), std::vector<std::string>{"getInstance"});
  EXPECT_EQ(runningSceneName(), "HelloWorld");
}

TEST_F(TitleScreen, LanguagePopupOpensOnlyOnTheButtonsPointAndBackKeyClosesIt) {
  untilTouchesOpen();
  tap(3, 760);
  EXPECT_EQ(lang, nullptr);
  tap(0, 768);
  ASSERT_NE(lang, nullptr);
  EXPECT_EQ(var_multi_lang, 1);
  EXPECT_TRUE(isMultiLanguagePopupOpen);
  events_.clear();
  back();
  EXPECT_EQ(var_multi_lang, 0);
  // Checked before any frame runs: the popup pointer is cleared within the key press itself.
  EXPECT_EQ(lang, nullptr);
  EXPECT_EQ(hostMethods(), (std::vector<std::string>{"mainScreenTrue", "showMore"}));
  frame();
  EXPECT_EQ(runningSceneName(), "HelloWorld");
}

// The wobble draws from the game's seeded random numbers: the same seed
// starts the same actions.
TEST_F(TitleScreen, WobbleFollowsTheSeed) {
  auto rotations = [this](uint64_t seed) {
    // Seeding comes before the scene is built, so that random draws made during the build follow
    // the seed too.
    engine::seedRandom(seed);
    start(HelloWorld::scene());
    auto* title = screen<HelloWorld>();
    std::vector<float> out;
    // Samples both words every quarter second for ten seconds, giving 80 values per run.
    for (int i = 0; i < 40; ++i) {
      advance(0.25f);
      out.push_back(title->title_word2->getRotation());
      out.push_back(title->title_word3->getRotation());
    }
    return out;
  };
  const auto a = rotations(7);
  EXPECT_EQ(a, rotations(7));
  // Guards the comparison above, which would also hold if neither word ever turned.
  EXPECT_NE(std::count(a.begin(), a.end(), 0.0f), static_cast<long>(a.size()));
}

}  // namespace
