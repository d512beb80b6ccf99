#include "platform/render_sdl.h"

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

// SDL's software renderer draws a textured pair of triangles that forms an
// axis-aligned rectangle as a plain rectangle copy, and gets the picture's
// orientation wrong when the quad is turned by a quarter (90 or 270
// degrees). Such quads are given unshared corners so they go through the
// triangle path instead.
const int* DrawListRenderer::indicesForBatch(const DrawList& list, const DrawBatch& b) {
  const int* src = list.indices().data() + b.firstIndex;
  if (!software_ || !b.texture) return src;
  bool copied = false;
  for (uint32_t i = 0; i + 6 <= b.indexCount; i += 6) {
    const SDL_Vertex& v0 = scratch_[size_t(src[i])];
    const SDL_Vertex& v1 = scratch_[size_t(src[i + 1])];
    const bool quarterTurn = v0.position.x == v1.position.x && v0.position.y != v1.position.y;
    if (!quarterTurn) continue;
    if (!copied) {
      scratchIndices_.assign(src, src + b.indexCount);
      copied = true;
    }
    const int a = int(scratch_.size());
    const SDL_Vertex c0 = v0, c2 = scratch_[size_t(src[i + 2])];
    scratch_.push_back(c0);
    scratch_.push_back(c2);
    scratchIndices_[i + 3] = a;
    scratchIndices_[i + 4] = a + 1;
  }
  return copied ? scratchIndices_.data() : src;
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

void DrawListRenderer::render(const DrawList& list, const Size& design, const Rect& view) {
  ++frame_;
  const auto& in = list.vertices();
  if (!in.empty() && design.width > 0 && design.height > 0) {
    const float sx = view.size.width / design.width;
    const float sy = view.size.height / design.height;
    const float ox = view.origin.x, oy = view.origin.y + design.height * sy;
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
      SDL_RenderGeometry(renderer_, tex, scratch_.data(), int(scratch_.size()), indices,
                         int(b.indexCount));
    }
  }
  if (frame_ % 60 == 0) evictStale();
}

}  // namespace engine
