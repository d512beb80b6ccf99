/*
 * Runs the panel shown before or after an experiment, choosing its mode from the shared flag
 * `isOpenConlusion` when `init` runs. An instruction popup schedules itself: the panel slides up,
 * the voice starts, and `Navigation` replaces the scene with the experiment chosen by
 * `RunningView`. A conclusion popup stays below the screen until its creator calls
 * `OpenConclusion`; it then runs the same slide and voice, and a chain of timers leads to the
 * level screen. Each start step flips the flag for the next popup, so the two modes alternate.
 */
#include "shell/ConclusionPopup.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "frame/GameGlobals.h"
#include "frame/demoClass.h"
#include "frontend/LevelScreen1.h"
#include "shell/PlayArea.h"
#include "shell/PopupTexts.h"
#include "shell/SettingPanal.h"

// Experiment scenes, one include per experiment.
#include "experiments/Phase12_MagneticBreakFast.h"
#include "experiments/Phase1_LazyMagnet.h"
#include "experiments/Phase2_MentosBottle.h"
#include "experiments/Phase3_ColorFire.h"
#include "experiments/Phase4_TeaPot.h"
#include "experiments/Phase5_HowToCurveALightBeam.h"
#include "experiments/Phase6_HowtoCleanaCopperPan.h"
#include "experiments/Phase7_Nonpoppingballoonexperiment.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher.h"
#include "experiments/phase10_pringles_can_rockets.h"
#include "experiments/phase11_lazy_nut.h"
#include "experiments/phase9_how_to_make_dead_sea.h"

using namespace engine;

namespace {
// The scene of experiment `n`, or null for a number outside 1-12 (the popup
// then stays).
Scene* experimentScene(int n) {
  switch (n) {
    case 1:
      return Phase1_LazyMagnet::scene();
    case 2:
      return Phase2_MentosBottle::scene();
    case 3:
      return Phase3_ColorFire::scene();
    case 4:
      return Phase4_TeaPot::scene();
    case 5:
      return Phase5_HowToCurveALightBeam::scene();
    case 6:
      return Phase6_HowtoCleanaCopperPan::scene();
    case 7:
      return Phase7_Nonpoppingballoonexperiment::scene();
    case 8:
      return Phase8_HowtoMakeaFireExtinguisher::scene();
    case 9:
      return phase9_how_to_make_dead_sea::scene();
    case 10:
      return phase10_pringles_can_rockets::scene();
    case 11:
      return phase11_lazy_nut::scene();
    case 12:
      return Phase12_MagneticBreakFast::scene();
    default:
      return nullptr;
  }
}

// Seconds. The voice starts 0.3 s after the 1.5 s slide has ended, while the 2 s text fade is
// still finishing.
constexpr float kSlideTime = 1.5f;
constexpr float kTextFadeTime = 2.0f;
constexpr float kNarrationDelay = 1.8f;
constexpr float kLevelScreenWait = 3.0f;
}  // namespace

Scene* ConclusionPopup::scene() {
  Scene* s = Scene::create();
  s->addChild(ConclusionPopup::create());
  return s;
}

bool ConclusionPopup::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  setKeypadEnabled(true);

  // Read once into a local, because `StartInstruction` and `StartConclusion` change the flag
  // later.
  const bool instruction = !isOpenConlusion;
  const Size win = Director::getInstance()->getWinSize();

  // Only the instruction owns a table and shifts itself on the wide screen. A conclusion is added
  // under an existing node and takes its place from that parent.
  if (instruction) {
    if (isIphone5) setPositionX(static_cast<float>(I5_Width));
    playArea = PlayArea::create();
    addChild(playArea);
    playArea->settingPanal->hideSettingPanal();
  }

  AudioEngine* audio = AudioEngine::getInstance();
  // With the switch off, the background music is left as it is; the effects below are stopped in
  // both cases.
  if (Music == 1) {
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic("Screen 1.mp3", true);
    audio->setBackgroundMusicVolume(0.15f);
  }
  audio->stopAllEffects();

  // A full-screen item with no call-back: while enabled it swallows every
  // touch so nothing under the popup can be touched.
  backgroundItem = MenuItemImage::create("eq_screeen_Ipad-BG.png", "eq_screeen_Ipad-BG.png");
  backgroundItem->setPosition(512 * POSX, 384 * POSY);
  backgroundItem->setScale(2 * POSX, POSY);
  backgroundItem->setOpacity(255);
  menu = Menu::create({backgroundItem});
  menu->setPosition(0, 0);

  panelLayer = Layer::create();
  panelLayer->setContentSize(win);

  // Either way the panel draws above the touch-blocking cover: by z-order on the instruction's
  // table, by order of adding in the conclusion.
  if (instruction) {
    playArea->addChild(menu, 100);
    playArea->addChild(panelLayer, 1000000);
  } else {
    addChild(menu);
    addChild(panelLayer);
  }
  // Waits exactly one screen height below its place: at a height of 768 it starts at y = -768, and
  // the slide to (0, 0) brings it fully into view.
  panelLayer->setPosition(0, -win.height);

  panelSprite = Sprite::create("UI_Colclusion-Panel.png");
  panelSprite->setPosition(512 * POSX, 384 * POSY);
  panelSprite->setScale(1.12f * POSX, POSY);
  panelLayer->addChild(panelSprite);

  const Size panel = panelSprite->getContentSize();
  // "Hi" is only a placeholder. The start steps replace the string before fading the label in from
  // opacity 0. The text box is 120 narrower than the panel picture, so lines wrap inside its
  // edges.
  label = Label::create("Hi", "Arial Rounded MT Bold", 30, Size(panel.width - 120, panel.height),
                        TextHAlignment::LEFT, TextVAlignment::CENTER);
  label->setPosition(520.002533f * POSX, 280 * POSY);
  label->setScale(POSX, POSY);
  label->setOpacity(0);
  panelLayer->addChild(label);

  if (instruction) {
    OpenInstruction(1);
    backgroundItem->setEnabled(true);
  } else {
    // Touches pass through until the conclusion starts.
    backgroundItem->setEnabled(false);
    panelLayer->setPosition(0, -win.height);
  }
  return true;
}

void ConclusionPopup::OpenInstruction(int seconds) {
  scheduleOnce(&ConclusionPopup::StartInstruction, static_cast<float>(seconds));
}

// Must be called by whoever creates a conclusion popup, since `init` schedules only the
// instruction. `ParticleSetup::CallConclusion` does so with 0 seconds right after adding the
// popup.
void ConclusionPopup::OpenConclusion(int seconds) {
  scheduleOnce(&ConclusionPopup::StartConclusion, static_cast<float>(seconds));
}

void ConclusionPopup::StartInstruction() {
  isOpenConlusion = true;  // the popup the final burst builds is a conclusion
  const PopupText* text = popupTextFor(RunningView);
  // Without a text for `RunningView` nothing below is scheduled, so the panel stays off screen and
  // no experiment is started from here.
  if (!text) return;
  panelLayer->runAction(MoveTo::create(kSlideTime, Vec2(0, 0)));
  label->setString(shownText(text->instruction));
  label->runAction(FadeIn::create(kTextFadeTime));
  // Both timers count from this moment, not one after the other. An `instructionTime` of 10 leaves
  // 8.2 s for the voice, which starts at 1.8 s.
  scheduleOnce(&ConclusionPopup::Navigation, text->instructionTime);
  scheduleOnce(&ConclusionPopup::StartInstructionSound, kNarrationDelay);
}

// The instruction voice plays as an effect, over any background music. Other effects are stopped
// first so that they don't talk over it, and the effect volume is raised to full.
void ConclusionPopup::StartInstructionSound() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopAllEffects();
  audio->setEffectsVolume(1);
  if (const PopupText* text = popupTextFor(RunningView))
    audio->playEffect(text->instructionSound, false);
}

void ConclusionPopup::Navigation() {
  if (!popupTextFor(RunningView)) return;
  // Hidden first: the experiment's set-up sends requests of its own.
  demoClass::VexPromotion_HideMoreButton();
  Director::getInstance()->replaceScene(experimentScene(RunningView));
}

// Switching the cover on ends the time in which touches still reached the experiment below, so the
// child can't go on playing behind the text.
void ConclusionPopup::StartConclusion() {
  backgroundItem->setOpacity(255);
  backgroundItem->setEnabled(true);
  // Set back before the text lookup, so the next popup built is an instruction again even if this
  // one has no text.
  isOpenConlusion = false;
  const PopupText* text = popupTextFor(RunningView);
  if (!text) return;
  panelLayer->runAction(MoveTo::create(kSlideTime, Vec2(0, 0)));
  label->setString(shownText(text->conclusion));
  label->runAction(FadeIn::create(kTextFadeTime));
  scheduleOnce(&ConclusionPopup::StartConclusionSound, kNarrationDelay);
  // Leads to the level screen in two waits: a `conclusionTime` of 20 gives 20 s here plus 3 s in
  // `unLoadView`, 23 s after the slide begins.
  scheduleOnce(&ConclusionPopup::unLoadView, text->conclusionTime);
}

// Unlike the instruction voice, this one uses the background music channel, played once without
// looping, which is why the music volume is what gets raised.
void ConclusionPopup::StartConclusionSound() {
  var_which_class = 15;
  // The explanation is heard even with the music switch off.
  AudioEngine* audio = AudioEngine::getInstance();
  audio->setBackgroundMusicVolume(0.5f);
  if (const PopupText* text = popupTextFor(RunningView))
    audio->playBackgroundMusic(text->conclusionSound, false);
}

// Releases nothing itself; it only adds the last pause before the scene is replaced.
void ConclusionPopup::unLoadView() {
  scheduleOnce(&ConclusionPopup::MoveToLevelScreen, kLevelScreenWait);
}

void ConclusionPopup::MoveToLevelScreen() {
  var_which_class = 1;
  Director::getInstance()->replaceScene(LevelScreen1::scene());
}

// Serves both modes. `PlayArea::keyBackClicked` does nothing when it finds this popup as its
// parent or child, so a single back press builds one level screen.
void ConclusionPopup::keyBackClicked() {
  AudioEngine* audio = AudioEngine::getInstance();
  if (Music == 1) audio->setBackgroundMusicVolume(0.3f);
  audio->playBackgroundMusic("Screen 1.mp3", true);
  audio->stopAllEffects();
  Director::getInstance()->replaceSceneWithFade(LevelScreen1::scene(), 1.0f);
}

// Keeps the point in the popup's own frame. A null or empty set leaves the previous point in
// place.
void ConclusionPopup::recordTouch(TouchSet* touches) {
  if (Touch* t = touches ? touches->anyObject() : nullptr)
    lastTouch_ = convertToNodeSpace(t->getLocation());
}

void ConclusionPopup::ccTouchesBegan(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void ConclusionPopup::ccTouchesMoved(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void ConclusionPopup::ccTouchesEnded(TouchSet* touches, Event*) {
  recordTouch(touches);
}
