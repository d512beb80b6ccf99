/*
 * Opens the equipment screen for chosen experiments and checks its pictures, name labels, next
 * button and exits. The experiment number travels through the global RunningView, which has to be
 * set before the scene is built, and the tests then read the finished layer's arrays directly.
 * Layout checks compare positions with canvas units scaled by POSX and POSY, and the last test
 * measures the panel's own pixels to learn how much room the names have.
 */
#include <utility>

#include "FrontendFixture.h"
#include "engine/texture.h"
#include "frontend/LevelScreen1.h"
#include "frontend/ScrollLayer.h"
#include "frontend/equipmentscreeen.h"

namespace {

class EquipmentScreen : public FrontendFixture {
 protected:
  // The returned layer belongs to the running scene, so a later open() replaces it and the older
  // pointer must not be used again.
  equipmentscreeen* open(int experiment) {
    RunningView = experiment;
    start(equipmentscreeen::scene());
    return screen<equipmentscreeen>();
  }
  // Counts the filled slots. Callers use the result as an upper bound for indexes, which relies on
  // the slots being filled from the front without gaps.
  static int pictures(const equipmentscreeen* s) {
    int n = 0;
    for (auto* t : s->tool) n += t != nullptr;
    return n;
  }
};

TEST_F(EquipmentScreen, ShowsEachExperimentsEquipmentWithNamesBelow) {
  const int expected[13] = {0, 5, 4, 7, 5, 3, 6, 4, 6, 6, 4, 3, 3};
  for (int e = 0; e <= 12; ++e) {
    SCOPED_TRACE(e);
    auto* s = open(e);
    ASSERT_EQ(pictures(s), expected[e]);
    for (int i = 0; i < expected[e]; ++i) {
      ASSERT_NE(s->label[i], nullptr);
      EXPECT_LT(s->label[i]->getPositionY(), s->tool[i]->getPositionY());
    }
  }
}

TEST_F(EquipmentScreen, LabelsKeepTheirOwnOffsets) {
  auto* s = open(8);
  EXPECT_EQ(s->label[3]->getString(), "Jug");
  EXPECT_EQ(s->tool[3]->getPosition(), engine::Vec2(804, 513));
  // The usual place is not directly below the picture: here the label sits 20 units left of it and
  // 110 below (804 - 784, 513 - 403).
  EXPECT_EQ(s->label[3]->getPosition(), engine::Vec2(784, 403));
  EXPECT_EQ(s->label[4]->getPosition(), engine::Vec2(514, 417));
  s = open(3);
  EXPECT_EQ(s->label[5]->getString(), "Sodium Tetraborate Decahnydrate");
  EXPECT_EQ(s->label[5]->getPosition(), engine::Vec2(348, 127));
}

TEST_F(EquipmentScreen, WideScreenShiftsTheScreenAndTheNextButtonAgain) {
  useWideScreen();
  auto* s = open(5);
  EXPECT_FLOAT_EQ(s->getPositionX(), 44);
  const auto pic = s->convertToWorldSpace(s->tool[0]->getPosition());
  EXPECT_FLOAT_EQ(pic.x, 239 * POSX + 44);
  const auto next = s->convertToWorldSpace(s->next_button->getPosition());
  // The layer's own shift gives 44 and the button's extra shift another 44, hence 88, while the
  // picture above moves by 44 only.
  EXPECT_FLOAT_EQ(next.x, 950 * POSX + 88);
}

TEST_F(EquipmentScreen, NextOpensTheInstructionOnlyOnce) {
  open(5);
  // Set to true first, so that finding it false afterwards proves the press cleared it.
  isOpenConlusion = true;
  advance(0.5f);
  touchDown(950, 685);
  touchUp(950, 685);
  // The second press comes before any frame has passed, while the old screen can still receive it;
  // it must add neither a sound nor a scene.
  touchDown(950, 685);
  touchUp(950, 685);
  frame();
  EXPECT_FALSE(isOpenConlusion);
  EXPECT_EQ(count(sfxFiles(), "other button.mp3"), 1);
  EXPECT_EQ(count(sceneNames(), "ConclusionPopup"), 1);
  EXPECT_EQ(runningSceneName(), "ConclusionPopup");
}

TEST_F(EquipmentScreen, TouchesElsewhereDoNothing) {
  auto* s = open(5);
  tap(512, 384);
  EXPECT_EQ(s->next_pressed, 0);
  EXPECT_EQ(runningSceneName(), "equipmentscreeen");
}

TEST_F(EquipmentScreen, BackKeyReturnsToTheLevelScreenOnThisExperiment) {
  // Marks a return visit, so the level screen opens on the experiment's page instead of playing
  // its rewind to page 1.
  isScrollLayerFirstTime = 1;
  open(5);
  back();
  frame();
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  EXPECT_EQ(screen<LevelScreen1>()->scroll_layer->current_page, 5);
}

// Left and right edge of the green board of the panel picture, along its
// middle row, in the screen layer's space: where the wooden frame ends.
std::pair<float, float> boardEdges(const engine::Sprite* panel) {
  const engine::Texture* t = panel->getTexture();
  const auto& px = t->pixels();
  const int row = t->height() / 2;
  auto green = [&](int x) {
    // Pixels are four bytes each, red first and alpha last. A pixel of 40, 90, 60, 255 counts as
    // green because 90 exceeds both 70 and 70; 60, 80, 50, 255 does not, as 80 is below 90.
    const uint8_t* p = &px[(static_cast<size_t>(row) * t->width() + x) * 4];
    return p[3] > 200 && p[1] > p[0] + 30 && p[1] > p[2] + 10;
  };
  // The scans run inwards from both ends and stop at the first green pixel. With no green at all
  // they meet at the last column, giving a board one pixel wide that the caller's width check
  // rejects.
  int left = 0, right = t->width() - 1;
  while (left < right && !green(left)) ++left;
  while (right > left && !green(right)) --right;
  const engine::Rect box = panel->getBoundingBox();
  // Layer units per texture pixel. With a box from 100 to 900 and a 400 pixel texture this is 2,
  // so green pixels 10 to 389 give edges 120 and 880; the + 1 takes in the last pixel's full
  // width.
  const float unit = box.size.width / t->width();
  return {box.getMinX() + left * unit, box.getMinX() + (right + 1) * unit};
}

// Every name stays on the board: one wider than the room around its place
// is scaled down evenly, still centred where the table puts it.
TEST_F(EquipmentScreen, EveryNameFitsOnTheBoardCentredOnItsPlace) {
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide screen" : "default screen");
    SetUp();
    if (wide) useWideScreen();
    for (int e = 1; e <= 12; ++e) {
      SCOPED_TRACE(e);
      auto* s = open(e);
      const auto [left, right] = boardEdges(s->panel);
      // Stops here if the edge scan found no sensible board, since the fit checks would then mean
      // nothing.
      ASSERT_LT(left + 100 * POSX, right);
      for (int i = 0; i < pictures(s); ++i) {
        const engine::Label* name = s->label[i];
        const engine::Rect box = name->getBoundingBox();
        EXPECT_GE(box.getMinX(), left) << name->getString();
        EXPECT_LE(box.getMaxX(), right) << name->getString();
        EXPECT_NEAR(box.getMidX(), name->getPositionX(), 0.01);
        EXPECT_FLOAT_EQ(name->getScaleX() / name->getScaleY(), POSX / POSY);
      }
    }
    auto* s = open(3);
    EXPECT_LT(s->label[5]->getScaleX(), POSX) << "the long chemical name shrinks";
    EXPECT_FLOAT_EQ(s->label[3]->getScaleX(), POSX) << "a name that fits keeps its size";
    TearDown();
  }
}

}  // namespace
