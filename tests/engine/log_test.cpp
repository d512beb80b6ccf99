// The log says a message a few times, then stops repeating it.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  // The sink's lambda holds `this`, so it is taken out before the fixture and its `lines` go away.
  void TearDown() override { engine::setLogSink(nullptr); }
  size_t countOf(const std::string& text) const {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

TEST_F(LogTest, ARepeatedMessageIsCutAfterFiveWithOneNotice) {
  for (int i = 0; i < 100000; ++i) LOG_WARN("bKGD: CRC error");
  LOG_WARN("picture 'a.png' cannot be decoded");
  EXPECT_EQ(countOf("bKGD: CRC error"), 5u);
  EXPECT_EQ(countOf("not shown again"), 1u);
  EXPECT_EQ(countOf("a.png"), 1u);
  // Five warnings, one notice and the picture line make 7. The picture line comes after the flood
  // and still gets through, so the limit counts each message apart.
  EXPECT_EQ(lines.size(), 7u);
  EXPECT_NE(lines[0].find("fizzbench warn: bKGD: CRC error"), std::string::npos);
}

}  // namespace
