// The per-level open flags.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "frame/ViewManagement.h"

namespace {

// Each case reads the flags back through checkView and counts the traced store and flush events.
class ViewManagementTest : public GameFixture {};

TEST_F(ViewManagementTest, KeysFollowTheLevelNumber) {
  EXPECT_EQ(ViewManagement::keyFor(2), "View2isLocked");
  EXPECT_EQ(ViewManagement::keyFor(13), "View13isLocked");
}

TEST_F(ViewManagementTest, UnlockAndLockWriteAndFlushEach) {
  EXPECT_FALSE(ViewManagement::checkView(14));  // never written
  ViewManagement::UnLockView(5);
  EXPECT_TRUE(ViewManagement::checkView(5));
  ViewManagement::LockView(5);
  EXPECT_FALSE(ViewManagement::checkView(5));
  EXPECT_EQ(eventsOf("store").size(), 2u);
  EXPECT_EQ(eventsOf("flush").size(), 2u);
  engine::UserDefault::resetInstance();
  EXPECT_FALSE(ViewManagement::checkView(5));
}

TEST_F(ViewManagementTest, ResetOpensLevelsOneToTwelveWithOneFlush) {
  ViewManagement::LockView(13);
  // Drops the write and flush traced for LockView(13), so the counts below belong to the reset
  // alone.
  events_.clear();
  ViewManagement::resetAllView();
  for (int level = 1; level <= 12; ++level) EXPECT_TRUE(ViewManagement::checkView(level)) << level;
  // Level 13 was locked beforehand and must stay so, which shows that the reset stops at 12.
  EXPECT_FALSE(ViewManagement::checkView(13));
  const auto writes = eventsOf("store");
  ASSERT_EQ(writes.size(), 12u);
  EXPECT_EQ(writes.front().str("key"), "View1isLocked");
  EXPECT_EQ(writes.back().str("key"), "View12isLocked");
  EXPECT_EQ(eventsOf("flush").size(), 1u);
  // With a single flush, it has to come after the twelfth write; an earlier one would leave later
  // writes uncovered.
  EXPECT_EQ(events_.back().event.name(), "flush");
}

}  // namespace
