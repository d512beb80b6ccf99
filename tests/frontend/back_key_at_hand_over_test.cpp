// The back key pressed in the very frame a screen's own timer hands over to
// the next screen: the back key's screen is the one shown, and nothing of
// the timed hand-over is built or reported.
#include <functional>
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "frontend/LevelScreen1.h"
#include "shell/ConclusionPopup.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"

namespace {
struct HandOver {
  const char* screen;
  std::function<void()> begin;  // shows the screen and starts its timer
  const char* timedScene;       // where its timer leads
  const char* backScene;        // where the back key leads
  unsigned adRequests;          // made by the back key's screen
};
}  // namespace

class BackKeyAtHandOver : public FrontendFixture {
 protected:
  // Frames from the end of `begin` until the running scene changes.
  unsigned framesToHandOver(const HandOver& h) {
    h.begin();
    const std::string before = runningSceneName();
    unsigned n = 0;
    while (runningSceneName() == before && n < 60 * 60) {
      frame();
      ++n;
    }
    return n;
  }
  std::vector<TracedEvent> since(size_t from, const std::string& ev) const {
    std::vector<TracedEvent> out;
    for (size_t i = from; i < events_.size(); ++i)
      if (events_[i].event.name() == ev) out.push_back(events_[i]);
    return out;
  }
};

TEST_F(BackKeyAtHandOver, TheBackKeysScreenWinsInTheSameFrame) {
  const HandOver cases[] = {
      {"level screen",
       [this] {
         isScrollLayerFirstTime = 1;
         RunningView = 1;
         start(LevelScreen1::scene());
         advance(0.2f);
         auto* level = screen<LevelScreen1>();
         level->Selection(level->buttons[0]);
       },
       "equipmentscreeen", "HelloWorld", 0},
      {"instruction popup",
       [this] {
         RunningView = 1;
         start(ConclusionPopup::scene());
       },
       "Phase1_LazyMagnet", "LevelScreen1", 1},
      {"conclusion popup",
       [this] {
         RunningView = 9;
         isOpenConlusion = true;
         auto* s = engine::Scene::create();
         auto* host = engine::Layer::create();
         auto* table = PlayArea::create();
         host->addChild(table);
         s->addChild(host);
         start(s);
         table->particleSetup->ResetParticle(true, {}, 0);
       },
       "LevelScreen1", "LevelScreen1", 1},
  };
  for (const HandOver& h : cases) {
    SCOPED_TRACE(h.screen);
    SetUp();
    const unsigned n = framesToHandOver(h);
    ASSERT_EQ(runningSceneName(), h.timedScene);
    TearDown();

    SetUp();
    h.begin();
    for (unsigned i = 1; i < n; ++i) frame();
    const size_t mark = events_.size();
    back();
    frame();  // the timer falls due in this frame
    advance(1.5f);
    EXPECT_EQ(runningSceneName(), h.backScene);
    std::vector<std::string> scenes, screens, ads;
    for (const auto& e : since(mark, "scene")) scenes.push_back(e.str("name"));
    for (const auto& e : since(mark, "analytics")) screens.push_back(e.str("arg"));
    for (const auto& e : since(mark, "host")) ads.push_back(e.str("method"));
    EXPECT_EQ(scenes, std::vector<std::string>{h.backScene});
    EXPECT_EQ(screens, std::vector<std::string>{std::string("Fizzbench_") + h.backScene});
    EXPECT_EQ(static_cast<unsigned>(count(ads, "showInterstitialAd")), h.adRequests);
    TearDown();
  }
}
