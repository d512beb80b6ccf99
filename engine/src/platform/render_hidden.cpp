// What the renderer leaves out because it cannot show: quads at alpha 0,
// and whatever an opaque upright picture drawn later covers (all of it
// before one that covers the whole view).
#include "platform/render_sdl.h"

#include <algorithm>
#include <cmath>

#include "engine/texture.h"

namespace engine {

bool DrawListRenderer::invisible(const int* quad) const {
  for (int k = 0; k < 6; ++k)
    if (scratch_[size_t(quad[k])].color.a != 0) return false;
  return true;
}

// Fills hidden_: quads wholly under an opaque upright picture drawn later
// cannot show. Covers are taken a pixel in from each side, and the quads a
// pixel out, so neither the library's rounding of a copy's edges nor a
// triangle's edge rule can leave a pixel of what is under showing. Drawing
// may start at the last such picture covering the whole view (batch,
// index): nothing before it is looked at.
void DrawListRenderer::markHidden(const DrawList& list, const Rect& view, size_t& batch,
                                  uint32_t& index) {
  const auto& batches = list.batches();
  const int* all = list.indices().data();
  hidden_.assign(list.indices().size() / 6 + 1, 0);
  hiddenQuads_ = 0;
  covers_.clear();
  batch = 0, index = 0;
  for (size_t bi = batches.size(); bi-- > 0;) {
    const DrawBatch& b = batches[bi];
    const bool opaque = b.texture && b.texture->isOpaque() && b.blend == BlendMode::Alpha;
    for (uint32_t q = b.firstIndex + b.indexCount; q >= b.firstIndex + 6; q -= 6) {
      const int* quad = all + q - 6;
      const SDL_Vertex* c[4] = {&scratch_[size_t(quad[0])], &scratch_[size_t(quad[1])],
                                &scratch_[size_t(quad[2])], &scratch_[size_t(quad[5])]};
      CoverBox box{1e30f, 1e30f, -1e30f, -1e30f};
      for (const SDL_Vertex* v : c) {
        box.x0 = std::min(box.x0, v->position.x), box.x1 = std::max(box.x1, v->position.x);
        box.y0 = std::min(box.y0, v->position.y), box.y1 = std::max(box.y1, v->position.y);
      }
      if (!std::isfinite(box.x0 + box.x1 + box.y0 + box.y1)) continue;
      for (const CoverBox& cover : covers_)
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
      if (!full || !upright) continue;
      if (box.x0 <= view.getMinX() && box.y0 <= view.getMinY() && box.x1 >= view.getMaxX() &&
          box.y1 >= view.getMaxY()) {
        batch = bi, index = q - 6;
        return;
      }
      if (box.x1 - box.x0 > 2 && box.y1 - box.y0 > 2)
        covers_.push_back(CoverBox{box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1});
    }
  }
}

}  // namespace engine
