#include "platform/render_sdl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/log.h"
#include "engine/texture.h"
#include "platform/turned_picture.h"

namespace engine {

namespace {
// A texture no frame has drawn for this long gives its GPU copy back.
constexpr uint64_t kEvictAfterFrames = 120;
// Turned pictures smaller than this on screen (in pixels) stay triangles,
// where a buffer's upkeep would cost more; a title sparkle of 20 x 20
// already costs a third of its triangles' time as a turned copy.
constexpr int kTurnedMinArea = 12 * 12;
// Rows a turned picture's copy takes at a time, leaving out what is empty
// at the sides of each band (and in a ring's hole).
constexpr int kTurnedBand = 16;

static_assert(sizeof(SDL_Color) == sizeof(Color4B));
}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, bool smoothTextures, Uint32 targetFormat)
    : renderer_(renderer), smooth_(smoothTextures) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (SDL_PixelFormatEnumToMasks(targetFormat, &bpp, &r, &g, &b, &a) && r == 0x00ff0000 &&
      b == 0x000000ff) {
    textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    swapRedBlue_ = true;
  }
}

// SDL's software renderer (2.26) gets textured quads wrong in two ways:
// - a pair of triangles sharing two corners that forms an axis-aligned
//   rectangle is turned into a rectangle copy that mirrors quarter-turned
//   quads;
// - a textured triangle much larger than ~800 pixels is sampled from the
//   wrong place and can read past the picture.
// So on that renderer every quad gets unshared corners for its second
// triangle, and large quads are cut into pieces of at most kMaxPiece pixels
// (exact, since the mapping is affine). Quads wholly outside the target are
// dropped first, which also keeps parked sprites far off-screen cheap.
//
// On every renderer, whatever the scene's transform, SDL never sees a corner
// it cannot handle: a quad with a corner that is not a number is dropped,
// and a quad reaching far past the target is first cut down to the part of
// it that covers the target (again exact: the cut is taken in the quad's
// own coordinates).
namespace {
constexpr float kMaxPiece = 256;
constexpr int kMaxPiecesPerSide = 64;
// How far from the target's origin, in pixels, a corner may lie untouched:
// past this a quad is cut down to what covers the target before anything
// else (so its pieces stay small, and floats keep their pixels).
constexpr float kReach = kMaxPiece * kMaxPiecesPerSide;

bool finite(const SDL_Vertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y);
}

// Corner (s, t) of the parallelogram c0, c1, c3: s along c0 to c1 and t
// along c0 to c3, picture coordinates following.
SDL_Vertex along(const SDL_Vertex& c0, const SDL_Vertex& c1, const SDL_Vertex& c3, float s,
                 float t) {
  SDL_Vertex v = c0;
  v.position.x =
      c0.position.x + (c1.position.x - c0.position.x) * s + (c3.position.x - c0.position.x) * t;
  v.position.y =
      c0.position.y + (c1.position.y - c0.position.y) * s + (c3.position.y - c0.position.y) * t;
  v.tex_coord.x = c0.tex_coord.x + (c1.tex_coord.x - c0.tex_coord.x) * s +
                  (c3.tex_coord.x - c0.tex_coord.x) * t;
  v.tex_coord.y = c0.tex_coord.y + (c1.tex_coord.y - c0.tex_coord.y) * s +
                  (c3.tex_coord.y - c0.tex_coord.y) * t;
  return v;
}
}  // namespace

namespace {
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

bool DrawListRenderer::withinReach(const SDL_Vertex& v) const {
  return finite(v) && std::fabs(v.position.x) <= kReach && std::fabs(v.position.y) <= kReach;
}

const int* DrawListRenderer::indicesForBatch(const DrawList& list, const DrawBatch& b) {
  const int* src = list.indices().data() + b.firstIndex;
  if (!software_ || !b.texture) {
    // The common case on a real window: every corner tame, nothing to do.
    bool tame = true;
    for (uint32_t i = 0; i < b.indexCount && tame; ++i)
      tame = withinReach(scratch_[size_t(src[i])]);
    if (tame) return src;
  }
  const bool cutInPieces = software_ && b.texture;
  scratchIndices_.clear();
  for (uint32_t i = 0; i + 6 <= b.indexCount; i += 6) {
    SDL_Vertex c0 = scratch_[size_t(src[i])], c1 = scratch_[size_t(src[i + 1])],
               c2 = scratch_[size_t(src[i + 2])], c3 = scratch_[size_t(src[i + 5])];
    if (!finite(c0) || !finite(c1) || !finite(c2) || !finite(c3)) continue;
    const float xs[4] = {c0.position.x, c1.position.x, c2.position.x, c3.position.x};
    const float ys[4] = {c0.position.y, c1.position.y, c2.position.y, c3.position.y};
    if (*std::max_element(xs, xs + 4) < 0 || *std::min_element(xs, xs + 4) > float(targetW_) ||
        *std::max_element(ys, ys + 4) < 0 || *std::min_element(ys, ys + 4) > float(targetH_))
      continue;
    const bool tame = withinReach(c0) && withinReach(c1) && withinReach(c2) && withinReach(c3);
    // Only parallelograms (every sprite and particle) are cut; other quads,
    // such as the wedges of a radial progress bar, go as their two triangles.
    // (within half a pixel, or the rounding of corners far away)
    const float slack =
        std::max(0.5f, 1e-5f * (*std::max_element(xs, xs + 4) - *std::min_element(xs, xs + 4) +
                                *std::max_element(ys, ys + 4) - *std::min_element(ys, ys + 4)));
    const bool parallelogram =
        std::fabs(c2.position.x - (c1.position.x + c3.position.x - c0.position.x)) < slack &&
        std::fabs(c2.position.y - (c1.position.y + c3.position.y - c0.position.y)) < slack;
    if (!parallelogram) {
      if (!tame) continue;  // no exact cut for these; far past the target they are dropped
      const int a = int(scratch_.size());
      for (const SDL_Vertex& v : {c0, c1, c2, c0, c2, c3}) scratch_.push_back(v);
      for (int k = 0; k < 6; ++k) scratchIndices_.push_back(a + k);
      continue;
    }
    if (!tame && !clipToTarget(c0, c1, c3)) continue;
    const SDL_Vertex q0 = c0, q1 = c1, q3 = c3;
    auto length = [](const SDL_Vertex& a, const SDL_Vertex& b) {
      return std::hypot(b.position.x - a.position.x, b.position.y - a.position.y);
    };
    auto pieces = [&](float len) {
      return cutInPieces ? std::clamp(int(std::ceil(len / kMaxPiece)), 1, kMaxPiecesPerSide) : 1;
    };
    const int nx = pieces(length(q0, q1)), ny = pieces(length(q0, q3));
    for (int py = 0; py < ny; ++py) {
      for (int px = 0; px < nx; ++px) {
        const float a0 = float(px) / nx, a1 = float(px + 1) / nx;
        const float b0 = float(py) / ny, b1 = float(py + 1) / ny;
        const int a = int(scratch_.size());
        const SDL_Vertex bl = along(q0, q1, q3, a0, b0), br = along(q0, q1, q3, a1, b0),
                         tr = along(q0, q1, q3, a1, b1), tl = along(q0, q1, q3, a0, b1);
        for (const SDL_Vertex& v : {bl, br, tr, bl, tr, tl}) scratch_.push_back(v);
        for (int k = 0; k < 6; ++k) scratchIndices_.push_back(a + k);
      }
    }
  }
  return scratchIndices_.data();
}

// The part of the parallelogram c0, c1, c3 that covers the whole target,
// as its new corners q0, q1, q3: the target's corners are taken into the
// quad's own coordinates (in double: far corners leave floats no digits).
// False when nothing is left or the quad is too thin to invert.
bool DrawListRenderer::clipToTarget(SDL_Vertex& c0, SDL_Vertex& c1, SDL_Vertex& c3) const {
  const double ux = double(c1.position.x) - c0.position.x,
               uy = double(c1.position.y) - c0.position.y;
  const double vx = double(c3.position.x) - c0.position.x,
               vy = double(c3.position.y) - c0.position.y;
  const double det = ux * vy - uy * vx;
  if (!std::isfinite(det) || std::fabs(det) < 1e-9) return false;
  double s0 = 1, s1 = 0, t0 = 1, t1 = 0;
  for (const double x : {0.0, double(targetW_)})
    for (const double y : {0.0, double(targetH_)}) {
      const double dx = x - c0.position.x, dy = y - c0.position.y;
      const double s = (dx * vy - dy * vx) / det, t = (ux * dy - uy * dx) / det;
      s0 = std::min(s0, s), s1 = std::max(s1, s);
      t0 = std::min(t0, t), t1 = std::max(t1, t);
    }
  s0 = std::clamp(s0, 0.0, 1.0), s1 = std::clamp(s1, 0.0, 1.0);
  t0 = std::clamp(t0, 0.0, 1.0), t1 = std::clamp(t1, 0.0, 1.0);
  if (!(s1 > s0 && t1 > t0)) return false;
  auto at = [&](double s, double t) {
    SDL_Vertex v = c0;
    v.position.x = float(c0.position.x + ux * s + vx * t);
    v.position.y = float(c0.position.y + uy * s + vy * t);
    v.tex_coord.x = float(c0.tex_coord.x + (double(c1.tex_coord.x) - c0.tex_coord.x) * s +
                          (double(c3.tex_coord.x) - c0.tex_coord.x) * t);
    v.tex_coord.y = float(c0.tex_coord.y + (double(c1.tex_coord.y) - c0.tex_coord.y) * s +
                          (double(c3.tex_coord.y) - c0.tex_coord.y) * t);
    return v;
  };
  const SDL_Vertex q0 = at(s0, t0), q1 = at(s1, t0), q3 = at(s0, t1);
  c0 = q0, c1 = q1, c3 = q3;
  return true;
}

DrawListRenderer::~DrawListRenderer() {
  for (auto& [serial, r] : textures_) SDL_DestroyTexture(r.texture);
  for (SDL_Texture* t : turnedBuffers_) SDL_DestroyTexture(t);
}

SDL_Texture* DrawListRenderer::textureFor(Texture* t) {
  if (!t || t->width() <= 0 || t->height() <= 0) return nullptr;
  Resident& r = textures_[t->serial()];
  r.lastFrame = frame_;
  if (r.texture && r.version == t->version()) return r.texture;
  int w = 0, h = 0;
  if (r.texture) SDL_QueryTexture(r.texture, nullptr, nullptr, &w, &h);
  if (!r.texture || w != t->width() || h != t->height()) {
    if (r.texture) SDL_DestroyTexture(r.texture);
    r.texture = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, t->width(),
                                  t->height());
    if (!r.texture) {
      LOG_WARN("cannot upload picture '" << t->name() << "': " << SDL_GetError());
      textures_.erase(t->serial());
      return nullptr;
    }
    SDL_SetTextureScaleMode(r.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  if (swapRedBlue_) {
    converted_.resize(t->pixels().size());
    SDL_ConvertPixels(t->width(), t->height(), SDL_PIXELFORMAT_RGBA32, t->pixels().data(),
                      t->width() * 4, textureFormat_, converted_.data(), t->width() * 4);
    SDL_UpdateTexture(r.texture, nullptr, converted_.data(), t->width() * 4);
  } else {
    SDL_UpdateTexture(r.texture, nullptr, t->pixels().data(), t->width() * 4);
  }
  r.version = t->version();
  return r.texture;
}

void DrawListRenderer::evictStale() {
  // Buffers for turned pictures beyond what a recent frame needed go back.
  while (turnedBuffers_.size() > turnedPeak_) {
    SDL_DestroyTexture(turnedBuffers_.back());
    turnedBuffers_.pop_back();
  }
  turnedPeak_ = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

double DrawListRenderer::drawGeometry(const DrawList& list, const DrawBatch& b, SDL_Texture* tex) {
  const int* indices = indicesForBatch(list, b);
  const int count =
      indices == scratchIndices_.data() ? int(scratchIndices_.size()) : int(b.indexCount);
  if (count == 0) return 0;
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_RenderGeometry(renderer_, tex, scratch_.data(), int(scratch_.size()), indices, count);
  ++drawCalls_;
  double area = 0;
  for (int i = 0; i + 2 < count; i += 3) {
    const SDL_FPoint a = scratch_[size_t(indices[i])].position,
                     p = scratch_[size_t(indices[i + 1])].position,
                     c = scratch_[size_t(indices[i + 2])].position;
    area += std::fabs((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / 2;
  }
  return area;
}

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
  auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1e-3f; };
  if (!parts.empty() && (!software_ || (!scaled && whole(dst.x) && whole(dst.y)))) {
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
  const Texture::Ring ring = picture->shownRing();
  const TurnedSource source{texelsInTargetOrder(picture), picture->width(), picture->height(),
                            ShownRing{ring.inner, ring.outer}};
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

bool DrawListRenderer::invisible(const int* quad) const {
  for (int k = 0; k < 6; ++k)
    if (scratch_[size_t(quad[k])].color.a != 0) return false;
  return true;
}

void DrawListRenderer::findLastCover(const DrawList& list, const Rect& view, size_t& batch,
                                     uint32_t& index) const {
  const auto& batches = list.batches();
  const int* all = list.indices().data();
  for (size_t bi = batches.size(); bi-- > 0;) {
    const DrawBatch& b = batches[bi];
    if (!b.texture || !b.texture->isOpaque() || b.blend != BlendMode::Alpha) continue;
    for (uint32_t q = b.firstIndex + b.indexCount; q >= b.firstIndex + 6; q -= 6) {
      const int* quad = all + q - 6;
      const SDL_Vertex &c0 = scratch_[size_t(quad[0])], &c1 = scratch_[size_t(quad[1])],
                       &c2 = scratch_[size_t(quad[2])], &c3 = scratch_[size_t(quad[5])];
      if (c0.color.a != 255 || c1.color.a != 255 || c2.color.a != 255 || c3.color.a != 255)
        continue;
      // An upright rectangle reaching past every edge of the view.
      const bool upright = c0.position.y == c1.position.y && c3.position.y == c2.position.y &&
                           c0.position.x == c3.position.x && c1.position.x == c2.position.x;
      if (!upright) continue;
      const float x0 = std::min(c0.position.x, c1.position.x),
                  x1 = std::max(c0.position.x, c1.position.x);
      const float y0 = std::min(c0.position.y, c3.position.y),
                  y1 = std::max(c0.position.y, c3.position.y);
      if (x0 <= view.getMinX() && y0 <= view.getMinY() && x1 >= view.getMaxX() &&
          y1 >= view.getMaxY()) {
        batch = bi;
        index = q - 6;
        return;
      }
    }
  }
}

// Quads wholly under an opaque upright picture drawn later cannot show.
// Covers are taken a pixel in from each side, and the quads a pixel out,
// so neither the library's rounding of a copy's edges nor a triangle's
// edge rule can leave a pixel of what is under showing.
void DrawListRenderer::markHidden(const DrawList& list, size_t firstBatch, uint32_t firstIndex) {
  const auto& batches = list.batches();
  const int* all = list.indices().data();
  hidden_.assign(list.indices().size() / 6 + 1, 0);
  hiddenQuads_ = 0;
  std::vector<CoverBox>& covers = covers_;
  covers.clear();
  for (size_t bi = batches.size(); bi-- > firstBatch;) {
    const DrawBatch& b = batches[bi];
    const bool opaque = b.texture && b.texture->isOpaque() && b.blend == BlendMode::Alpha;
    const uint32_t from = bi == firstBatch ? std::max(firstIndex, b.firstIndex) : b.firstIndex;
    for (uint32_t q = b.firstIndex + b.indexCount; q >= from + 6; q -= 6) {
      const int* quad = all + q - 6;
      const SDL_Vertex* c[4] = {&scratch_[size_t(quad[0])], &scratch_[size_t(quad[1])],
                                &scratch_[size_t(quad[2])], &scratch_[size_t(quad[5])]};
      CoverBox box{1e30f, 1e30f, -1e30f, -1e30f};
      for (const SDL_Vertex* v : c) {
        box.x0 = std::min(box.x0, v->position.x), box.x1 = std::max(box.x1, v->position.x);
        box.y0 = std::min(box.y0, v->position.y), box.y1 = std::max(box.y1, v->position.y);
      }
      if (!std::isfinite(box.x0 + box.x1 + box.y0 + box.y1)) continue;
      for (const CoverBox& cover : covers)
        if (box.x0 - 1 >= cover.x0 && box.y0 - 1 >= cover.y0 && box.x1 + 1 <= cover.x1 &&
            box.y1 + 1 <= cover.y1) {
          hidden_[(q - 6) / 6] = 1;
          ++hiddenQuads_;
          break;
        }
      if (hidden_[(q - 6) / 6] || !opaque) continue;
      const bool full = c[0]->color.a == 255 && c[1]->color.a == 255 && c[2]->color.a == 255 &&
                        c[3]->color.a == 255;
      const bool upright =
          c[0]->position.y == c[1]->position.y && c[3]->position.y == c[2]->position.y &&
          c[0]->position.x == c[3]->position.x && c[1]->position.x == c[2]->position.x;
      if (full && upright && box.x1 - box.x0 > 2 && box.y1 - box.y0 > 2)
        covers.push_back(CoverBox{box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1});
    }
  }
}

void DrawListRenderer::render(const DrawList& list, const Rect& visible, const Rect& view) {
  ++frame_;
  SDL_GetRendererOutputSize(renderer_, &targetW_, &targetH_);
  drawCalls_ = 0;
  unblendedCopies_ = 0;
  turnedCopies_ = 0;
  turnedUsed_ = 0;
  double covered = 0;
  const auto& in = list.vertices();
  const Size& design = visible.size;
  if (!in.empty() && design.width > 0 && design.height > 0) {
    const float sx = view.size.width / design.width;
    const float sy = view.size.height / design.height;
    const float ox = view.origin.x - visible.origin.x * sx;
    const float oy = view.origin.y + (visible.origin.y + design.height) * sy;
    // What lies outside the visible area never spills onto the bars.
    const SDL_Rect clip{int(std::lround(view.origin.x)), int(std::lround(view.origin.y)),
                        int(std::lround(view.size.width)), int(std::lround(view.size.height))};
    const bool clipped = clip.x > 0 || clip.y > 0 || clip.w < targetW_ || clip.h < targetH_;
    const SDL_Rect whole{0, 0, targetW_, targetH_};
    if (!SDL_IntersectRect(&clip, &whole, &clip_)) clip_ = SDL_Rect{};
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    scratch_.reserve(in.size() * 2 + 64);  // room for unshared corners and pieces
    scratch_.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
      const DrawVertex& v = in[i];
      SDL_Vertex& o = scratch_[i];
      o.position.x = ox + v.pos.x * sx;
      o.position.y = oy - v.pos.y * sy;  // y grows downwards in the window
      o.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
      o.tex_coord.x = v.uv.x;
      o.tex_coord.y = v.uv.y;
    }
    // Nothing drawn before an opaque picture that covers the whole view
    // can show: drawing starts at the last such picture.
    const auto& batches = list.batches();
    size_t firstBatch = 0;
    uint32_t firstIndex = 0;
    findLastCover(list, view, firstBatch, firstIndex);
    markHidden(list, firstBatch, firstIndex);
    for (size_t bi = firstBatch; bi < batches.size(); ++bi) {
      DrawBatch b = batches[bi];
      if (bi == firstBatch && firstIndex > b.firstIndex) {
        b.indexCount -= firstIndex - b.firstIndex;
        b.firstIndex = firstIndex;
      }
      if (b.indexCount == 0) continue;
      // A picture with no pixel that shows is never sent.
      if (b.texture && b.texture->isFullyTransparent()) continue;
      const SDL_BlendMode mode =
          b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
      SDL_Texture* tex = nullptr;
      if (b.texture) {
        tex = textureFor(b.texture);
        if (!tex) continue;
      } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
      }
      // Runs of quads in draw order: upright pictures go through the
      // texture copy, the rest as triangles.
      const int* all = list.indices().data();
      uint32_t run = b.firstIndex;
      const uint32_t end = b.firstIndex + b.indexCount;
      auto drawTriangles = [&](uint32_t upTo) {
        if (upTo <= run) return;
        DrawBatch part = b;
        part.firstIndex = run;
        part.indexCount = upTo - run;
        if (tex) SDL_SetTextureBlendMode(tex, mode);
        covered += drawGeometry(list, part, tex);
      };
      const bool opaque = b.texture && b.texture->isOpaque() && b.blend == BlendMode::Alpha;
      for (uint32_t q = b.firstIndex; q + 6 <= end; q += 6) {
        // Both blend modes weigh the colour by its alpha: at 0 nothing shows.
        if (!invisible(all + q) && !hidden_[q / 6] &&
            (!tex || !uprightCopies_ ||
             !(copyIfUpright(b.texture, tex, all + q, mode, opaque, covered) ||
               copyIfTurned(b.texture, all + q, mode, covered))))
          continue;
        drawTriangles(q);
        run = q + 6;
      }
      drawTriangles(end);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  coveredArea_ = targetW_ > 0 && targetH_ > 0 ? covered / (double(targetW_) * targetH_) : 0;
  if (frame_ % 60 == 0) evictStale();
}

}  // namespace engine
