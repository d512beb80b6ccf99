#include "engine/draw_list.h"

namespace engine {

void DrawList::addQuad(Texture* texture, BlendMode blend, const DrawVertex (&corners)[4]) {
  // Consecutive quads of one texture and blend share a batch, so a scene of
  // many copies of one picture costs one submission.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    DrawBatch b;
    b.texture = texture;
    b.blend = blend;
    b.firstIndex = static_cast<uint32_t>(indices_.size());
    batches_.push_back(b);
  }
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices_.insert(indices_.end(), quad, quad + 6);
  batches_.back().indexCount += 6;
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace engine
