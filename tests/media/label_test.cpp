/*
 * Checks how text is broken into lines, sized, aligned and drawn. Line breaking is tested alone,
 * with a measuring function that counts characters, so it needs no font. The label tests then
 * build real labels, and those about placement draw the scene and look for lit pixels, because the
 * content size gives the box and not where the glyphs fall in it.
 */
#include <gtest/gtest.h>

#include "engine/label.h"
#include "media_fixture.h"
#include "text_layout.h"

using namespace engine;

namespace {

// One unit per character (code point), so the cases read plainly.
float codePoints(const std::string& s) {
  // Steps from lead byte to lead byte, so a three-byte curly quote adds one.
  float n = 0;
  for (size_t i = 0; i < s.size(); i += utf8SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

struct WrapCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(WrapText, BreaksAtSpacesOnlyWhereNeeded) {
  // Width 0 means no wrapping. At width 5, "aa bb" just fits and "cc" moves down, while the quoted
  // word fits in 8 because it is 8 characters, though 12 bytes. The no-break space literal is
  // split in two because a hex escape takes in every hex digit after it, and "bb" would be read as
  // part of it.
  const WrapCase cases[] = {
      {"aa bb cc", 0, {"aa bb cc"}},
      {"aa bb cc", 5, {"aa bb", "cc"}},
      {"aa bb cc", 2, {"aa", "bb", "cc"}},
      {"one\ntwo", 10, {"one", "two"}},
      {"a\n\nb", 10, {"a", "", "b"}},
      {"abcdefg", 3, {"abc", "def", "g"}},  // a word wider than the line
      {"aa\xC2\xA0"
       "bb cc",
       5,
       {"aa\xC2\xA0"
        "bb",
        "cc"}},  // a no-break space holds
      {"\xE2\x80\x9Cquoted\xE2\x80\x9D word", 8, {"\xE2\x80\x9Cquoted\xE2\x80\x9D", "word"}},
      {"", 5, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wrapText(c.text, c.width, codePoints), c.lines);
  }
}

class LabelTest : public MediaTest {
 protected:
  // Columns (design x) in which the frame has any lit pixel.
  static std::pair<int, int> inkColumns(const Frame& f) {
    // With nothing lit the result stays {width, -1}, so lo > hi marks an empty frame.
    int lo = f.width, hi = -1;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        if (f.at(x, y).r > 128) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
  }
};

TEST_F(LabelTest, WrapsInsideItsDimensions) {
  Label* l = Label::create("one two three four five six", "Calibri", 12, Size(60, 0),
                           TextHAlignment::LEFT);
  ASSERT_NE(l, nullptr);
  EXPECT_GT(l->lineCount(), 1u);
  EXPECT_FLOAT_EQ(l->getContentSize().width, 60);
  l->setAnchorPoint(Vec2(0, 0));
  // With the anchor at the bottom-left corner, the 60-wide box spans x 20 to 80, the limits
  // checked below.
  l->setPosition(Vec2(20, 10));
  scene_->addChild(l);
  auto [lo, hi] = inkColumns(shot());
  EXPECT_GE(lo, 20);
  EXPECT_LE(hi, 80);

  Label* one = Label::create("one two three four five six", "Calibri", 12);
  EXPECT_EQ(one->lineCount(), 1u);
  EXPECT_GT(one->getContentSize().width, 60);
}

TEST_F(LabelTest, AlignmentMovesTheTextInsideTheBox) {
  auto inkFor = [&](TextHAlignment h) {
    scene_->removeAllChildren();
    Label* l = Label::create("Hi", "Arial Rounded MT Bold", 20, Size(100, 30), h);
    l->setPosition(Vec2(50, 50));
    scene_->addChild(l);
    return inkColumns(shot());
  };
  auto left = inkFor(TextHAlignment::LEFT);
  auto centre = inkFor(TextHAlignment::CENTER);
  auto right = inkFor(TextHAlignment::RIGHT);
  // The 100-wide box centred at x 50 spans the whole stage, so left and right text must come
  // within 10 pixels of its sides.
  EXPECT_LT(left.first, 10);
  EXPECT_GT(right.second, 90);
  EXPECT_NEAR((centre.first + centre.second) / 2.0, 50, 3);
}

TEST_F(LabelTest, VerticalAlignmentPlacesTheLinesInTheBox) {
  auto inkRows = [&](TextVAlignment v) {
    scene_->removeAllChildren();
    Label* l = Label::create("Hi", "Calibri", 14, Size(100, 100), TextHAlignment::CENTER, v);
    l->setPosition(Vec2(50, 50));
    scene_->addChild(l);
    Frame f = shot();
    int top = f.height;
    // Rows run from the top, and the scan ends after the first lit one; f.height means none was
    // found.
    for (int y = 0; y < f.height && top == f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        if (f.at(x, y).r > 128) top = y;
    return top;
  };
  const int top = inkRows(TextVAlignment::TOP), mid = inkRows(TextVAlignment::CENTER),
            bottom = inkRows(TextVAlignment::BOTTOM);
  EXPECT_LT(top, 10);
  EXPECT_GT(mid, 30);
  EXPECT_GT(bottom, mid + 20);
}

TEST_F(LabelTest, SizeIsInDesignUnitsWhateverTheWindowScale) {
  Label* small = Label::create("Word", "Calibri", 20);
  Director::getInstance()->setFrameSize(300, 300);  // glyphs rendered three times finer
  Label* big = Label::create("Word", "Calibri", 20);
  EXPECT_NEAR(big->getContentSize().width, small->getContentSize().width, 2);
  EXPECT_NEAR(big->getContentSize().height, small->getContentSize().height, 2);
  // The texture grows with the window while the design size stays put; twice the width is a loose
  // bound for a threefold scale.
  EXPECT_GT(big->getTexture()->width(), 2 * small->getTexture()->width());
}

TEST_F(LabelTest, SetStringReRendersAndIsTraced) {
  std::vector<std::string> texts;
  setTraceSink([&](const TraceEvent& e) {
    // Other trace events reach the same sink and are passed over.
    if (e.name() != "text") return;
    for (const auto& [k, v] : e.fields())
      if (k == "text") texts.push_back(std::get<std::string>(v));
  });
  Label* l = Label::create("Hi", "Calibri", 20);
  const float narrow = l->getContentSize().width;
  l->setString("\xE2\x80\x9CHello\xC2\xA0there\xE2\x80\x9D");
  EXPECT_GT(l->getContentSize().width, narrow);
  EXPECT_EQ(l->getString(), "\xE2\x80\x9CHello\xC2\xA0there\xE2\x80\x9D");
  // One entry only: creating the label with "Hi" reports no text event, setString does.
  EXPECT_EQ(texts, (std::vector<std::string>{"\xE2\x80\x9CHello\xC2\xA0there\xE2\x80\x9D"}));
}

TEST_F(LabelTest, FontNamesMapToShippedFiles) {
  EXPECT_EQ(Label::fontFileFor("Arial Rounded MT Bold"), "Comfortaa-Bold.ttf");
  EXPECT_EQ(Label::fontFileFor("Calibri"), "Carlito-Regular.ttf");
  EXPECT_EQ(Label::fontFileFor("Comic Sans"), "Comfortaa-Bold.ttf");
  // An unknown font still draws text.
  EXPECT_GT(Label::create("Hi", "Comic Sans", 20)->getContentSize().width, 0);
}

TEST_F(LabelTest, NonsenseSizesAreClamped) {
  for (float size : {0.0f, -5.0f, std::nanf(""), 1e9f}) {
    Label* l = Label::create("Hi", "Calibri", size, Size(std::nanf(""), -3));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(std::isfinite(l->getContentSize().width));
    // A NaN height would fail here too, since comparisons with NaN are false.
    EXPECT_LE(l->getContentSize().height, 1000);
  }
}

}  // namespace
