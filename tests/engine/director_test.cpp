#include "engine/director.h"

#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/actions.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/trace.h"

using namespace engine;

class DirectorTest : public CoreTest {};

struct TitleLayer : Layer {};

TEST_F(DirectorTest, ReplacedSceneDiesAfterTheFrameWithItsCalls) {
  auto* old = Tracked::create();
  scene->addChild(old);
  int calls = 0;
  old->schedule([&](float) { ++calls; }, "tick", 0);
  step(0.1f);
  EXPECT_EQ(calls, 1);
  const int alive = Tracked::alive;
  auto* next = Scene::create();
  next->addChild(createWithInit<TitleLayer>());
  dir()->replaceScene(next);
  EXPECT_EQ(Tracked::alive, alive);  // still there until the frame is done
  step(0.1f);
  EXPECT_EQ(Tracked::alive, alive - 1);
  EXPECT_EQ(calls, 1);  // stopped the moment its replacement was asked for
  step(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dir()->getRunningScene(), next);
  EXPECT_EQ(Director::sceneName(next), "TitleLayer");
}

TEST_F(DirectorTest, FadeShowsTheOldSceneThenTheNewOne) {
  std::vector<std::string> scenes;
  dir()->setSceneObserver([&](const std::string& n) { scenes.push_back(n); });
  auto* next = Scene::create();
  next->addChild(createWithInit<TitleLayer>());
  dir()->replaceSceneWithFade(next, 1.0f);
  step(1.0f / 60);
  EXPECT_EQ(scenes, (std::vector<std::string>{"TitleLayer"}));
  EXPECT_TRUE(dir()->isFading());
  dir()->advance(1.0f);
  EXPECT_FALSE(dir()->isFading());
  dir()->setSceneObserver(nullptr);
}

TEST_F(DirectorTest, WindowPointsBecomeLayoutPointsFromTheBottomLeft) {
  dir()->setFrameSize(1136, 640);
  dir()->setDesignResolutionSize(480, 320, ResolutionPolicy::EXACT_FIT);
  Vec2 p = dir()->convertToGL({568, 0});
  EXPECT_FLOAT_EQ(p.x, 240);
  EXPECT_FLOAT_EQ(p.y, 320);
  p = dir()->convertToGL({0, 640});
  EXPECT_FLOAT_EQ(p.y, 0);
}

struct BackLayer : Layer {
  std::vector<std::string>* log = nullptr;
  std::string name;
  Layer* removeOnBack = nullptr;
  void keyBackClicked() override {
    log->push_back(name);
    if (removeOnBack) removeOnBack->removeFromParent();
  }
};

TEST_F(DirectorTest, BackKeyReachesEveryEnabledRunningLayer) {
  std::vector<std::string> log;
  auto make = [&](const char* name, bool enabled) {
    auto* l = createWithInit<BackLayer>();
    l->log = &log;
    l->name = name;
    l->setKeypadEnabled(enabled);
    scene->addChild(l);
    return l;
  };
  BackLayer* a = make("a", true);
  make("off", false);
  BackLayer* c = make("c", true);
  BackLayer* d = make("d", true);
  a->removeOnBack = c;  // removed by an earlier handler of the same key
  dir()->dispatchBackKey();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "d"}));
  d->setKeypadEnabled(false);
  log.clear();
  dir()->dispatchBackKey();
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(DirectorTest, PicturesOfALeftSceneAreDroppedAndSharedOnesKept) {
  auto* cache = TextureCache::getInstance();
  cache->removeAllTextures();
  scene->addChild(Sprite::create("only-on-the-old-screen.png"));
  scene->addChild(Sprite::create("on-both-screens.png"));
  EXPECT_EQ(cache->count(), 2u);
  auto* next = Scene::create();
  next->addChild(Sprite::create("on-both-screens.png"));
  dir()->replaceScene(next);
  step(0.1f);
  EXPECT_EQ(cache->count(), 1u);
  EXPECT_NE(cache->textureForKey("on-both-screens.png"), nullptr);
  dir()->reset();
  cache->removeAllTextures();
}

// A layer of the outgoing scene: leaves for `next` on a touch or the back
// key and logs whatever it is still asked to do.
struct Leaver : Layer {
  std::vector<std::string>* log = nullptr;
  std::string name;
  Scene* next = nullptr;
  void leave(const std::string& why) {
    log->push_back(name + ":" + why);
    if (next) Director::getInstance()->replaceScene(next);
  }
  void ccTouchesBegan(TouchSet*, Event*) override { leave("touch"); }
  void keyBackClicked() override { leave("back"); }
};

// Once a replacement is asked for, the outgoing scene is finished even
// inside the frame: its other handlers, timers and action call-backs do not
// run, so none of them can override the scene already chosen.
TEST_F(DirectorTest, NothingOfTheOutgoingSceneRunsOnceAReplacementIsAsked) {
  for (const char* input : {"back", "touch"}) {
    SCOPED_TRACE(input);
    SetUp();
    std::vector<std::string> log;
    RefPtr<Scene> chosen(Scene::create());
    RefPtr<Scene> timed(Scene::create());  // what the old scene's own hand-over shows
    auto add = [&](const char* name, const RefPtr<Scene>& next) {
      auto* l = createWithInit<Leaver>();
      l->log = &log;
      l->name = name;
      l->next = next.get();
      l->setKeypadEnabled(true);
      l->setTouchEnabled(true);
      scene->addChild(l);
      return l;
    };
    // The back key goes to layers in the order they enabled it, a touch to
    // the newest handler first: either way "first" is asked first.
    const bool back = std::string(input) == "back";
    Leaver* second = nullptr;
    if (back) add("first", chosen);
    second = add("second", timed);
    if (!back) add("first", chosen);
    second->scheduleOnce([&](float) { second->leave("timer"); }, "handOver", 0.05f);
    second->runAction(Sequence::create(
        {DelayTime::create(0.05f), CallFunc::create([&] { second->leave("action"); })}));
    step(0.04f);
    if (back)
      dir()->dispatchBackKey();
    else
      dir()->getTouchDispatcher()->touchesBegan({{1, {100, 100}}});
    step(0.02f);  // the hand-over falls due in this same frame
    EXPECT_EQ(dir()->getRunningScene(), chosen.get());
    EXPECT_EQ(log, std::vector<std::string>{std::string("first:") + input});
    step(0.1f);
    EXPECT_EQ(dir()->getRunningScene(), chosen.get());
    TearDown();
  }
}
