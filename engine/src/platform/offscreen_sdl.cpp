#include <SDL.h>

#include <cstring>

#include "engine/director.h"
#include "engine/log.h"
#include "image_codec.h"
#include "offscreen_render.h"
#include "platform/render_sdl.h"

namespace engine {

Color4B Frame::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color4B{0, 0, 0, 255};
  const uint8_t* p = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
  return Color4B{p[0], p[1], p[2], p[3]};
}

Frame renderOffscreen(const DrawList& list, const Rect& visible, const Rect& view, int w, int h) {
  Frame f;
  if (w <= 0 || h <= 0) return f;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    LOG_ERROR("cannot make an off-screen surface: " << SDL_GetError());
    return f;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    LOG_ERROR("cannot make a software renderer: " << SDL_GetError());
    SDL_FreeSurface(surface);
    return f;
  }
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  {
    DrawListRenderer renderer(r, false);
    renderer.render(list, visible, view);
  }
  SDL_RenderFlush(r);
  f.width = w;
  f.height = h;
  f.rgba.resize(size_t(w) * size_t(h) * 4);
  SDL_LockSurface(surface);
  for (int y = 0; y < h; ++y) {
    std::memcpy(f.rgba.data() + size_t(y) * size_t(w) * 4,
                static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                size_t(w) * 4);
  }
  SDL_UnlockSurface(surface);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return f;
}

Frame captureFrame(int w, int h) {
  Director* d = Director::getInstance();
  DrawList list;
  d->buildDrawList(list);
  // The director's view rectangle is in window pixels of its frame size;
  // scale it when the picture is asked for at another size.
  const Size frame = d->getFrameSize();
  Rect view = d->getViewRect();
  if (frame.width > 0 && frame.height > 0) {
    const float kx = float(w) / frame.width, ky = float(h) / frame.height;
    view =
        Rect(view.origin.x * kx, view.origin.y * ky, view.size.width * kx, view.size.height * ky);
  } else {
    view = Rect(0, 0, float(w), float(h));
  }
  return renderOffscreen(list, d->getVisibleArea(), view, w, h);
}

bool writeScreenshot(const std::string& pngPath, int w, int h) {
  Frame f = captureFrame(w, h);
  if (f.rgba.empty()) return false;
  // The frame is opaque whatever the blending left in the alpha channel.
  for (size_t i = 3; i < f.rgba.size(); i += 4) f.rgba[i] = 255;
  // The caller says what failed, in its own words.
  return writePng(pngPath, f.width, f.height, f.rgba.data());
}

}  // namespace engine
