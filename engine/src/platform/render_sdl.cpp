#include "platform/render_sdl.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/texture.h"

namespace engine {

namespace {
// A texture no frame has drawn for this long gives its GPU copy back.
constexpr uint64_t kEvictAfterFrames = 120;

static_assert(sizeof(SDL_Color) == sizeof(Color4B));
}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, bool smoothTextures)
    : renderer_(renderer), smooth_(smoothTextures) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
namespace {
constexpr float kMaxPiece = 256;
constexpr int kMaxPiecesPerSide = 64;
}  // namespace

const int* DrawListRenderer::indicesForBatch(const DrawList& list, const DrawBatch& b) {
  const int* src = list.indices().data() + b.firstIndex;
  if (!software_ || !b.texture) return src;
  scratchIndices_.clear();
  for (uint32_t i = 0; i + 6 <= b.indexCount; i += 6) {
    const SDL_Vertex c0 = scratch_[size_t(src[i])], c1 = scratch_[size_t(src[i + 1])],
                     c2 = scratch_[size_t(src[i + 2])], c3 = scratch_[size_t(src[i + 5])];
    const float xs[4] = {c0.position.x, c1.position.x, c2.position.x, c3.position.x};
    const float ys[4] = {c0.position.y, c1.position.y, c2.position.y, c3.position.y};
    if (*std::max_element(xs, xs + 4) < 0 || *std::min_element(xs, xs + 4) > float(targetW_) ||
        *std::max_element(ys, ys + 4) < 0 || *std::min_element(ys, ys + 4) > float(targetH_))
      continue;
    auto length = [](const SDL_Vertex& a, const SDL_Vertex& b) {
      return std::hypot(b.position.x - a.position.x, b.position.y - a.position.y);
    };
    auto pieces = [](float len) {
      return std::clamp(int(std::ceil(len / kMaxPiece)), 1, kMaxPiecesPerSide);
    };
    // Only parallelograms (every sprite and particle) are cut; other quads,
    // such as the wedges of a radial progress bar, go as their two triangles.
    const bool parallelogram =
        std::fabs(c2.position.x - (c1.position.x + c3.position.x - c0.position.x)) < 0.5f &&
        std::fabs(c2.position.y - (c1.position.y + c3.position.y - c0.position.y)) < 0.5f;
    if (!parallelogram) {
      const int a = int(scratch_.size());
      for (const SDL_Vertex& v : {c0, c1, c2, c0, c2, c3}) scratch_.push_back(v);
      for (int k = 0; k < 6; ++k) scratchIndices_.push_back(a + k);
      continue;
    }
    const int nx = pieces(length(c0, c1)), ny = pieces(length(c0, c3));
    // Corner (s, t) of the quad, s along bottom-left to bottom-right and t
    // along bottom-left to top-left.
    auto at = [&](float s, float t) {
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
    };
    for (int py = 0; py < ny; ++py) {
      for (int px = 0; px < nx; ++px) {
        const float s0 = float(px) / nx, s1 = float(px + 1) / nx;
        const float t0 = float(py) / ny, t1 = float(py + 1) / ny;
        const int a = int(scratch_.size());
        const SDL_Vertex bl = at(s0, t0), br = at(s1, t0), tr = at(s1, t1), tl = at(s0, t1);
        for (const SDL_Vertex& v : {bl, br, tr, bl, tr, tl}) scratch_.push_back(v);
        for (int k = 0; k < 6; ++k) scratchIndices_.push_back(a + k);
      }
    }
  }
  return scratchIndices_.data();
}

DrawListRenderer::~DrawListRenderer() {
  for (auto& [serial, r] : textures_) SDL_DestroyTexture(r.texture);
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
    r.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  t->width(), t->height());
    if (!r.texture) {
      LOG_WARN("cannot upload picture '" << t->name() << "': " << SDL_GetError());
      textures_.erase(t->serial());
      return nullptr;
    }
    SDL_SetTextureScaleMode(r.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  SDL_UpdateTexture(r.texture, nullptr, t->pixels().data(), t->width() * 4);
  r.version = t->version();
  return r.texture;
}

void DrawListRenderer::evictStale() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void DrawListRenderer::render(const DrawList& list, const Rect& visible, const Rect& view) {
  ++frame_;
  SDL_GetRendererOutputSize(renderer_, &targetW_, &targetH_);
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
    for (const DrawBatch& b : list.batches()) {
      if (b.indexCount == 0) continue;
      const SDL_BlendMode mode =
          b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
      SDL_Texture* tex = nullptr;
      if (b.texture) {
        tex = textureFor(b.texture);
        if (!tex) continue;
        SDL_SetTextureBlendMode(tex, mode);
      } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
      }
      const int* indices = indicesForBatch(list, b);
      const int count =
          indices == scratchIndices_.data() ? int(scratchIndices_.size()) : int(b.indexCount);
      if (count == 0) continue;
      SDL_RenderGeometry(renderer_, tex, scratch_.data(), int(scratch_.size()), indices, count);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % 60 == 0) evictStale();
}

}  // namespace engine
