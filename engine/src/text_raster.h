// Rasterising text with a font file, without the rest of the engine knowing
// which library does it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RasterFont {
 public:
  virtual ~RasterFont() = default;
  virtual int lineHeight() const = 0;                      // pixels
  virtual int measure(const std::string& utf8) const = 0;  // width in pixels
  // White glyphs, coverage in alpha, drawn into an RGBA canvas with the
  // line's top-left corner at (x, y). Parts outside the canvas are cut off.
  virtual void drawLine(const std::string& utf8, std::vector<uint8_t>& canvas, int canvasW,
                        int canvasH, int x, int y) const = 0;
};

// A font file (full path) at a pixel size; shared, opened once. Null when
// the file cannot be opened.
std::shared_ptr<RasterFont> openFont(const std::string& path, int pixelSize);

}  // namespace engine
