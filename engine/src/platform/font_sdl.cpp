// Text through SDL2_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/log.h"
#include "text_raster.h"

namespace engine {

namespace {

class TtfFont : public RasterFont {
 public:
  explicit TtfFont(TTF_Font* f) : font_(f) {}
  ~TtfFont() override { TTF_CloseFont(font_); }
  int lineHeight() const override { return TTF_FontLineSkip(font_); }
  int measure(const std::string& utf8) const override {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    return TTF_SizeUTF8(font_, utf8.c_str(), &w, &h) == 0 ? w : 0;
  }
  void drawLine(const std::string& utf8, std::vector<uint8_t>& canvas, int canvasW, int canvasH,
                int x, int y) const override {
    if (utf8.empty()) return;
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!s) return;
    SDL_LockSurface(s);
    const int x0 = std::max(0, x), x1 = std::min(canvasW, x + s->w);
    const int y0 = std::max(0, y), y1 = std::min(canvasH, y + s->h);
    for (int cy = y0; cy < y1; ++cy) {
      const uint8_t* src =
          static_cast<const uint8_t*>(s->pixels) + size_t(cy - y) * size_t(s->pitch);
      uint8_t* dst = canvas.data() + size_t(cy) * size_t(canvasW) * 4;
      for (int cx = x0; cx < x1; ++cx) {
        const uint8_t a = src[size_t(cx - x) * 4 + 3];
        uint8_t* d = dst + size_t(cx) * 4;
        d[0] = d[1] = d[2] = 255;
        d[3] = std::max(d[3], a);
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }

 private:
  TTF_Font* font_;
};

}  // namespace

std::shared_ptr<RasterFont> openFont(const std::string& path, int pixelSize) {
  static bool ready = TTF_Init() == 0;
  if (!ready) {
    LOG_ERROR("cannot start the font renderer: " << TTF_GetError());
    return nullptr;
  }
  static std::map<std::pair<std::string, int>, std::shared_ptr<RasterFont>> fonts;
  auto key = std::make_pair(path, pixelSize);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) return nullptr;
  auto font = std::make_shared<TtfFont>(f);
  fonts[key] = font;
  return font;
}

}  // namespace engine
