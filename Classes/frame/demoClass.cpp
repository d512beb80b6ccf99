/*
 * Turns the game's requests into static calls on the host's classes, chosen by method name and
 * signature. The exception is ScaleMyView_Global, which works inside the game and animates the
 * running scene to the height in ScalePixels.
 */
#include "frame/demoClass.h"

#include <cmath>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/host_bridge.h"
#include "engine/layer.h"
#include "engine/user_default.h"
#include "frame/GameGlobals.h"
#include "frame/HostClasses.h"

using namespace engine;

void demoClass::VexPromotion_ShowMoreButton() {
  callStaticHostMethod(kHostActivityClass, "showMore", kHostObjectSignature);
}

void demoClass::VexPromotion_HideMoreButton() {
  callStaticHostMethod(kHostActivityClass, "hideMore", kHostObjectSignature);
}

void demoClass::VexPromotion_ShowHomeScreenPopup(bool show) {
  // The host methods take no argument, so the flag is expressed by the choice of method name.
  callStaticHostMethod(kHostActivityClass, show ? "mainScreenTrue" : "mainScreenFalse",
                       kHostObjectSignature);
}

void demoClass::ShowFullScreenAd() {
  callStaticHostMethod(kHostEngineActivityClass, "showInterstitialAd", kNoArgSignature);
}

void demoClass::My_LanguageCodeIs(int /*language*/) {
  // Every text the game shows is English, so the host hears English too.
  callStaticHostMethod(kHostActivityClass, "call_multilang", kStringArgSignature,
                       std::string("10"));
}

void demoClass::CallGetInstance() {
  callStaticHostMethod(kHostActivityClass, "getInstance", kHostObjectSignature);
}

void demoClass::ScaleMyView_Global() {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return;
  const float f = ScalePixels / 100.0f;
  float s;
  if (UserDefault::getInstance()->getBoolForKey("Ad_Gravity_Bottom")) {
    // Banner at the bottom: keep the top edge, free a band below.
    scene->setAnchorPoint(Vec2(0.5f, 1.0f));
    // A report of 88 gives 0.88 + 0.01 = 0.89. The other branch reaches the same number, so the
    // setting decides only which edge stays put.
    s = f + 0.01f;
  } else {
    scene->setAnchorPoint(Vec2(0.5f, 0.0f));
    s = std::fabs(-f - 0.01f);
  }
  // No new animation or store write when the scene already has this height.
  if (s != scene->getScaleY()) {
    scene->runAction(ScaleTo::create(0.5f, 1.0f, s));
    UserDefault::getInstance()->setFloatForKey("Scale_Ratio", s);
    UserDefault::getInstance()->flush();
  }
}
