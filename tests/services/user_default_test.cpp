/*
 * Checks the settings store: typed values, saving, tracing, and what becomes of the file when it
 * is damaged, replaced by something else or only half written. Values are set in memory and reach
 * the disk on flush, so a test usually sets, flushes, reopens and reads back. UserDefault is a
 * shared instance with a shared file path, and the path has to be set after a reset and before the
 * next getInstance. Many tests also compare the folder listing, which exposes leftover temporary
 * files and files set aside.
 */
#include "engine/user_default.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/file_utils.h"
#include "temp_dir.h"
#include "trace_capture.h"

using engine::UserDefault;

namespace {

// Gives each test an empty folder and a store of its own. The instance is dropped again in
// TearDown, while the folder still exists.
class Store : public ::testing::Test {
 protected:
  void SetUp() override { reopen(); }
  void TearDown() override {
    // The fault setting outlives a test, so it is cleared here too in case an assertion ended the
    // test before its own cleanup.
    engine::setAtomicWriteFault(engine::AtomicWriteStep::None);
    UserDefault::resetInstance();
  }
  // Stands in for a restart of the game: unflushed values are lost and the file is read anew. Use
  // the returned pointer from then on, not one obtained earlier.
  UserDefault* reopen() {
    UserDefault::resetInstance();
    UserDefault::setFilePath(path());
    return UserDefault::getInstance();
  }
  std::string path() const { return dir.file("UserDefault.xml"); }
  std::vector<std::string> filesInDir() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
      names.push_back(e.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted to make comparisons
    // stable.
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDir dir;
};

TEST_F(Store, AbsentKeysReadAsDefaults) {
  UserDefault* ud = UserDefault::getInstance();
  EXPECT_FALSE(ud->getBoolForKey("IsLocalAppLanguage"));
  EXPECT_EQ(ud->getIntegerForKey("MyMultiLanguageID"), 0);
  EXPECT_EQ(ud->getFloatForKey("Scale_Ratio"), 0.0f);
  EXPECT_EQ(ud->getIntegerForKey("MyMultiLanguageID", 7), 7);
  EXPECT_TRUE(filesInDir().empty());  // reading creates nothing
}

TEST_F(Store, ValuesSurviveARestart) {
  UserDefault* ud = UserDefault::getInstance();
  // These characters need escaping in an XML attribute. The tab is the subtle one: written raw, an
  // XML reader may normalize it to a space and the key would no longer match.
  const std::string oddKey = "a \"<&>' b\tc";
  ud->setBoolForKey("View2isLocked", true);
  ud->setBoolForKey("Ad_Gravity_Bottom", false);
  ud->setIntegerForKey("min", INT_MIN);
  ud->setIntegerForKey("max", INT_MAX);
  // Compared with == after the restart, so the saved text must carry enough digits to restore the
  // same float. 1e-38f is below the smallest normal float, which covers subnormal values as well.
  ud->setFloatForKey("Scale_Ratio", 0.1f);
  ud->setFloatForKey("tiny", 1e-38f);
  ud->setIntegerForKey(oddKey, 5);
  ud->setIntegerForKey("retyped", 3);
  ud->setFloatForKey("retyped", 2.5f);  // the last write decides the type
  ASSERT_TRUE(ud->flush());

  ud = reopen();
  EXPECT_TRUE(ud->getBoolForKey("View2isLocked"));
  // The default passed here is true, so a false result can only have come from the file.
  EXPECT_FALSE(ud->getBoolForKey("Ad_Gravity_Bottom", true));
  EXPECT_EQ(ud->getIntegerForKey("min"), INT_MIN);
  EXPECT_EQ(ud->getIntegerForKey("max"), INT_MAX);
  EXPECT_EQ(ud->getFloatForKey("Scale_Ratio"), 0.1f);
  EXPECT_EQ(ud->getFloatForKey("tiny"), 1e-38f);
  EXPECT_EQ(ud->getIntegerForKey(oddKey), 5);
  EXPECT_EQ(ud->getFloatForKey("retyped"), 2.5f);
  // A key holding another type reads as the default; the 2.5 is not converted to 2.
  EXPECT_EQ(ud->getIntegerForKey("retyped"), 0);  // stored as float now
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"UserDefault.xml"});
}

TEST_F(Store, UnflushedWritesAreNotOnDisk) {
  UserDefault::getInstance()->setIntegerForKey("MyMultiLanguageID", 4);
  // The pending 4 is dropped with the old instance, so a reset does not flush.
  EXPECT_EQ(reopen()->getIntegerForKey("MyMultiLanguageID"), 0);
}

TEST_F(Store, WritesAndFlushesAreTraced) {
  TraceCapture cap;
  UserDefault* ud = UserDefault::getInstance();
  ud->setBoolForKey("IsLocalAppLanguage", true);
  ud->setIntegerForKey("MyMultiLanguageID", 3);
  // Has to be traced as 0.15, not as the longer decimal expansion of the nearest float.
  ud->setFloatForKey("Scale_Ratio", 0.15f);
  ud->flush();
  EXPECT_EQ(cap.events,
            (std::vector<std::string>{
                R"({"t":0.000,"ev":"store","key":"IsLocalAppLanguage","type":"bool","value":true})",
                R"({"t":0.000,"ev":"store","key":"MyMultiLanguageID","type":"int","value":3})",
                R"({"t":0.000,"ev":"store","key":"Scale_Ratio","type":"float","value":0.15})",
                R"({"t":0.000,"ev":"flush"})"}));
}

// Files the store cannot read are kept aside, byte for byte, and the game
// starts from defaults and can save again.
TEST_F(Store, DamagedFilesAreMovedAsideAndDefaultsUsed) {
  // Holds the value 6, so a reader that salvaged part of a truncated copy would fail the check for
  // 0 below.
  const std::string valid = engine::serializeUserDefault({{"MyMultiLanguageID", 6}});
  std::string binary;
  // 7919 is odd, so each run of 256 steps yields every byte value once, NUL included.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
  // Reopens the valid document by cutting its closing tag, then adds entries until it passes 2
  // MiB, so the result is well formed but very large.
  std::string huge = valid.substr(0, valid.find("</userDefaultRoot>"));
  while (huge.size() < (2u << 20)) huge += "<entry key=\"k\" type=\"int\">1</entry>\n";
  huge += "</userDefaultRoot>\n";
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "hello"},
      {"binary", binary},
      {"truncated", valid.substr(0, valid.size() - 10)},
      {"bad number", R"(<?xml version="1.0" encoding="utf-8"?>
<userDefaultRoot>
<entry key="n" type="int">abc</entry>
</userDefaultRoot>
)"},
      {"int too big", R"(<?xml version="1.0" encoding="utf-8"?>
<userDefaultRoot>
<entry key="n" type="int">99999999999</entry>
</userDefaultRoot>
)"},
      {"unknown type", R"(<?xml version="1.0" encoding="utf-8"?>
<userDefaultRoot>
<entry key="n" type="string">x</entry>
</userDefaultRoot>
)"},
      {"huge", huge},
      {"another root", "<settings><entry key=\"n\" type=\"int\">1</entry></settings>"},
      {"stray element",
       "<userDefaultRoot><entry key=\"n\" type=\"int\">1</entry><x/></userDefaultRoot>"},
      {"entry without a type", "<userDefaultRoot><entry key=\"n\">1</entry></userDefaultRoot>"},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // Removes what the previous case left, so that exactly one file can be expected below.
    for (const auto& name : filesInDir()) std::filesystem::remove(dir.file(name));
    dir.write("UserDefault.xml", bytes);
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("MyMultiLanguageID"), 0);
    auto names = filesInDir();
    // One file means the damaged one was moved, not copied, and that loading wrote no new store.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("UserDefault.xml.bad-", 0), 0u);
    EXPECT_EQ(dir.read(names[0]), bytes);

    ud->setIntegerForKey("MyMultiLanguageID", 2);
    ASSERT_TRUE(ud->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("MyMultiLanguageID"), 2);
  }
}

// A symbolic link is followed both ways: the values come from its target,
// the atomic write replaces the target, and the link stays a link.
TEST_F(Store, ALinkIsFollowedAndTheWriteReplacesItsTarget) {
  namespace fs = std::filesystem;
  const fs::path real = fs::path(dir.path()) / "real.xml";
  UserDefault::resetInstance();
  UserDefault::setFilePath(real.string());
  UserDefault::getInstance()->setIntegerForKey("MyMultiLanguageID", 4);
  ASSERT_TRUE(UserDefault::getInstance()->flush());
  // The target is relative, so it is resolved against the folder that holds the link.
  fs::create_symlink("real.xml", path());

  UserDefault* ud = reopen();
  EXPECT_EQ(ud->getIntegerForKey("MyMultiLanguageID"), 4);
  ud->setIntegerForKey("MyMultiLanguageID", 9);
  ASSERT_TRUE(ud->flush());
  EXPECT_TRUE(fs::is_symlink(path()));
  // Opens the target directly, which proves the new value went there and not into a separate file
  // under the link's name.
  UserDefault::resetInstance();
  UserDefault::setFilePath(real.string());
  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("MyMultiLanguageID"), 9);
}

// Only a plain file that fails to read is set aside: a folder or a pipe at
// the settings path is left exactly as it is, and nothing is written there.
TEST_F(Store, WhatIsNotAFileIsNeverMovedNorOverwritten) {
  namespace fs = std::filesystem;
  for (const bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "folder" : "pipe");
    // The second round finds the folder with keep.txt in it, which a plain remove would refuse to
    // delete.
    fs::remove_all(path());
    if (folder) {
      fs::create_directory(path());
      std::ofstream(path() + "/keep.txt") << "mine";
    } else {
      ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
    }
    // Opening a pipe for reading normally blocks until a writer appears, so a store that did so
    // without checking the file type would hang here.
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("MyMultiLanguageID", 3), 3);
    ud->setIntegerForKey("MyMultiLanguageID", 5);
    // The flush has to look at what is there, because a rename onto a pipe would succeed and
    // replace it.
    EXPECT_FALSE(ud->flush());
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"UserDefault.xml"});
    EXPECT_TRUE(folder ? fs::is_directory(path()) : fs::is_fifo(path()));
    if (folder) {
      EXPECT_TRUE(fs::exists(path() + "/keep.txt"));
    }
  }
}

// Files the game wrote before, and the same file after another tool laid
// it out anew (attributes reordered, other whitespace, comments, CDATA),
// read to the same values.
TEST_F(Store, ReadsItsOwnFilesAndReformattedOnes) {
  for (const char* name : {"written_by_the_game.xml", "reformatted.xml"}) {
    SCOPED_TRACE(name);
    // Overwriting is needed because the second round finds the first copy still in place.
    std::filesystem::copy_file(std::string(FIZZ_SOURCE_DIR) + "/tests/services/data/stores/" + name,
                               path(), std::filesystem::copy_options::overwrite_existing);
    UserDefault* ud = reopen();
    EXPECT_TRUE(ud->getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_TRUE(ud->getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(ud->getIntegerForKey("MyMultiLanguageID"), 4);
    EXPECT_EQ(ud->getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_EQ(ud->getIntegerForKey("a \"<&>' b\tc"), INT_MIN);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"UserDefault.xml"});  // nothing set aside
  }
}

TEST_F(Store, UnwritableFileIsReportedAndTheGameGoesOn) {
  UserDefault::resetInstance();
  // The parent folders do not exist and flush is expected not to create them.
  UserDefault::setFilePath(dir.file("no/such/folder/UserDefault.xml"));
  UserDefault* ud = UserDefault::getInstance();
  ud->setBoolForKey("View3isLocked", true);
  EXPECT_FALSE(ud->flush());
  // The failed flush leaves the value in memory, so the running game still sees it.
  EXPECT_TRUE(ud->getBoolForKey("View3isLocked"));
}

// A write that fails at any step leaves the previous file whole and no
// temporary file behind.
TEST_F(Store, FailedWriteKeepsThePreviousFile) {
  using Step = engine::AtomicWriteStep;
  for (Step step : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    UserDefault* ud = reopen();
    // Each round first saves 1 without a fault, so there is a whole previous file for the failing
    // write to endanger.
    ud->setIntegerForKey("n", 1);
    ASSERT_TRUE(ud->flush());
    ud->setIntegerForKey("n", 2);
    engine::setAtomicWriteFault(step);
    EXPECT_FALSE(ud->flush());
    // Cleared at once so that the next round's first flush can succeed.
    engine::setAtomicWriteFault(Step::None);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"UserDefault.xml"});
    EXPECT_EQ(reopen()->getIntegerForKey("n"), 1);
  }
}

// A child flushes numbered versions as fast as it can and is killed at
// varying moments; every time, the file must be one complete version.
TEST_F(Store, KilledDuringFlushesLeavesOneWholeVersion) {
  // Many keys with the same number make a mix of two versions visible.
  constexpr int kKeys = 300;
  for (int round = 0; round < 12; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child loops until it is killed and so never returns into the test runner. Its store is a
    // copy made by fork; parent and child share just the file.
    if (pid == 0) {
      UserDefault* ud = reopen();
      for (int version = 1;; ++version) {
        for (int k = 0; k < kKeys; ++k) ud->setIntegerForKey("key" + std::to_string(k), version);
        ud->flush();
      }
    }
    // The delay grows from 2 ms to 18.5 ms over the twelve rounds, so the kill lands at different
    // points of a flush.
    usleep(2000 + round * 1500);
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so nothing can change the file while it is read.
    waitpid(pid, &status, 0);

    if (!std::filesystem::exists(path())) continue;  // killed before the first rename
    UserDefault::Entries entries;
    ASSERT_TRUE(engine::parseUserDefault(dir.read("UserDefault.xml"), entries)) << round;
    ASSERT_EQ(entries.size(), static_cast<size_t>(kKeys));
    // Any entry can serve as the reference, since all of them must carry the same version.
    const int version = std::get<int>(entries.begin()->second);
    for (const auto& [key, value] : entries) ASSERT_EQ(std::get<int>(value), version) << key;
  }
}

}  // namespace

// A store named by a relative path is read from where it is, not looked up
// among the data files (which once set every such file aside as damaged).
TEST_F(Store, RelativePathIsReadInPlace) {
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // With a root that does not exist, a store that resolved its path through FileUtils could not
  // find its file.
  engine::FileUtils::getInstance()->setAssetsRoot("/nonexistent-assets");
  UserDefault::resetInstance();
  UserDefault::setFilePath("relative.xml");
  UserDefault::getInstance()->setIntegerForKey("MyMultiLanguageID", 4);
  ASSERT_TRUE(UserDefault::getInstance()->flush());
  UserDefault::resetInstance();
  UserDefault::setFilePath("relative.xml");
  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("MyMultiLanguageID"), 4);
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"relative.xml"});
  // The working directory belongs to the whole process, and the current one is about to be deleted
  // with the fixture.
  std::filesystem::current_path(cwd);
}
