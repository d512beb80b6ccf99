#include "platform/render_sdl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "engine/texture.h"

namespace engine {

namespace {
// A texture no frame has drawn for this long gives its GPU copy back.
constexpr uint64_t kEvictAfterFrames = 120;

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

bool DrawListRenderer::withinReach(const SDL_Vertex& v) const {
  return finite(v) && std::fabs(v.position.x) <= kReach && std::fabs(v.position.y) <= kReach;
}

const int* DrawListRenderer::indicesForBatch(const DrawList& list, const DrawBatch& b) {
  const int* src = list.indices().data() + b.firstIndex;
  const bool inParts = !software_ && b.texture && !b.texture->shownParts().empty();
  if ((!software_ || !b.texture) && !inParts) {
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
    if (inParts && addShownParts(q0, q1, q3, *b.texture)) continue;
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

// On a GPU renderer a mostly clear picture, turned or not, goes as the
// parts of it that hold pixels (Texture::shownParts): the same pixels,
// without shading the clear ones (a software rasteriser such as Mesa's
// shades every pixel of a quad). Parts meeting on one edge share its
// corners exactly, so they meet without seams. False when the picture's
// coordinates do not run along the quad's sides.
bool DrawListRenderer::addShownParts(const SDL_Vertex& q0, const SDL_Vertex& q1,
                                     const SDL_Vertex& q3, const Texture& t) {
  const float uS = q1.tex_coord.x - q0.tex_coord.x, vS = q1.tex_coord.y - q0.tex_coord.y;
  const float uT = q3.tex_coord.x - q0.tex_coord.x, vT = q3.tex_coord.y - q0.tex_coord.y;
  if (std::fabs(vS) > 1e-6f || std::fabs(uT) > 1e-6f || std::fabs(uS) < 1e-6f ||
      std::fabs(vT) < 1e-6f)
    return false;
  const float w = float(t.width()), h = float(t.height());
  for (const Rect& p : t.shownParts()) {
    float s0 = (p.origin.x / w - q0.tex_coord.x) / uS;
    float s1 = ((p.origin.x + p.size.width) / w - q0.tex_coord.x) / uS;
    float t0 = (p.origin.y / h - q0.tex_coord.y) / vT;
    float t1 = ((p.origin.y + p.size.height) / h - q0.tex_coord.y) / vT;
    if (s0 > s1) std::swap(s0, s1);
    if (t0 > t1) std::swap(t0, t1);
    s0 = std::max(s0, 0.f), s1 = std::min(s1, 1.f);
    t0 = std::max(t0, 0.f), t1 = std::min(t1, 1.f);
    if (!(s1 > s0 && t1 > t0)) continue;
    const int a = int(scratch_.size());
    const SDL_Vertex bl = along(q0, q1, q3, s0, t0), br = along(q0, q1, q3, s1, t0),
                     tr = along(q0, q1, q3, s1, t1), tl = along(q0, q1, q3, s0, t1);
    for (const SDL_Vertex& v : {bl, br, tr, bl, tr, tl}) scratch_.push_back(v);
    for (int k = 0; k < 6; ++k) scratchIndices_.push_back(a + k);
  }
  return true;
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

void DrawListRenderer::sampleExactly(const Texture* picture, SDL_Texture* tex, bool exact) {
  if (software_ || !smooth_ || !picture) return;
  Resident& r = textures_[picture->serial()];
  if (r.exact == exact) return;
  // Batched draws of this picture keep the sampling they were made with.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(tex, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  r.exact = exact;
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
    markHidden(list, view, firstBatch, firstIndex);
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
        if (tex) {
          SDL_SetTextureBlendMode(tex, mode);
          sampleExactly(b.texture, tex, false);
        }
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
