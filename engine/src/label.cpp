/*
 * Renders text into a texture that the underlying sprite shows. The setters store a value and then
 * rebuild the picture: a font is picked by name, the text is wrapped and measured, the lines are
 * drawn onto a canvas, and the canvas becomes the texture. Pixels are made at the window's scale,
 * while the content size stays in design units, so layout does not depend on the window.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/trace.h"
#include "text_layout.h"
#include "text_raster.h"

namespace engine {

namespace {

// The game's font names and the free fonts that stand in for them.
struct FontMapping {
  const char* name;
  const char* file;
  const char* installed;  // the same file from its Debian package
};
constexpr FontMapping kFonts[] = {
    {"Arial Rounded MT Bold", "Comfortaa-Bold.ttf",
     "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"Calibri", "Carlito-Regular.ttf", "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"},
};
constexpr const FontMapping& kDefaultFont = kFonts[0];

// Accepts either the font name or the file name. The result refers to an entry of kFonts itself,
// so callers may compare addresses to learn whether they got the default.
const FontMapping& mappingFor(const std::string& name) {
  for (const auto& m : kFonts)
    if (name == m.name || name == m.file) return m;
  return kDefaultFont;
}

// The shipped file, or the packaged copy while the assets are not built.
std::shared_ptr<RasterFont> loadFont(const FontMapping& m, int px) {
  const std::string shipped = FileUtils::getInstance()->fullPathForFilename(m.file);
  // A shipped file that exists but fails to open also falls through to the installed copy.
  if (!shipped.empty() && FileUtils::getInstance()->isFileExist(m.file))
    if (auto f = openFont(shipped, px)) return f;
  return openFont(m.installed, px);
}

// Glyphs are drawn at the window's scale so they stay sharp on a big window.
float renderScale() {
  Director* d = Director::getInstance();
  const Size frame = d->getFrameSize(), design = d->getWinSize();
  if (design.width <= 0 || design.height <= 0) return 1;
  // The larger ratio wins: a 1920x1080 window over a 960x640 design gives max(2, 1.6875) = 2.
  const float s = std::max(frame.width / design.width, frame.height / design.height);
  return std::isfinite(s) ? std::clamp(s, 1.0f, 4.0f) : 1.0f;
}

// std::clamp lets NaN through, so non-finite values are replaced before the range is applied.
float sane(float v, float lo, float hi, float fallback) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

// Limit for one side in design units, applied before the render scale.
constexpr float kMaxTextBox = 8192;

}  // namespace

std::string Label::fontFileFor(const std::string& fontName) {
  return mappingFor(fontName).file;
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  return createWithInit<Label>(text, fontName, fontSize, dimensions, h, v);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize,
                 const Size& dimensions, TextHAlignment h, TextVAlignment v) {
  if (!Sprite::init()) return false;
  text_ = text;
  hAlign_ = h;
  vAlign_ = v;
  // Every setter below ends in updateTexture, which returns early while this flag is set. The
  // texture is then built once, from the complete set of values.
  building_ = true;
  setFontName(fontName);
  setFontSize(fontSize);
  setDimensions(dimensions);
  building_ = false;
  updateTexture();
  return true;
}

void Label::setString(const std::string& text) {
  if (traceEnabled()) trace(TraceEvent("text").str("text", text));
  // Unchanged text costs no rebuild, though the request has already been traced.
  if (text == text_) return;
  text_ = text;
  updateTexture();
}

void Label::setDimensions(const Size& d) {
  dimensions_ = Size(sane(d.width, 0, kMaxTextBox, 0), sane(d.height, 0, kMaxTextBox, 0));
  updateTexture();
}

void Label::setFontSize(float size) {
  fontSize_ = sane(size, 1, 512, 12);
  updateTexture();
}

void Label::setFontName(const std::string& name) {
  // Logs only when a new name falls back to the default entry, not when the default font was asked
  // for by its own name or file.
  if (name != fontName_ && &mappingFor(name) == &kDefaultFont && name != kDefaultFont.name &&
      name != kDefaultFont.file)
    LOG_INFO("font '" << name << "' is not shipped; using " << kDefaultFont.name);
  fontName_ = name;
  updateTexture();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
  hAlign_ = h;
  updateTexture();
}

void Label::setVerticalAlignment(TextVAlignment v) {
  vAlign_ = v;
  updateTexture();
}

void Label::updateTexture() {
  if (building_) return;
  const float scale = renderScale();
  // The font is opened in pixels: size 12 at scale 2 asks for 24.
  const int px = std::max(1, int(std::lround(fontSize_ * scale)));
  auto font = loadFont(mappingFor(fontName_), px);
  std::vector<std::string> lines;
  int lineH = px;
  if (font) {
    lineH = std::max(1, font->lineHeight());
    lines = wrapText(text_, dimensions_.width * scale,
                     [&](const std::string& s) { return float(font->measure(s)); });
  } else {
    LOG_WARN("no font could be opened for '" << fontName_ << "'; text is not drawn");
  }
  lines_ = lines;

  int textW = 0;
  // Without a font there are no lines, so neither this loop nor the drawing loop below touches the
  // null font.
  for (const auto& l : lines) textW = std::max(textW, font->measure(l));
  const int textH = lineH * int(lines.size());
  // The box is the given dimensions when there are any, else the text.
  const int boxW = dimensions_.width > 0 ? int(std::ceil(dimensions_.width * scale)) : textW;
  const int boxH = dimensions_.height > 0 ? int(std::ceil(dimensions_.height * scale)) : textH;

  std::vector<uint8_t> canvas(size_t(boxW) * size_t(boxH) * 4, 0);
  int y = 0;
  // Rows count downwards from the top. Text taller than its box gets a negative start: 60 pixels
  // of text in a box of 40 begins at -10 when centred.
  if (vAlign_ == TextVAlignment::CENTER) y = (boxH - textH) / 2;
  if (vAlign_ == TextVAlignment::BOTTOM) y = boxH - textH;
  for (const auto& l : lines) {
    const int w = font->measure(l);
    int x = 0;
    if (hAlign_ == TextHAlignment::CENTER) x = (boxW - w) / 2;
    if (hAlign_ == TextHAlignment::RIGHT) x = boxW - w;
    font->drawLine(l, canvas, boxW, boxH, x, y);
    y += lineH;
  }

  // Pixels are overwritten in place only when the texture has a single reference and is no
  // placeholder. Otherwise a new texture is made, since changing a shared one would alter what its
  // other holders show.
  if (!texture_ || texture_->getReferenceCount() > 1 || texture_->isPlaceholder()) {
    Sprite::setTexture(Texture::createWithPixels("label:" + text_, boxW, boxH, std::move(canvas)));
  } else {
    texture_->setPixels(boxW, boxH, std::move(canvas));
  }
  textureRect_ = Rect(0, 0, float(boxW), float(boxH));
  // Sizes are in design units whatever resolution the glyphs have.
  setContentSize(Size(float(boxW) / scale, float(boxH) / scale));
}

}  // namespace engine
