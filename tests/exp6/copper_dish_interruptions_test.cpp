// The copper dish experiment interrupted: touches while a step is still
// playing out, the back key at any moment, and the app sent to the
// background in the middle of an animation.
#include <functional>
#include <set>
#include <string>

#include "CopperDishFixture.h"
#include "frame/AppDelegate.h"
#include "frame/GameGlobals.h"

using engine::Vec2;

namespace {

class CopperDishInterrupted : public CopperDishFixture {
 protected:
  // Everything this scene makes heard or seen; none of it may come once the
  // scene has gone.
  bool fromThisScene(const TracedEvent& e) const {
    static const std::set<std::string> files = {
        "let's do an interesting science experiment.mp3",
        "take a copper dish .mp3",
        "take some salt .mp3",
        "repeat the process.mp3",
        "take vinager .mp3",
        "pour some vinegar in the copper dish .mp3",
        "take a sponge .mp3",
        "take water .mp3",
        "take sponge and rub it over again .mp3",
        "take a paper napkin.mp3",
        "you'll obseve that the dirty copper dish is completely clean now .mp3",
        "salt scoop.mp3",
        "salt pour.mp3",
        "vinegar pour in plate.mp3",
        "water pour in plate.mp3",
        "sponge.mp3",
        "tissue rub.mp3",
        "put.mp3",
        "tap button.mp3",
        "STONE COME OUT IN FX.mp3",
        "BlueGray_Explosion_Particle.plist",
        "FizzbenchFullPrtcl.plist",
        "Beakerfair 2_Screen 1.mp3",
        "ConclusionSound_6.mp3",
    };
    const std::string& ev = e.event.name();
    return (ev == "sfx" || ev == "music" || ev == "particle") && files.count(e.str("file"));
  }
  size_t eventsFromThisSceneSince(double from) const {
    size_t n = 0;
    for (const auto& e : events_) n += e.t > from + 1e-6 && fromThisScene(e);
    return n;
  }
  // Time of the last sound of `file`; -1 if none.
  double lastSfx(const std::string& file) const {
    double t = -1;
    for (const auto& e : events_)
      if (e.event.name() == "sfx" && e.has("file", file)) t = e.t;
    return t;
  }
};

// While a step plays out, the next tool is not yet to be had; once its cue
// has come the same touch takes it.
TEST_F(CopperDishInterrupted, TouchesDuringEveryLockDoNothing) {
  struct Lock {
    const char* what;
    Stage before;
    std::function<void()> act;
    float into, endsAfter;
    Vec2 next;
  };
  const Lock locks[] = {
      {"the first spoonful pours", kDishPlaced, [this] { spoonful(true); }, 0.7f, 1.5f, kBowlAt},
      {"the second spoonful pours", kFirstSalt, [this] { spoonful(false); }, 0.7f, 1.5f,
       kVinegarAt},
      {"the vinegar pours", kVinegarOnTable, [this] { tap(kBottleOnTable.x, kBottleOnTable.y); },
       1.0f, 2.1f, kSpongeAt},
      {"the water pours", kFirstRub, [this] { pourWater(); }, 1.0f, 2.3f, kSpongeAt},
      {"the first napkin is thrown away", kSecondRub,
       [this] {
         wipe(15);
         advance(0.1f);
         lift(kWipeAt);
       },
       0.3f, 0.6f, kNapkinsAt},
  };
  for (const Lock& l : locks) {
    SCOPED_TRACE(l.what);
    TearDown();
    SetUp();
    start();
    playThrough(l.before);
    l.act();
    const double began = now();
    const int step = scene_->getStepCounter();
    advance(l.into);
    drag(l.next.x, l.next.y, 520, 300, 0.2f);
    EXPECT_EQ(count("tap button.mp3", began) + count("salt scoop.mp3", began), 0u);
    EXPECT_EQ(scene_->getStepCounter(), step);
    EXPECT_EQ(scene_->getDragMode(), Copper::kNone);

    advanceTo(began + l.endsAfter + 0.6);  // the cue, and the tool's slide out
    touchDown(l.next.x, l.next.y);
    EXPECT_EQ(count("tap button.mp3", began) + count("salt scoop.mp3", began), 1u);
    EXPECT_NE(scene_->getDragMode(), Copper::kNone);
  }
}

// The back key leaves for the level screen at any moment, and nothing this
// scene scheduled plays afterwards.
TEST_F(CopperDishInterrupted, TheBackKeyLeavesAtAnyMomentAndNothingOfTheSceneFollows) {
  struct Moment {
    const char* what;
    Stage after;
    std::function<void()> act;
  };
  const Moment moments[] = {
      {"during the welcome", kNotStarted, [this] { advance(1); }},
      {"as the salt pours", kDishPlaced,
       [this] {
         spoonful(true);
         advance(0.2f);
       }},
      {"as the vinegar pours", kVinegarOnTable,
       [this] {
         tap(kBottleOnTable.x, kBottleOnTable.y);
         advance(1.0f);
       }},
      {"with a rub increment due", kVinegarPoured, [this] { rub(5); }},
      {"with a wipe pass due", kSecondRub, [this] { wipe(5); }},
      {"while the clean dish is praised", kSecondWipe, [this] { advance(3); }},
      {"with the final burst due", kSecondWipe, [this] { advance(6.76f); }},
      {"during the conclusion", kSecondWipe, [this] { advance(9); }},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    TearDown();
    SetUp();
    isOpenConlusion = true;
    start();
    playThrough(m.after);
    m.act();
    back();
    const double left = now();
    advance(1.5f);
    EXPECT_EQ(runningSceneName(), "LevelScreen1");
    advance(12);
    EXPECT_EQ(eventsFromThisSceneSince(left), 0u);
  }
}

// In the background the experiment stands still; back in front, the rest of
// the step plays out as if no time had passed.
TEST_F(CopperDishInterrupted, BackgroundAndForegroundInTheMiddleOfAnAnimation) {
  struct Pause {
    const char* what;
    Stage after;
    std::function<void()> act;
    const char* startedBy;  // the sound of the act
    float into;             // from the act to the background
    const char* sound;      // still to come when the app leaves
    float soundAt;          // from the act
    int stepThen;
  };
  const Pause pauses[] = {
      {"the salt pouring", kDishPlaced, [this] { spoonful(true); }, "put.mp3", 0.2f,
       "salt pour.mp3", 0.4f, 5},
      {"the vinegar pouring", kVinegarOnTable, [this] { tap(kBottleOnTable.x, kBottleOnTable.y); },
       "tap button.mp3", 1.0f, "vinegar pour in plate.mp3", 1.2f, 13},
      {"the water pouring", kFirstRub, [this] { pourWater(); }, "put.mp3", 0.5f,
       "water pour in plate.mp3", 1.15f, 21},
  };
  AppDelegate app;
  for (const Pause& p : pauses) {
    SCOPED_TRACE(p.what);
    TearDown();
    SetUp();
    start();
    playThrough(p.after);
    p.act();
    const double acted = lastSfx(p.startedBy);
    advanceTo(acted + p.into);
    const double away = now();
    app.applicationDidEnterBackground();
    const auto* frameShown = part(Copper::kVinegarBottle)->getTexture();
    advance(5);
    EXPECT_EQ(eventsFromThisSceneSince(away), 0u);
    EXPECT_EQ(part(Copper::kVinegarBottle)->getTexture(), frameShown);  // the frames stand still
    app.applicationWillEnterForeground();
    const double back = now();
    advance(3);
    EXPECT_NEAR(sfxAt(p.sound, back) - back, p.soundAt - (away - acted), 0.03);
    EXPECT_EQ(scene_->getStepCounter(), p.stepThen);
  }
}

}  // namespace
