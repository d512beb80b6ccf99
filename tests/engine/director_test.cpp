#include "engine/director.h"

#include <string>
#include <vector>

#include "core_fixture.h"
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
  EXPECT_EQ(calls, 2);  // it saw that last frame, and nothing after
  step(0.1f);
  EXPECT_EQ(calls, 2);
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
