// The screen profile chosen from the window size at launch.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "frame/AppDelegate.h"

namespace {

struct ProfileCase {
  float w, h;
  float designW, designH;
  bool wide;
  float visibleW;  // design units across the window shows
};

// Tests written with TEST_F take no parameter, so they need a fixture apart from the parameterised
// one below.
class CanvasTest : public GameFixture {};

class ScreenProfileTest : public GameFixture, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(ScreenProfileTest, LaunchDecidesDesignSizeAndWideOffset) {
  const ProfileCase c = GetParam();
  // The window size must be set before launch, which picks the profile from it.
  setWindow(c.w, c.h);
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());

  EXPECT_EQ(GlobalSizeX, c.w);
  EXPECT_EQ(GlobalSizeY, c.h);
  EXPECT_EQ(My_ScreenSize.width, c.designW);
  EXPECT_EQ(My_ScreenSize.height, c.designH);
  EXPECT_EQ(isIphone5, c.wide);
  // The offset is half the extra width of a wide landscape phone: (568 - 480) / 2 = 44. Wide
  // portrait windows get 44 as well, although their visible width is just the design's 320.
  EXPECT_EQ(I5_Width, c.wide ? 44 : 0);
  // The window's corners are the visible area's: the design area, or on a
  // wide landscape phone the design height with more across than 480.
  auto* d = engine::Director::getInstance();
  EXPECT_EQ(d->getWinSize().width, c.designW);
  EXPECT_EQ(d->getWinSize().height, c.designH);
  // On wide landscape phones the width follows from the height: 1334 x 750 shows 1334 * 320 / 750
  // = 569.17 units. The other windows show exactly the design width.
  EXPECT_NEAR(d->getVisibleSize().width, c.visibleW, 0.01);
  // Window points count y downwards from the top and GL points count it upwards, so the window's
  // bottom left is the origin and its top right is the far corner.
  const engine::Vec2 origin = d->convertToGL({0, c.h});
  EXPECT_NEAR(origin.x, 0, 1e-3);
  EXPECT_NEAR(origin.y, 0, 1e-3);
  const engine::Vec2 corner = d->convertToGL({c.w, 0});
  EXPECT_NEAR(corner.x, c.visibleW, 1e-2);
  EXPECT_NEAR(corner.y, c.designH, 1e-3);

  const auto launches = eventsOf("launch");
  ASSERT_EQ(launches.size(), 1u);
}

// Sizes must match exactly: 1136 x 641 and 1136 x 320 share a width with a wide phone and still
// get the tablet design. A square window counts as landscape, so 768 x 768 gets 1024 x 768.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenProfileTest,
                         ::testing::Values(
                             // The five wide phones, landscape and portrait.
                             ProfileCase{568, 320, 480, 320, true, 568},
                             ProfileCase{1136, 640, 480, 320, true, 568},
                             ProfileCase{1334, 750, 480, 320, true, 569.17f},
                             ProfileCase{1704, 960, 480, 320, true, 568},
                             ProfileCase{2208, 1242, 480, 320, true, 568.89f},
                             ProfileCase{320, 568, 320, 480, true, 320},
                             ProfileCase{640, 1136, 320, 480, true, 320},
                             ProfileCase{1242, 2208, 320, 480, true, 320},
                             // Everything else gets the tablet design.
                             ProfileCase{1024, 768, 1024, 768, false, 1024},
                             ProfileCase{1280, 800, 1024, 768, false, 1024},
                             ProfileCase{1136, 641, 1024, 768, false, 1024},
                             ProfileCase{1136, 320, 1024, 768, false, 1024},
                             ProfileCase{800, 1280, 768, 1024, false, 768},
                             ProfileCase{768, 768, 1024, 768, false, 1024}));

// Layout positions are given on a 1024 x 768 canvas. Here POSX is 480 / 1024, so 512 lands on 240,
// the middle of the design area; adding 44 gives 284, the middle of the 568 visible units.
TEST_F(CanvasTest, WideProfileLayoutCanvasPlacesCentreWithAndWithoutOffset) {
  setWindow(1136, 640);
  AppDelegate app;
  app.applicationDidFinishLaunching();
  EXPECT_FLOAT_EQ(512 * POSX, 240);
  EXPECT_FLOAT_EQ(384 * POSY, 160);
  EXPECT_FLOAT_EQ(512 * POSX + I5_Width, 284);
}

TEST_F(CanvasTest, PortraitTabletScalesTheCanvasUnevenly) {
  setWindow(800, 1280);
  AppDelegate app;
  app.applicationDidFinishLaunching();
  EXPECT_FLOAT_EQ(POSX, 0.75f);
  EXPECT_NEAR(POSY, 1.3333333f, 1e-6);
}

}  // namespace
