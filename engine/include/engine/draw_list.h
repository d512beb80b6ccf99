// The draw list: what one frame shows, as textured quads in design units,
// batched by texture and blend mode. The window backend and the off-screen
// screenshot renderer both consume it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine {

class Texture;

enum class BlendMode : uint8_t { Alpha, Additive };

struct DrawVertex {
  Vec2 pos;       // design units, origin bottom-left
  Color4B color;  // tint and opacity, straight alpha
  Vec2 uv;        // 0..1, origin top-left of the picture
};

struct DrawBatch {
  Texture* texture = nullptr;  // null: untextured (flat colour)
  BlendMode blend = BlendMode::Alpha;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class DrawList {
 public:
  // Corners in order: bottom-left, bottom-right, top-right, top-left.
  void addQuad(Texture* texture, BlendMode blend, const DrawVertex (&corners)[4]);
  void clear();
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  size_t quadCount() const { return vertices_.size() / 4; }

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawBatch> batches_;
};

}  // namespace engine
