/*
 * Builds the title screen and runs it with timers and one touch handler. init lays out the sprites
 * while touch is still off; play_title_sound speaks the title after 0.5 s, and reset_title_sound
 * switches touch on 2.6 s later. ccTouchesBegan then tests the play button, language button, title
 * words and sound switch in that order. touch_lock, title_sound_lock and the play button's tag
 * keep presses from overlapping. A play press leads to PlayBtn_Action, directly or by way of
 * warning, and that replaces the scene.
 */
#include "frontend/HelloWorld.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/random.h"
#include "engine/user_default.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "frontend/LanguageSelection.h"
#include "frontend/LevelScreen1.h"

using namespace engine;

namespace {

// A point of the layout canvas, with the wide-screen shift on x.
Vec2 shifted(float x, float y) {
  // The offset is added after scaling, in design units. On the 480 x 320 design x 512 becomes 240
  // + 44 = 284, the middle of a 568-unit view.
  return Vec2(x * POSX + I5_Width, y * POSY);
}

// Scales each axis by itself, so art drawn for 1024 x 768 fills the same share of any design. At
// 480 x 320 that is about 0.469 across and 0.417 down; round or square buttons use LAYOUT_SCALE,
// about 0.443, instead.
void setFullScreenScale(Node* n) {
  n->setScaleX(POSX);
  n->setScaleY(POSY);
}

// Holds the -3 degree tilt through the 2.5 s pause, 3.1 s in all. The angles are absolute, so a
// wobble that starts before the last one has ended does not add to its tilt.
FiniteTimeAction* wobble3() {
  return Sequence::create({RotateTo::create(0.2f, 3), RotateTo::create(0.2f, 0),
                           RotateTo::create(0.2f, -3), DelayTime::create(2.5f)});
}

// Unlike wobble3, this one is upright again before its pause.
FiniteTimeAction* wobble5() {
  return Sequence::create({RotateTo::create(0.2f, 5), RotateTo::create(0.2f, 0),
                           RotateTo::create(0.2f, -5), RotateTo::create(0.2f, 0),
                           DelayTime::create(2.5f)});
}

// A quick press: down to half size and back to the size the button had,
// so a button hidden at scale 0 stays hidden and a single point.
FiniteTimeAction* pressPulse(const Node* button) {
  // The current scale is taken as the size to return to, so a pulse must not start while another
  // runs. Callers hold touch_lock for 0.5 s, longer than the 0.2 s pulse.
  const float sx = button->getScaleX(), sy = button->getScaleY();
  return Sequence::create(
      {ScaleTo::create(0.1f, 0.5f * sx, 0.5f * sy), ScaleTo::create(0.1f, sx, sy)});
}

}  // namespace

Scene* HelloWorld::scene() {
  Scene* s = Scene::create();
  s->addChild(HelloWorld::create());
  return s;
}

bool HelloWorld::init() {
  if (!Layer::init()) return false;

  auto* store = UserDefault::getInstance();
  // A language saved by the popup replaces the current number; without the flag LanguageID keeps
  // the value it had.
  if (store->getBoolForKey("IsLocalAppLanguage"))
    LanguageID = store->getIntegerForKey("MyMultiLanguageID");
  demoClass::My_LanguageCodeIs(10);

  // Marks the title as the current screen, which also makes foregroundMusicVolume respect the
  // music switch after a return from the background.
  var_which_class = 1;
  isMainScreen = true;
  setKeypadEnabled(true);
  // Touches stay off while the title is spoken: the narration timer
  // switches them on.
  demoClass::VexPromotion_ShowHomeScreenPopup(true);
  demoClass::VexPromotion_ShowMoreButton();
  GoogleAnalytics::sendScreen("Fizzbench_HelloWorld");

  auto* audio = AudioEngine::getInstance();
  if (Music == 1) {
    audio->playBackgroundMusic("Screen 1.mp3", true);
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(0.15f);
  } else {
    audio->setBackgroundMusicVolume(0);
  }

  // The wide picture is shown at its own size, centred with the offset; the standard one is scaled
  // to the design.
  if (isIphone5) {
    background = Sprite::create("main_bg_iphone5.png");
    background->setPosition(shifted(512, 384));
  } else {
    background = Sprite::create("main_bg.png");
    background->setPosition(Vec2(512 * POSX, 384 * POSY));
    setFullScreenScale(background);
  }
  addChild(background);

  sparkles = ParticleSystem::create("mainscreen_full_particle.plist");
  // The screen works without the sparkles, so a failed load just leaves them out.
  if (sparkles) {
    sparkles->setPosition(shifted(512, 0));
    setFullScreenScale(sparkles);
    addChild(sparkles);
  }

  title_word1 = Sprite::create("english_fizzo.png");
  title_word1->setPosition(shifted(507, 730));
  setFullScreenScale(title_word1);
  title_word1->setOpacity(0);
  title_word1->runAction(FadeIn::create(1.0f));
  addChild(title_word1);

  title_word2 = Sprite::create("english_benchle.png");
  // Starts far above the 768-unit canvas, so the word is out of sight during the 0.5 s delay.
  // title_word3 waits in the same way at x -1000, off the left side.
  title_word2->setPosition(shifted(516, 1500));
  setFullScreenScale(title_word2);
  title_word2->runAction(Sequence::create(
      {DelayTime::create(0.5f), EaseBounceInOut::create(MoveTo::create(0.3f, shifted(516, 533)))}));
  addChild(title_word2);

  title_word3 = Sprite::create("english_quorble.png");
  title_word3->setPosition(shifted(-1000, 401));
  setFullScreenScale(title_word3);
  title_word3->runAction(Sequence::create(
      {DelayTime::create(0.5f), EaseBounceInOut::create(MoveTo::create(0.3f, shifted(512, 401)))}));
  addChild(title_word3);

  play_plate = Sprite::create("playbg.png");
  play_plate->setPosition(shifted(512, 204));
  setFullScreenScale(play_plate);
  addChild(play_plate);

  play_button = Sprite::create("main_play.png");
  play_button->setPosition(shifted(514, 204));
  play_button->setScale(LAYOUT_SCALE);
  // The touch handler looks at the bounding box and not at visibility, so the button also answers
  // during the hidden part of a blink.
  play_button->runAction(RepeatForever::create(Blink::create(2.0f, 5)));
  addChild(play_button);

  play_light = Sprite::create("playbg-light.png");
  play_light->setPosition(shifted(514, 203));
  setFullScreenScale(play_light);
  play_light->setVisible(false);
  addChild(play_light);
  scheduleOnce(&HelloWorld::play_light_on, 5.0f);

  // Drawn at scale 0: only a touch on its very anchor point reaches it.
  language_button = Sprite::create("main_multi.png");
  language_button->setPosition(Vec2(0, 768 * POSY));
  language_button->setAnchorPoint(Vec2(0, 1));
  language_button->setScale(0);
  language_button->setRotation(-90);
  language_button->setVisible(false);
  addChild(language_button);

  sound_switch = Sprite::create(Music == 1 ? "main_sound-on.png" : "main_sound-off.png");
  // On the wide profile 1090 maps to about 511 + 44 = 555 of 568 units, close to the right edge.
  // The anchor at the top right corner makes the switch extend left and down from there.
  sound_switch->setPosition(isIphone5 ? shifted(1090, 384) : Vec2(1000 * POSX, 384 * POSY));
  sound_switch->setAnchorPoint(Vec2(1, 1));
  sound_switch->setScale(LAYOUT_SCALE);
  sound_switch->setRotation(-90);
  sound_switch->runAction(EaseBounceInOut::create(RotateTo::create(0.5f, 0)));
  addChild(sound_switch);

  demoClass::My_LanguageCodeIs(10);
  scheduleOnce(&HelloWorld::play_title_sound, 0.5f);
  // The beat of 1.1 s is longer than the 0.8 s the words need to drop in, so wobbles do not
  // disturb their entrance.
  schedule(&HelloWorld::effects, 1.1f);
  return true;
}

void HelloWorld::play_title_sound() {
  // Shared by the start timer and by taps on the title; a call while the title is still being
  // spoken is dropped.
  if (title_sound_lock != 0) return;
  AudioEngine::getInstance()->playEffect("fizzbench .mp3");
  title_sound_lock = 1;
  scheduleOnce(&HelloWorld::reset_title_sound, 2.6f);
}

void HelloWorld::reset_title_sound() {
  // After a play press the screen stays locked until it is replaced.
  if (!playPressed()) setTouchEnabled(true);
  title_sound_lock = 0;
}

// Tag 1 on the play button is the mark of a press. It is not cleared, because the press always
// ends in a new scene.
bool HelloWorld::playPressed() const {
  return play_button->getTag() == 1;
}

void HelloWorld::effects() {
  // The low two bits give 0 to 3 with equal chance, and 3 goes to the default case. title_word2
  // moves in all four.
  const int r = static_cast<int>(randomU32() & 3u);
  switch (r) {
    case 0:
      title_word2->runAction(Repeat::create(wobble3(), 2));
      break;
    case 1:
      title_word3->runAction(wobble5());
      title_word2->runAction(wobble3());
      break;
    case 2:
      title_word2->runAction(wobble3());
      break;
    default:
      sound_switch->runAction(Sequence::create(
          {RotateTo::create(0.2f, 5), RotateTo::create(0.2f, 0), RotateTo::create(0.2f, -5)}));
      title_word2->runAction(Repeat::create(wobble3(), 2));
      title_word3->runAction(wobble5());
      title_word3->runAction(Sequence::create(
          {ScaleTo::create(0.3f, 1.3f * LAYOUT_SCALE), ScaleTo::create(0.3f, LAYOUT_SCALE)}));
      break;
  }
}

void HelloWorld::play_light_on() {
  play_light->setVisible(true);
}

// Shows the supervision text for 6 s with no button to skip it, then lets PlayBtn_Action open the
// level screen. With the 0.7 s delay before it, the first play takes 6.7 s instead of 1.3 s.
void HelloWorld::warning() {
  setTouchEnabled(false);

  Sprite* panel = nullptr;
  if (isIphone5) {
    panel = Sprite::create("Warning-popup-iPhone5.png");
    panel->setPosition(shifted(512, 384));
  } else {
    panel = Sprite::create("Warning-popup.png");
    panel->setPosition(Vec2(512 * POSX, 384 * POSY));
    setFullScreenScale(panel);
  }
  // Panel, heading and message take 1000, 1001 and 1002 so that they stack in this order above the
  // title's sprites.
  addChild(panel, 1000);

  auto* heading = Label::create("WARNING", "Calibri", 20);
  heading->setColor(Color3B{255, 0, 0});
  heading->setPosition(shifted(512, 554));
  setFullScreenScale(heading);
  addChild(heading, 1001);

  // The text wraps at 300 units and fills its box from the top, so a longer message grows
  // downward, away from the heading.
  auto* message =
      Label::create("KIDS SHOULD NOT PERFORM THESE EXPERIMENTS WITHOUT ADULT SUPERVISION.",
                    "Calibri", 30, Size(300, 500), TextHAlignment::CENTER, TextVAlignment::TOP);
  message->setColor(Color3B{0, 0, 0});
  message->setPosition(shifted(512, 184));
  setFullScreenScale(message);
  addChild(message, 1002);

  scheduleOnce(&HelloWorld::PlayBtn_Action, 6.0f);
  AudioEngine::getInstance()->playEffect(
      "Kids should not perform these experiments without adult supervision.mp3");
}

void HelloWorld::PlayBtn_Action() {
  Director::getInstance()->replaceScene(LevelScreen1::scene());
}

void HelloWorld::stopMultiClickSound() {
  touch_lock = 0;
}

// Frees the same lock as stopMultiClickSound. A language press schedules both for 0.5 s.
void HelloWorld::Multi_Lang() {
  touch_lock = 0;
}

void HelloWorld::ccTouchesBegan(TouchSet* touches, Event*) {
  Touch* touch = touches->anyObject();
  if (!touch) return;
  // The children's bounding boxes are in this layer's coordinates, which differ from screen
  // coordinates once ScaleMyView_Global has squeezed the scene.
  touch_location = convertToNodeSpace(touch->getLocation());
  auto* audio = AudioEngine::getInstance();

  if (play_button->getBoundingBox().containsPoint(touch_location) && play_button->getTag() != 1 &&
      touch_lock == 0) {
    touch_lock = 1;
    setTouchEnabled(false);
    // reset_title_sound reads this tag. Without it, a title sound still running from an earlier
    // tap would switch touch back on before the scene changes.
    play_button->setTag(1);
    // The pulse and the jump on the spot last 1.2 s together, so they finish just before the 1.3 s
    // scene change.
    play_button->runAction(Sequence::create({ScaleTo::create(0.1f, 0.5f * LAYOUT_SCALE),
                                             ScaleTo::create(0.1f, LAYOUT_SCALE),
                                             JumpBy::create(1.0f, Vec2(0, 0), 7, 2)}));
    audio->playEffect("play button.mp3");
    if (auto* pop = ParticleSystem::create("pop.plist")) {
      pop->setPosition(shifted(521, 212));
      setFullScreenScale(pop);
      addChild(pop, 400000);
    }
    if (isWarning) {
      demoClass::VexPromotion_HideMoreButton();
      // Cleared for the rest of the run, so a later play from a new title screen goes straight to
      // the levels.
      isWarning = false;
      scheduleOnce(&HelloWorld::warning, 0.7f);
    } else {
      scheduleOnce(&HelloWorld::PlayBtn_Action, 1.3f);
    }
    return;
  }

  if (language_button->getBoundingBox().containsPoint(touch_location) && touch_lock == 0) {
    touch_lock = 1;
    // Tells keyBackClicked that the next back press is to close the popup.
    var_multi_lang = 1;
    scheduleOnce(&HelloWorld::stopMultiClickSound, 0.5f);
    audio->playEffect("other button.mp3");
    language_button->runAction(pressPulse(language_button));
    scheduleOnce(&HelloWorld::Multi_Lang, 0.5f);
    demoClass::VexPromotion_HideMoreButton();
    isMultiLanguagePopupOpen = true;
    lang = LanguageSelection::create();
    addChild(lang, 10000);
    return;
  }

  Sprite* words[] = {title_word1, title_word2, title_word3};
  bool onTitle = false;
  for (auto* w : words) onTitle = onTitle || w->getBoundingBox().containsPoint(touch_location);
  if (onTitle && title_sound_lock == 0 && !playPressed()) {
    play_title_sound();
    for (auto* w : words) {
      // Stopping a wobble halfway leaves the word tilted, so the rotation is set back by hand.
      w->stopAllActions();
      w->setRotation(0);
    }
    // The random wobbles pause while the words squash and stretch for 0.5 s; the timer started
    // below first comes round after that.
    unschedule(&HelloWorld::effects);
    for (auto* w : words) {
      w->runAction(Sequence::create(
          {ScaleTo::create(0.1f, 1.1f * LAYOUT_SCALE), ScaleTo::create(0.1f, POSX, 1.1f * POSY),
           ScaleTo::create(0.1f, 1.1f * POSX, POSY), ScaleTo::create(0.1f, POSX, 1.1f * POSY),
           ScaleTo::create(0.1f, POSX, POSY)}));
    }
    schedule(&HelloWorld::effects, 1.0f);
    return;
  }

  if (sound_switch->getBoundingBox().containsPoint(touch_location) && touch_lock == 0) {
    touch_lock = 1;
    scheduleOnce(&HelloWorld::stopMultiClickSound, 0.5f);
    sound_switch->runAction(pressPulse(sound_switch));
    audio->playEffect("other button.mp3");
    // Only the volume changes here; the track is neither stopped nor started again.
    if (Music == 1) {
      sound_switch->setTexture("main_sound-off.png");
      audio->setBackgroundMusicVolume(0);
      Music = 0;
    } else {
      sound_switch->setTexture("main_sound-on.png");
      audio->setBackgroundMusicVolume(0.15f);
      audio->setEffectsVolume(1.0f);
      Music = 1;
    }
  }
}

void HelloWorld::keyBackClicked() {
  // This flag must be tested before lang is used. A popup closed by its own button sets the flag
  // to 0 but leaves lang pointing at the old object.
  if (var_multi_lang == 1) {
    var_multi_lang = 0;
    if (lang) lang->removeFromParent();
    lang = nullptr;
    // Undoes what the popup's init hid, since removing the popup this way does not pass through
    // its button handler.
    demoClass::VexPromotion_ShowHomeScreenPopup(true);
    demoClass::VexPromotion_ShowMoreButton();
  } else {
    demoClass::CallGetInstance();
  }
}
