// The copy roads of the renderer: upright pictures through the library's
// texture copy (cut to what shows, or as a mostly clear picture's parts),
// and on the software renderer turned or tinted ones drawn on the CPU.
#include "platform/render_sdl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/texture.h"
#include "platform/turned_picture.h"

namespace engine {

namespace {
// Turned pictures smaller than this on screen (in pixels) stay triangles,
// where a buffer's upkeep would cost more; a title sparkle of 20 x 20
// already costs a third of its triangles' time as a turned copy.
constexpr int kTurnedMinArea = 12 * 12;
// Rows a turned picture's copy takes at a time, leaving out what is empty
// at the sides of each band (and in a ring's hole).
constexpr int kTurnedBand = 16;
// Buffers a frame may use for turned pictures; past this (a storm of
// particles) the rest go as triangles rather than hold more memory.
constexpr size_t kTurnedBuffersAFrame = 96;

// One axis of a copy: texels [s, s + sn) land on pixels [d, d + dn), the
// other way round when mirrored.
struct Span {
  int s, sn;
  float d, dn;
};

// A scaled axis cut to the pixels [lo, hi) that show, as up to three
// spans: the whole texels inside (scaled exactly as before) and a texel
// at each end partly out of view, squeezed into the pixels of it that
// show. Ends are whole pixels, as the library takes them. Returns how many.
int cutToView(const Span& in, float lo, float hi, bool mirrored, Span out[3]) {
  const float v0 = std::max(in.d, lo), v1 = std::min(in.d + in.dn, hi);
  if (!(v1 > v0) || in.sn <= 0 || !(in.dn > 0)) return 0;
  if (in.d >= lo && in.d + in.dn <= hi) {
    out[0] = in;
    return 1;
  }
  const double k = double(in.dn) / in.sn;  // pixels a texel
  // Texels in the order they are shown, from the near edge.
  const double a = (v0 - in.d) / k, b = (v1 - in.d) / k;
  const int first = std::max(0, int(std::floor(a + 1e-6)));
  const int last = std::min(in.sn, int(std::ceil(b - 1e-6)));
  const int inFrom = std::clamp(int(std::ceil(a - 1e-6)), 0, in.sn);
  const int inTo = std::clamp(int(std::floor(b + 1e-6)), 0, in.sn);
  auto pixel = [&](int texel) { return float(std::round(in.d + texel * k)); };
  int n = 0;
  auto add = [&](int t0, int t1, float p0, float p1) {
    if (t1 <= t0 || !(p1 > p0)) return;
    const int s = mirrored ? in.s + in.sn - t1 : in.s + t0;
    out[n++] = Span{s, t1 - t0, p0, p1 - p0};
  };
  const float shownFrom = std::round(v0), shownTo = std::round(v1);
  if (inFrom > inTo) {  // all within one texel
    add(first, last, shownFrom, shownTo);
  } else {
    add(first, inFrom, shownFrom, pixel(inFrom));
    add(inFrom, inTo, pixel(inFrom), pixel(inTo));
    add(inTo, last, pixel(inTo), shownTo);
  }
  return n;
}
}  // namespace

// A quad that is an upright rectangle on screen and in its picture, one
// colour at every corner (every sprite that is not turned) is one texture
// copy, mirrored as its picture coordinates say; the library copies such
// rectangles far faster than it fills triangles.
bool DrawListRenderer::copyIfUpright(const Texture* picture, SDL_Texture* tex, const int* quad,
                                     SDL_BlendMode mode, bool opaque, double& covered) {
  const SDL_Vertex &c0 = scratch_[size_t(quad[0])], &c1 = scratch_[size_t(quad[1])],
                   &c2 = scratch_[size_t(quad[2])], &c3 = scratch_[size_t(quad[5])];
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  auto sameColour = [](const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  if (!withinReach(c0) || !withinReach(c1) || !withinReach(c2) || !withinReach(c3)) return false;
  if (!same(c0.position.y, c1.position.y) || !same(c3.position.y, c2.position.y) ||
      !same(c0.position.x, c3.position.x) || !same(c1.position.x, c2.position.x))
    return false;
  if (!same(c0.tex_coord.y, c1.tex_coord.y) || !same(c3.tex_coord.y, c2.tex_coord.y) ||
      !same(c0.tex_coord.x, c3.tex_coord.x) || !same(c1.tex_coord.x, c2.tex_coord.x))
    return false;
  if (!sameColour(c0.color, c1.color) || !sameColour(c0.color, c2.color) ||
      !sameColour(c0.color, c3.color))
    return false;
  const float x0 = std::min(c0.position.x, c1.position.x),
              x1 = std::max(c0.position.x, c1.position.x);
  const float y0 = std::min(c0.position.y, c3.position.y),
              y1 = std::max(c0.position.y, c3.position.y);
  if (x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) return true;  // nothing to draw
  int w = 0, h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  // The picture's left and top edges are those of the screen's left and top.
  const bool leftIsC0 = c0.position.x < c1.position.x;
  const bool topIsC3 = c3.position.y < c0.position.y;
  const float uLeft = leftIsC0 ? c0.tex_coord.x : c1.tex_coord.x;
  const float uRight = leftIsC0 ? c1.tex_coord.x : c0.tex_coord.x;
  const float vTop = topIsC3 ? c3.tex_coord.y : c0.tex_coord.y;
  const float vBottom = topIsC3 ? c0.tex_coord.y : c3.tex_coord.y;
  const int flip =
      (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
  const float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
  const float v0 = std::min(vTop, vBottom), v1 = std::max(vTop, vBottom);
  SDL_Rect src{int(std::lround(u0 * float(w))), int(std::lround(v0 * float(h))),
               int(std::lround((u1 - u0) * float(w))), int(std::lround((v1 - v0) * float(h)))};
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  // The software renderer scales a copy reaching past the target into a
  // scratch picture of its whole size first (the popups' sheet, twice the
  // screen's width, cost 5 ms a frame that way): such a copy is cut to
  // what can show.
  Span across[3] = {{src.x, src.w, dst.x, dst.w}}, down[3] = {{src.y, src.h, dst.y, dst.h}};
  int nAcross = 1, nDown = 1;
  const bool scaled =
      std::fabs(dst.w - float(src.w)) > 1e-3f || std::fabs(dst.h - float(src.h)) > 1e-3f;
  if (software_ && scaled) {
    const Span x = across[0], y = down[0];
    nAcross = cutToView(x, float(clip_.x), float(clip_.x + clip_.w),
                        (flip & SDL_FLIP_HORIZONTAL) != 0, across);
    nDown = cutToView(y, float(clip_.y), float(clip_.y + clip_.h), (flip & SDL_FLIP_VERTICAL) != 0,
                      down);
    if (nAcross == 0 || nDown == 0) return true;  // nothing of it shows
  }
  // The library tints or fades a copy through its slow general blitter
  // (six times the plain blend for the drawers' labels at 150 alpha): one
  // texel to a pixel, the CPU road tints it on its way into a buffer and
  // the plain blend follows.
  const bool tinted =
      c0.color.r != 255 || c0.color.g != 255 || c0.color.b != 255 || c0.color.a != 255;
  if (software_ && tinted && !scaled && copyIfTurned(picture, quad, mode, covered)) return true;
  auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1e-3f; };
  const bool oneToOne = !scaled && whole(dst.x) && whole(dst.y);
  sampleExactly(picture, tex, oneToOne);
  SDL_SetTextureColorMod(tex, c0.color.r, c0.color.g, c0.color.b);
  SDL_SetTextureAlphaMod(tex, c0.color.a);
  // An opaque picture at full strength replaces what is under it: the same
  // pixels as blending, without reading the target.
  const bool unblended = opaque && c0.color.a == 255;
  SDL_SetTextureBlendMode(tex, unblended ? SDL_BLENDMODE_NONE : mode);
  if (unblended) ++unblendedCopies_;
  // The plain copy where nothing is mirrored: the library's mirrored copy
  // takes a slower road even at no angle.
  auto copy = [&](const SDL_Rect& from, const SDL_FRect& to) {
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_, tex, &from, &to);
    else
      SDL_RenderCopyExF(renderer_, tex, &from, &to, 0.0, nullptr, SDL_RendererFlip(flip));
    ++drawCalls_;
    covered += double(to.w) * to.h;
  };
  // A mostly clear picture goes as the parts that hold pixels: the same
  // pixels, without filling the clear ones. The software renderer scales
  // each copy on its own, so there only at one texel to a pixel; a GPU
  // samples the whole picture, so its parts meet without seams at any size.
  const std::vector<Rect>& parts = picture->shownParts();
  if (!parts.empty() && (!software_ || oneToOne)) {
    const float kx = dst.w / float(src.w), ky = dst.h / float(src.h);
    const float ox = software_ ? std::round(dst.x) : dst.x,
                oy = software_ ? std::round(dst.y) : dst.y;
    for (const Rect& p : parts) {
      const SDL_Rect part{int(p.origin.x), int(p.origin.y), int(p.size.width), int(p.size.height)};
      SDL_Rect from;
      if (!SDL_IntersectRect(&part, &src, &from)) continue;
      const int dx =
          (flip & SDL_FLIP_HORIZONTAL) ? src.x + src.w - (from.x + from.w) : from.x - src.x;
      const int dy =
          (flip & SDL_FLIP_VERTICAL) ? src.y + src.h - (from.y + from.h) : from.y - src.y;
      copy(from, SDL_FRect{ox + float(dx) * kx, oy + float(dy) * ky, float(from.w) * kx,
                           float(from.h) * ky});
    }
  } else {
    for (int i = 0; i < nAcross; ++i)
      for (int j = 0; j < nDown; ++j)
        copy(SDL_Rect{across[i].s, down[j].s, across[i].sn, down[j].sn},
             SDL_FRect{across[i].d, down[j].d, across[i].dn, down[j].dn});
  }
  return true;
}

const uint8_t* DrawListRenderer::texelsInTargetOrder(const Texture* t) {
  if (!swapRedBlue_) return t->pixels().data();
  Resident& r = textures_[t->serial()];
  if (r.reordered.size() != t->pixels().size() || r.reorderedVersion != t->version()) {
    r.reordered.resize(t->pixels().size());
    SDL_ConvertPixels(t->width(), t->height(), SDL_PIXELFORMAT_RGBA32, t->pixels().data(),
                      t->width() * 4, textureFormat_, r.reordered.data(), t->width() * 4);
    r.reorderedVersion = t->version();
  }
  return r.reordered.data();
}

SDL_Texture* DrawListRenderer::turnedScratch(int w, int h) {
  if (turnedUsed_ >= kTurnedBuffersAFrame) return nullptr;
  if (turnedUsed_ == turnedBuffers_.size()) turnedBuffers_.push_back(nullptr);
  SDL_Texture*& t = turnedBuffers_[turnedUsed_];
  int haveW = 0, haveH = 0;
  if (t) SDL_QueryTexture(t, nullptr, nullptr, &haveW, &haveH);
  if (!t || haveW < w || haveH < h) {
    if (t) SDL_DestroyTexture(t);
    // Rounded up, so a picture turning in place keeps its buffer.
    auto roomFor = [](int n, int had) { return std::max(had, (n + 63) / 64 * 64); };
    t = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, roomFor(w, haveW),
                          roomFor(h, haveH));
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  }
  ++turnedUsed_;
  turnedPeak_ = std::max(turnedPeak_, turnedUsed_);
  return t;
}

// On the software renderer, a turned picture of some size (one colour at
// every corner) is drawn on the CPU into a buffer the size of its box and
// copied upright; see turned_picture.h.
bool DrawListRenderer::copyIfTurned(const Texture* picture, const int* quad, SDL_BlendMode mode,
                                    double& covered) {
  if (!software_ || !picture || picture->pixels().empty()) return false;
  const SDL_Vertex &c0 = scratch_[size_t(quad[0])], &c1 = scratch_[size_t(quad[1])],
                   &c2 = scratch_[size_t(quad[2])], &c3 = scratch_[size_t(quad[5])];
  if (!withinReach(c0) || !withinReach(c1) || !withinReach(c2) || !withinReach(c3)) return false;
  // Picture coordinates at the fourth corner follow the other three too.
  if (std::fabs(c2.position.x - (c1.position.x + c3.position.x - c0.position.x)) > 0.5f ||
      std::fabs(c2.position.y - (c1.position.y + c3.position.y - c0.position.y)) > 0.5f ||
      std::fabs(c2.tex_coord.x - (c1.tex_coord.x + c3.tex_coord.x - c0.tex_coord.x)) > 1e-4f ||
      std::fabs(c2.tex_coord.y - (c1.tex_coord.y + c3.tex_coord.y - c0.tex_coord.y)) > 1e-4f)
    return false;
  for (const SDL_Vertex* c : {&c1, &c2, &c3})
    if (std::memcmp(&c->color, &c0.color, sizeof(SDL_Color)) != 0) return false;
  auto corner = [](const SDL_Vertex& v) {
    return TurnedCorner{v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
  };
  const TurnedQuad q{corner(c0), corner(c1), corner(c3)};
  const PixelBox box = turnedBox(q, PixelBox{clip_.x, clip_.y, clip_.w, clip_.h});
  if (box.empty()) return true;  // nothing of it on the target
  if (box.w * box.h < kTurnedMinArea) return false;
  SDL_Texture* buffer = turnedScratch(box.w, box.h);
  if (!buffer) return false;
  const SDL_Rect part{0, 0, box.w, box.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(buffer, &part, &pixels, &pitch) != 0) return false;
  const uint8_t tint[4] = {swapRedBlue_ ? c0.color.b : c0.color.r, c0.color.g,
                           swapRedBlue_ ? c0.color.r : c0.color.b, c0.color.a};
  const TurnedSource source{texelsInTargetOrder(picture), picture->width(), picture->height(),
                            picture->shownRing()};
  drawTurned(source, q, tint, box, static_cast<uint8_t*>(pixels), pitch, turnedRuns_);
  SDL_UnlockTexture(buffer);
  SDL_SetTextureBlendMode(buffer, mode);
  for (const PixelBox& p : turnedParts(turnedRuns_, kTurnedBand)) {
    const SDL_Rect from{p.x, p.y, p.w, p.h}, to{box.x + p.x, box.y + p.y, p.w, p.h};
    SDL_RenderCopy(renderer_, buffer, &from, &to);
    ++drawCalls_;
    covered += double(p.w) * p.h;
  }
  ++turnedCopies_;
  return true;
}

}  // namespace engine
