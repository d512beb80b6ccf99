/*
 * Checks delivery and removal of named notifications, then the trace of a headless message box.
 * Observers are lambdas that log into the fixture's calls list, so one comparison covers both who
 * was called and in what order. The notification center is a shared instance, which is why the
 * fixture resets it after each test.
 */
#include "engine/notification_center.h"

#include <gtest/gtest.h>

#include "engine/message_box.h"
#include "trace_capture.h"

using engine::NotificationCenter;

namespace {

struct Target : engine::Ref {};

class Notifications : public ::testing::Test {
 protected:
  // The registered lambdas capture fixture members by reference, so they must be gone before the
  // fixture is.
  void TearDown() override { nc->reset(); }
  NotificationCenter* nc = NotificationCenter::getInstance();
  Target a, b, c;
  std::vector<std::string> calls;
};

TEST_F(Notifications, PostReachesObserversOfThatNameInOrder) {
  Target payload;
  engine::Ref* seen = nullptr;
  nc->addObserver(
      &a,
      [&](engine::Ref* o) {
        calls.push_back("a");
        seen = o;
      },
      "done");
  nc->addObserver(
      &b, [&](engine::Ref*) { calls.push_back("b"); }, "done");
  nc->addObserver(
      &c, [&](engine::Ref*) { calls.push_back("c"); }, "other");
  nc->postNotification("done", &payload);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seen, &payload);

  calls.clear();
  // a loses one name and c loses everything, so the two posts that follow reach only b.
  nc->removeObserver(&a, "done");
  nc->removeAllObservers(&c);
  nc->postNotification("done");
  nc->postNotification("other");
  EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(Notifications, ChangesDuringAPostAreSafe) {
  // a removes itself and b; c adds a new observer. Only c runs after a,
  // and the newcomer is first called on the next post.
  nc->addObserver(
      &a,
      [&](engine::Ref*) {
        calls.push_back("a");
        nc->removeAllObservers(&a);
        nc->removeObserver(&b, "go");
      },
      "go");
  nc->addObserver(
      &b, [&](engine::Ref*) { calls.push_back("b"); }, "go");
  nc->addObserver(
      &c,
      [&](engine::Ref*) {
        calls.push_back("c");
        for (int i = 0; i < 50; ++i) {  // enough to move the list in memory
          nc->addObserver(
              &b, [&](engine::Ref*) { calls.push_back("new"); }, "later");
        }
        nc->addObserver(
            &b, [&](engine::Ref*) { calls.push_back("new"); }, "go");
        nc->postNotification("nested");  // a post inside a post
      },
      "go");
  nc->postNotification("go");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

  calls.clear();
  // c has to go first, or this post would run it again and register another "new". The first a and
  // b observers already removed themselves, so just the newcomer under b is left.
  nc->removeAllObservers(&c);
  nc->postNotification("go");
  EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

TEST(MessageBox, HeadlessOnlyTraces) {
  // The capture has to be in place before the call, since it sees just the events sent while it
  // lives.
  TraceCapture cap;
  engine::setMessageBoxHeadless(true);
  engine::MessageBox("Ask an adult to help you.", "Warning");
  EXPECT_EQ(
      cap.events,
      std::vector<std::string>{
          R"({"t":0.000,"ev":"msgbox","title":"Warning","text":"Ask an adult to help you."})"});
}

}  // namespace
