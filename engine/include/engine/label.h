// Text on screen: a sprite whose picture is its text, rendered with one of
// the fonts the game ships. The size is in design units; the glyphs are
// rendered at the window's scale so they stay crisp.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Sprite {
 public:
  // `dimensions` is the box the text wraps in (width 0: no wrapping; height
  // 0: as tall as the text).
  static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                       const Size& dimensions = Size(), TextHAlignment h = TextHAlignment::CENTER,
                       TextVAlignment v = TextVAlignment::TOP);
  using Sprite::init;
  bool init(const std::string& text, const std::string& fontName, float fontSize,
            const Size& dimensions, TextHAlignment h, TextVAlignment v);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setDimensions(const Size& d);
  const Size& getDimensions() const { return dimensions_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return fontName_; }
  void setHorizontalAlignment(TextHAlignment h);
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  void setVerticalAlignment(TextVAlignment v);
  TextVAlignment getVerticalAlignment() const { return vAlign_; }

  // Lines of the last layout (tests and layout checks).
  size_t lineCount() const { return lines_.size(); }
  const std::vector<std::string>& lines() const { return lines_; }

  // The font file a font name maps to ("Calibri" -> "Carlito-Regular.ttf").
  static std::string fontFileFor(const std::string& fontName);

 private:
  void updateTexture();
  std::string text_;
  std::string fontName_;
  float fontSize_ = 12;
  Size dimensions_;
  TextHAlignment hAlign_ = TextHAlignment::CENTER;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  std::vector<std::string> lines_;
  bool building_ = false;
};

}  // namespace engine
