/*
 * Runs the popup in its two forms on the shell fixture's clock: as a scene of its own that shows
 * an experiment's instruction, and as a child of the play area that shows the conclusion. A test
 * sets the globals RunningView, Music and isOpenConlusion, then builds the scene, advances time to
 * just before or after a step, and reads the popup's state. Sounds, music, scene changes and host
 * requests are checked through the fixture's event record. The globals have to be set before the
 * scene is built or the particles are reset, since the experiment number reaches the popup through
 * RunningView. The expected wording and times come from popupTextFor and shownText.
 */
#include "ShellFixture.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "shell/ConclusionPopup.h"
#include "shell/ParticleSetup.h"
#include "shell/PopupTexts.h"
#include "shell/SettingPanal.h"

using engine::Vec2;

namespace {
// Looks at direct children only and gives the first popup, or null if there is none. That covers
// both uses, the popup's own scene and a play area that has had a conclusion added to it.
ConclusionPopup* popupIn(engine::Node* n) {
  for (engine::Node* c : n->getChildren())
    if (auto* p = dynamic_cast<ConclusionPopup*>(c)) return p;
  return nullptr;
}
}  // namespace

class InstructionPopupTest : public ShellFixture {
 protected:
  // RunningView is written before scene() because the call takes no argument: the global is how
  // the experiment number gets in. One frame is run before the popup is looked up.
  ConclusionPopup* startPopup(int experiment) {
    RunningView = experiment;
    engine::Scene* s = ConclusionPopup::scene();
    engine::Director::getInstance()->runWithScene(s);
    frame();
    t0_ = 0;
    return popupIn(s);
  }
  double t0_ = 0;
};

TEST_F(InstructionPopupTest, TimelineSlidesTextInReadsItAndNavigatesAfterTheInstructionTime) {
  struct Case {
    int experiment;
    // Seconds from the arrival of the text at 1 s until the popup navigates away, so experiment 12
    // leaves at 9.5 s and experiment 1 at 10.3 s.
    float shownFor;
  } cases[] = {{12, 8.5f}, {1, 9.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experiment);
    // Called by hand so that each case gets a newly set up fixture. The test framework also runs
    // SetUp before the body and TearDown after it, so both have to bear being repeated.
    SetUp();
    ConclusionPopup* popup = startPopup(c.experiment);
    ASSERT_NE(popup, nullptr);
    engine::RefPtr<ConclusionPopup> keep(popup);  // outlives its scene once it navigates
    const std::string sound = "StartInstructionSound_" + std::to_string(c.experiment) + ".mp3";
    EXPECT_EQ(popup->getLabel()->getString(), "Hi");
    // The label says "Hi" until the first second is over. At that point the instruction replaces
    // it, and isOpenConlusion is found raised.
    advance(1.0f);
    EXPECT_TRUE(isOpenConlusion);
    EXPECT_EQ(popup->getLabel()->getString(), shownText(popupTextFor(c.experiment)->instruction));
    EXPECT_NEAR(timeOf("text", "text", popup->getLabel()->getString()), 1.0, 0.02);
    // This reaches 2.55 s, between the end of the slide and the end of the fade, so a panel at
    // rest is seen together with a label that is not yet opaque.
    advance(1.55f);  // slid up by 2.5 s
    EXPECT_EQ(popup->getPanelLayer()->getPosition(), Vec2(0, 0));
    EXPECT_LT(popup->getLabel()->getOpacity(), 255);
    advance(0.5f);  // faded in by 3 s
    EXPECT_EQ(popup->getLabel()->getOpacity(), 255);
    EXPECT_NEAR(timeOf("sfx", "file", sound), 2.8, 0.02);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 1);

    // 3.05 s have gone by, so this stops 0.05 s short of the navigation. For experiment 12 it is 1
    // + 8.5 - 3.05 - 0.05 = 6.4 s, which ends at 9.45 s; the 0.1 s below then crosses 9.5 s and
    // the schedule entry must be gone.
    advance(1.0f + c.shownFor - 3.05f - 0.05f);
    EXPECT_TRUE(popup->isScheduled(&ConclusionPopup::Navigation));
    advance(0.1f);
    EXPECT_FALSE(popup->isScheduled(&ConclusionPopup::Navigation));
    TearDown();
  }
}

TEST_F(InstructionPopupTest, NavigationHidesTheMoreButtonAndStartsTheExperimentAtOnce) {
  startPopup(1);
  advance(1 + 9.3f - 0.05f);
  // Taken 0.05 s before the navigation is due at 10.3 s, so events from this index on belong to
  // the navigation and to the experiment it starts.
  const size_t mark = events_.size();
  advance(0.1f);
  // The more-apps button is hidden before the experiment's own set-up
  // sends any request.
  std::vector<std::string> requests;
  for (size_t i = mark; i < events_.size(); ++i) {
    const std::string& kind = events_[i].event.name();
    if (kind == "host" || kind == "analytics") requests.push_back(events_[i].str("method"));
  }
  // A hard stop, because front() on an empty vector is undefined.
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front(), "hideMore");
  // Counted over the whole record and not from the mark, so an earlier request during the popup's
  // life would fail here too.
  EXPECT_EQ(count("host", "method", "hideMore"), 1u);
  EXPECT_EQ(runningSceneName(), "Phase1_LazyMagnet");
  EXPECT_NEAR(timeOf("scene", "name", "Phase1_LazyMagnet"), 10.3, 0.05);
  EXPECT_NEAR(timeOf("host", "method", "hideMore"), 10.3, 0.05);
  EXPECT_FALSE(engine::Director::getInstance()->isFading());
}

TEST_F(InstructionPopupTest, SetUpPlaysTheTableMusicUnderATouchProofPicture) {
  ConclusionPopup* popup = startPopup(3);
  PlayArea* table = popup->getPlayArea();
  ASSERT_NE(table, nullptr);
  // 10000 is the height at which hideSettingPanal parks the row, so the table's own buttons are
  // out of reach while the popup is up.
  EXPECT_EQ(table->settingPanal->getMenuMenu()->getPositionY(), 10000);
  EXPECT_EQ(popup->getPanelLayer()->getParent(), table);
  EXPECT_EQ(popup->getPanelLayer()->getZOrder(), 1000000);
  // The panel starts 768 below its resting place; the timeline test sees it arrive at (0, 0).
  EXPECT_EQ(popup->getPanelLayer()->getPosition(), Vec2(0, -768));
  const auto music = eventsOf("music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].str("file"), "Screen 1.mp3");
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.15f);
  EXPECT_GE(count("sfx_stop_all"), 1u);

  tap(500, 400);
  // A default Vec2 means that the table has recorded no touch.
  EXPECT_EQ(table->lastTouch(), Vec2()) << "the picture takes every touch";
}

TEST_F(InstructionPopupTest, WithTheSwitchOffNoMusicStarts) {
  // Has to come before startPopup, because the music starts during that call.
  Music = 0;
  startPopup(3);
  EXPECT_EQ(count("music"), 0u);
}

TEST_F(InstructionPopupTest, NumberOutsideTheExperimentsLeavesTheEmptyPopupUpSilently) {
  // The two neighbours of the valid range 1 to 12, for which popupTextFor gives null. The 20 s
  // wait is far longer than the 10.3 s after which experiment 1 navigates, so a popup that is
  // still up then is not merely late.
  for (int experiment : {0, 13}) {
    SCOPED_TRACE(experiment);
    SetUp();
    ConclusionPopup* popup = startPopup(experiment);
    advance(20);
    EXPECT_EQ(popup->getLabel()->getString(), "Hi");
    EXPECT_TRUE(sfxFiles().empty());
    EXPECT_EQ(runningSceneName(), "ConclusionPopup");
    TearDown();
  }
}

TEST(PopupTextsTest, CharacterReferencesBecomeQuotesAndEverythingElseStays) {
  const std::string one = shownText(popupTextFor(1)->conclusion);
  EXPECT_NE(one.find("by Lenz's Law- the"), std::string::npos);
  EXPECT_NE(one.find("is \"repelled\" and"), std::string::npos);
  // Runs of spaces in the stored text are kept, not collapsed to one.
  EXPECT_NE(one.find("through a  copper"), std::string::npos);
  EXPECT_NE(one.find("force.\u00a0 The falling"), std::string::npos);
  EXPECT_EQ(one.find("&"), std::string::npos);
  // A curly closing quote is part of the text, not a reference.
  EXPECT_NE(shownText(popupTextFor(2)->conclusion).find("\"surface tension\u201d."),
            std::string::npos);
  // Looks at the stored string itself, without shownText, so it pins the three spaces in the
  // table.
  EXPECT_NE(std::string(popupTextFor(4)->conclusion).find("occupies   space"), std::string::npos);
  EXPECT_FLOAT_EQ(popupTextFor(9)->conclusionTime, 10.48f);
  EXPECT_EQ(popupTextFor(0), nullptr);
  EXPECT_EQ(popupTextFor(13), nullptr);
}

class ConclusionTest : public ShellFixture {};

TEST_F(ConclusionTest, ExperimentNineHoldsItsExplanationThenTheLevelScreenComesWithoutFade) {
  Music = 0;  // the explanation is heard anyway
  RunningView = 9;
  isOpenConlusion = true;
  startPlayArea();
  const double t0 = now();
  // Resetting the particles while isOpenConlusion is raised is what leads to the conclusion: soon
  // after 1 s a popup hangs on the play area, shows its text and has lowered the flag again.
  playArea_->particleSetup->ResetParticle(true, {}, 0);
  advance(1.05f);
  ConclusionPopup* popup = popupIn(playArea_);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(isOpenConlusion);
  const std::string text = shownText(popupTextFor(9)->conclusion);
  EXPECT_EQ(popup->getLabel()->getString(), text);
  EXPECT_NEAR(timeOf("text", "text", text) - t0, 1.0, 0.05);

  advance(2);
  // The explanation is played as background music, without looping, and not as an effect. That is
  // why the last music event is the narration even though Music is 0.
  const auto narration = eventsOf("music").back();
  EXPECT_EQ(narration.str("file"), "ConclusionSound_9.mp3");
  EXPECT_NE(narration.json.find("\"loop\":false"), std::string::npos);
  EXPECT_NEAR(narration.t - t0, 2.8, 0.05);
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.5f);
  EXPECT_EQ(var_which_class, 15);

  // The level screen is due 1 s for the text, 10.48 s of conclusion time and 3 s more after t0, at
  // 14.48 s. With about 3.05 s gone this advances some 11.33 s and stops 0.1 s early. Working from
  // now() keeps earlier rounding to whole frames out of the sum.
  advance(static_cast<float>(t0 + 1 + 10.48 + 3 - now() - 0.1));
  EXPECT_EQ(runningSceneName(), "Layer");
  advance(0.2f);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  EXPECT_NEAR(timeOf("scene", "name", "LevelScreen1") - t0, 14.48, 0.05);
  EXPECT_FALSE(engine::Director::getInstance()->isFading());
}

TEST_F(ConclusionTest, TouchesPassThroughUntilTheConclusionStarts) {
  isOpenConlusion = true;
  RunningView = 4;
  startPlayArea();
  ConclusionPopup* popup = ConclusionPopup::create();
  // Added by hand and not through ResetParticle, so the popup is on the table before its
  // conclusion has begun. In that state its background item is disabled and the table must still
  // get the touch.
  playArea_->addChild(popup, 1874919424);
  frame();
  EXPECT_FALSE(popup->getBackgroundItem()->isEnabled());
  tap(500, 400);
  EXPECT_EQ(playArea_->lastTouch(), Vec2(500, 400));

  popup->OpenConclusion(0);
  frame();
  EXPECT_TRUE(popup->getBackgroundItem()->isEnabled());
  tap(600, 300);
  // Still the position of the first tap: the enabled background item has taken the second one.
  EXPECT_EQ(playArea_->lastTouch(), Vec2(500, 400));
}

TEST_F(ConclusionTest, BackKeyFadesToTheLevelScreenWithMenuMusic) {
  isOpenConlusion = true;
  RunningView = 6;
  startPlayArea();
  playArea_->particleSetup->ResetParticle(true, {}, 0);
  // Long enough for the narration to have started, so the back key has to replace it with the menu
  // music.
  advance(4);
  back();
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.3f);
  EXPECT_EQ(eventsOf("music").back().str("file"), "Screen 1.mp3");
  frame();
  EXPECT_TRUE(engine::Director::getInstance()->isFading());
  // Outlasts the fade, so the running scene is the level screen itself and no longer the
  // transition.
  advance(1.1f);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
}

// While a popup is up only its own back key runs, never the table's under
// it as well: one level screen, one ad request and one screen name, reached
// through the popup's fade.
TEST_F(ConclusionTest, BackKeyOnEitherPopupBuildsOneLevelScreenThroughItsFade) {
  for (bool conclusion : {false, true}) {
    SCOPED_TRACE(conclusion ? "conclusion" : "instruction");
    SetUp();
    RunningView = 6;
    if (conclusion) {
      isOpenConlusion = true;
      startPlayArea();
      playArea_->particleSetup->ResetParticle(true, {}, 0);
      advance(4);
    } else {
      engine::Director::getInstance()->runWithScene(ConclusionPopup::scene());
      advance(3);
    }
    back();
    frame();
    EXPECT_TRUE(engine::Director::getInstance()->isFading());
    advance(1.1f);
    EXPECT_EQ(runningSceneName(), "LevelScreen1");
    EXPECT_EQ(count("host", "method", "showInterstitialAd"), 1u);
    EXPECT_EQ(count("analytics", "arg", "Fizzbench_LevelScreen1"), 1u);
    TearDown();
  }
}

// Every popup text wraps into lines that are its own words in order: no
// line starts or ends with the spaces of a break, and the runs of spaces
// inside a line stay as written.
TEST_F(InstructionPopupTest, WrappedLinesKeepTheTextAndDropOnlyTheSpacesAtBreaks) {
  // Walks through the source text with "at": each line must match at that place, then the spaces
  // behind it are skipped. For "ab cd" split into "ab" and "cd", "at" goes from 0 to 3 to npos,
  // and npos at the end proves that no words were lost.
  const auto check = [](const std::string& text, const std::vector<std::string>& lines) {
    SCOPED_TRACE(text.substr(0, 40));
    ASSERT_GT(lines.size(), 1u);
    size_t at = 0;
    for (const std::string& line : lines) {
      // front() and back() need at least one character. A failed ASSERT leaves only this lambda,
      // so the remaining texts are still checked.
      ASSERT_FALSE(line.empty());
      EXPECT_NE(line.front(), ' ') << line;
      EXPECT_NE(line.back(), ' ') << line;
      ASSERT_EQ(text.compare(at, line.size(), line), 0) << line;
      at = text.find_first_not_of(' ', at + line.size());
    }
    EXPECT_EQ(at, std::string::npos);
  };
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide screen" : "default screen");
    SetUp();
    if (wide) useWideScreen();
    ConclusionPopup* popup = startPopup(1);
    for (int n = 1; n <= 12; ++n) {
      for (const char* stored : {popupTextFor(n)->instruction, popupTextFor(n)->conclusion}) {
        // One label is reused for the 24 texts on each screen, so setString has to wrap afresh
        // each time.
        popup->getLabel()->setString(shownText(stored));
        check(shownText(stored), popup->getLabel()->lines());
      }
    }
    TearDown();
  }
}
