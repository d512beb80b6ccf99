/*
 * Builds the board of one experiment's equipment and leads on to the ConclusionPopup scene or back
 * to the level screen. init looks up the row for RunningView with equipmentOf and adds a picture
 * and a name for each entry, the names shrunk by fitOnBoard where the panel leaves too little
 * room. RunningView must therefore be set before scene() is called. After that the layer waits for
 * a touch on the next button or for the Back key.
 */
#include "frontend/equipmentscreeen.h"

#include <algorithm>
#include <vector>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "frame/GameGlobals.h"
#include "frontend/LevelScreen1.h"
#include "shell/ConclusionPopup.h"

using namespace engine;

namespace {

// One piece of equipment: its picture and name, where each stands on the
// layout canvas (the name sits a little below the picture).
struct Equipment {
  const char* picture;
  const char* name;
  // Canvas units: init multiplies x by POSX and y by POSY. The name has an x of its own because it
  // need not stand straight below the picture: the jar is at 804, its name at 784.
  float x, y;
  float labelX, labelY;
};

// The equipment of each experiment, in the order the pictures are added.
const std::vector<Equipment>& equipmentOf(int experiment) {
  // Row n - 1 belongs to experiment n, so the rows must keep the order of the level buttons' tags;
  // experiment 4 reads kTable[3], which starts with the cup. The table is static, so it is built
  // on the first call and the references returned stay valid.
  static const std::vector<Equipment> kTable[12] = {
      {{"eq_Aluminum Pipe.png", "Aluminium", 513, 519, 513, 409},
       {"eq_Bowl.png", "Bowl", 357, 262, 357, 182},
       {"eq_Copper Pipe.png", "Copper Pipe", 792, 516, 792, 406},
       {"eq_Magnet.png", "Magnet", 655, 265, 655, 185},
       {"eq_Pvc Pipe.png", "Pvc Pipe", 232, 520, 232, 410}},
      {{"eq_Cold Drink.png", "Cold Drink", 511, 280, 511, 170},
       {"eq_Mintgum.png", "Mintgum", 518, 507, 518, 427},
       {"eq_Papper Clip.png", "Paper Clip", 241, 510, 241, 430},
       {"eq_Thread.png", "Thread", 788, 511, 788, 431}},
      {{"eq_Boric Acid.png", "Boric Acid", 755, 552, 755, 472},
       {"eq_Calcium Chloride.png", "Calcium Chloride", 775, 209, 775, 129},
       {"eq_Copper Sulphate.png", "Copper Sulphate", 328, 384, 328, 304},
       {"eq_Ethanol.png", "Ethanol", 502, 561, 502, 481},
       {"eq_Gas Lighter1.png", "Gas Lighter", 250, 542, 250, 462},
       {"eq_Sodium Tetraborate Decahydrate.png", "Sodium Tetraborate Decahnydrate", 348, 207, 348,
        127},
       {"eq_Strontium Chloride.png", "Strontium Chloride", 708, 378, 708, 298}},
      {{"eq_Cup.png", "Cup", 519, 501, 519, 421},
       {"eq_Machine.png", "Machine", 358, 267, 358, 187},
       {"eq_pipe.png", "Pipe", 661, 269, 661, 189},
       {"eq_Tea Pot.png", "Tea Pot", 232, 527, 232, 427},
       {"eq_Water Jug.png", "Water Jug", 774, 526, 774, 426}},
      {{"eq_Bottle.png", "Bottle", 239, 434, 239, 294},
       {"eq_Lazer Light.png", "Lazer Light", 485, 387, 485, 307},
       {"eq_Mildly.png", "Mildly colored water", 775, 379, 775, 299}},
      {{"eq_Copper Dish.png", "Copper Dish", 231, 517, 231, 437},
       {"eq_Paper.png", "Paper", 784, 281, 784, 181},
       {"eq_Salt & Spoon.png", "Salt And Spoon", 511, 268, 511, 188},
       {"eq_Spounge.png", "Sponge", 780, 515, 780, 435},
       {"eq_Vinegar.png", "Vinegar", 515, 525, 515, 415},
       {"eq_Water Jug_phase6.png", "Water Jug", 231, 272, 231, 172}},
      {{"eq_Air Pump.png", "Air Pump", 312, 255, 312, 145},
       {"eq_Balloon.png", "Balloon", 299, 520, 299, 410},
       {"eq_Niddle.png", "Needle", 707, 267, 707, 157},
       {"eq_Oil.png", "Oil", 711, 484, 711, 404}},
      {{"eq_Baking Soda.png", "Baking Soda", 239, 270, 239, 160},
       {"eq_Candle.png", "Candle", 229, 524, 229, 414},
       {"eq_Gas Lighter2.png", "Gas Lighter", 781, 267, 781, 157},
       {"eq_Jar.png", "Jug", 804, 513, 784, 403},
       {"eq_Spoon.png", "Spoon", 514, 507, 514, 417},
       {"eq_Vinegar.png", "Vinegar", 517, 279, 517, 169}},
      {{"eq_Dish.png", "Dish", 509, 260, 509, 180},
       {"eq_Glass.png", "Glass", 230, 285, 230, 175},
       {"eq_Golf Ball.png", "Golf Ball", 512, 510, 512, 430},
       {"eq_Salt & Spoon.png", "Salt And Spoon", 802, 521, 802, 411},
       {"eq_Water Jug_phase9.png", "Water Jug", 251, 517, 251, 407},
       {"Extra_Spoon.png", "Spoon", 773, 262, 773, 152}},
      {{"eq_Chips Box.png", "Chips Can", 292, 520, 292, 410},
       {"eq_Gas Lighter3.png", "Gas Lighter", 721, 265, 721, 155},
       {"eq_Hydrogen.png", "Hydrogen Balloon", 713, 508, 713, 398},
       {"eq_Pump.png", "Air Pump", 311, 261, 311, 151}},
      {{"eq_Beaker Water.png", "Beaker Water", 790, 401, 790, 291},
       {"eq_Nut Bolt.png", "Nuts", 497, 378, 497, 268},
       {"eq_Ring.png", "Ring", 227, 402, 227, 292}},
      {{"eq_Corn Flakes.png", "Corn Flakes", 781, 385, 781, 275},
       {"eq_Magnet.png", "Magnet", 521, 364, 521, 254},
       {"eq_Water Bowl.png", "Water Bowl", 234, 391, 234, 281}},
  };
  static const std::vector<Equipment> kNone;
  // A number outside 1 to 12 gives an empty list, and the screen then shows its panel without
  // equipment.
  if (experiment < 1 || experiment > 12) return kNone;
  return kTable[experiment - 1];
}

void setFullScreenScale(Node* n) {
  n->setScaleX(POSX);
  n->setScaleY(POSY);
}

// The green board of each panel picture starts this far in from its left
// and right edges, in the picture's own units; the names are written on it.
constexpr float kBoardInset = 32;      // "equiment_panel.png"
constexpr float kWideBoardInset = 92;  // "eq_screeen_Iphone-BG.png"

// A name wider than the room the board leaves around its place is scaled
// down evenly to fit, staying centred where it stands.
void fitOnBoard(Label* name, const Sprite* panel, float inset) {
  // The box is measured after scaling and the content size before it, so unit is the number of
  // layer units to one picture unit, which converts the inset. The panel must have its scale and
  // position by now.
  const Rect box = panel->getBoundingBox();
  const float unit = box.size.width / panel->getContentSize().width;
  const float left = box.getMinX() + inset * unit, right = box.getMaxX() - inset * unit;
  const float x = name->getPositionX();
  // A centred name grows to both sides, so the distance to the nearer edge counts twice. With a
  // board from 32 to 968 and a name at 232, room is 2 * 200 = 400; a width of 500 then gives k =
  // 0.8.
  const float room = 2 * std::min(x - left, right - x);
  const float width = name->getBoundingBox().size.width;
  // A name centred on or beyond the board's edge has no room; it keeps its size instead of getting
  // a zero or negative scale.
  if (room <= 0 || width <= room) return;
  const float k = room / width;
  // Multiplied into the present scale, so the stretch from setFullScreenScale is kept.
  name->setScale(name->getScaleX() * k, name->getScaleY() * k);
}

}  // namespace

Scene* equipmentscreeen::scene() {
  Scene* s = Scene::create();
  s->addChild(equipmentscreeen::create());
  return s;
}

bool equipmentscreeen::init() {
  if (!Layer::init()) return false;

  setKeypadEnabled(true);
  setTouchEnabled(true);
  // The whole screen moves right on the wide screen; only the next button
  // adds the offset again.
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));

  const Vec2 centre(512 * POSX, 384 * POSY);
  background = Sprite::create("eq_screeen_Ipad-BG.png");
  background->setPosition(centre);
  setFullScreenScale(background);
  addChild(background, 0);

  if (isIphone5) {
    // This picture stays at its own size, without POSX and POSY, so fitOnBoard works with a unit
    // of 1 for it.
    panel = Sprite::create("eq_screeen_Iphone-BG.png");
  } else {
    panel = Sprite::create("equiment_panel.png");
    setFullScreenScale(panel);
  }
  panel->setPosition(centre);
  addChild(panel, 1);

  title_panel = Sprite::create("lbltittle_panel.png");
  title_panel->setPosition(Vec2(512 * POSX, 684 * POSY));
  setFullScreenScale(title_panel);
  addChild(title_panel, 1);

  // The box is in the panel picture's own units, because the label gets the same scale below; it
  // leaves 5 units free at each side and 10 above and below.
  const Size titleBox(title_panel->getContentSize().width - 10,
                      title_panel->getContentSize().height - 20);
  title_label = Label::create("Equipments we use in this experiment", "Arial Rounded MT Bold", 30,
                              titleBox, TextHAlignment::CENTER, TextVAlignment::CENTER);
  title_label->setColor(Color3B{255, 255, 255});
  title_label->setPosition(Vec2(512 * POSX, 684 * POSY));
  setFullScreenScale(title_label);
  addChild(title_label, 1);

  next_button = Sprite::create("Setting_next.png");
  next_button->setPosition(Vec2(950 * POSX + I5_Width, 685 * POSY));
  next_button->setScale(LAYOUT_SCALE);
  next_button->runAction(RepeatForever::create(Sequence::create(
      {ScaleTo::create(0.5f, 0.9f * LAYOUT_SCALE), ScaleTo::create(0.5f, LAYOUT_SCALE)})));
  addChild(next_button, 1);

  const auto& equipment = equipmentOf(RunningView);
  for (size_t i = 0; i < equipment.size() && i < static_cast<size_t>(kMaxTools); ++i) {
    const Equipment& e = equipment[i];
    tool[i] = Sprite::create(e.picture);
    // A picture that cannot be created leaves tool[i] null, so later users of the array must
    // check; its name is still added by the next loop.
    if (!tool[i]) continue;
    setFullScreenScale(tool[i]);
    tool[i]->setPosition(Vec2(100000, 1000000));
    addChild(tool[i], 1);
    tool[i]->setPosition(Vec2(e.x * POSX, e.y * POSY));
  }
  // A second loop, so that the names are added after all the pictures: they share z order 1, where
  // later children are drawn on top.
  for (size_t i = 0; i < equipment.size() && i < static_cast<size_t>(kMaxTools); ++i) {
    const Equipment& e = equipment[i];
    label[i] = Label::create(e.name, "Arial Rounded MT Bold", 30);
    setFullScreenScale(label[i]);
    label[i]->setPosition(Vec2(e.labelX * POSX, e.labelY * POSY));
    // Has to follow the scale and the position, because fitOnBoard measures both.
    fitOnBoard(label[i], panel, isIphone5 ? kWideBoardInset : kBoardInset);
    addChild(label[i], 1);
  }
  return true;
}

void equipmentscreeen::ccTouchesBegan(TouchSet* touches, Event*) {
  Touch* touch = touches->anyObject();
  if (!touch) return;
  // Converted by this layer, not its parent, because the wide screen moves the layer: with an
  // offset of 50, a touch at 1000 becomes 950, in the same space as the button's box.
  const Vec2 at = convertToNodeSpace(touch->getLocation());
  if (!next_button->getBoundingBox().containsPoint(at) || next_pressed != 0) return;

  isOpenConlusion = false;
  next_pressed = 1;
  next_button->runAction(Sequence::create({ScaleTo::create(0.5f, 0.9f * LAYOUT_SCALE),
                                           ScaleTo::create(0.5f, 1.1f * LAYOUT_SCALE),
                                           ScaleTo::create(0.5f, LAYOUT_SCALE)}));
  Director::getInstance()->replaceScene(ConclusionPopup::scene());
  AudioEngine::getInstance()->playEffect("other button.mp3");
}

void equipmentscreeen::keyBackClicked() {
  next_pressed = 0;
  isOpenConlusion = false;
  // After a pick from the strip isScrollLayerFirstTime is 1, so the level screen reopens without
  // its intro, on page RunningView.
  Director::getInstance()->replaceScene(LevelScreen1::scene());
}
