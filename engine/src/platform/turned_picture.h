// A turned picture drawn on the CPU into a buffer the size of its box on
// screen, for the software renderer: SDL's software triangles work out
// every pixel with two 64-bit divisions, which made the play area's two
// slowly turning rings the dearest thing in an experiment's frame. Here a
// pixel costs two additions and a texel read, only pixels where the
// picture can show are worked out, and the buffer then goes through SDL's
// plain copy in bands that leave out what is empty.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/texture.h"

namespace engine {

// A corner in target pixels (origin top-left) and its picture coordinates
// (0..1 across the picture).
struct TurnedCorner {
  float x, y, u, v;
};

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// The parallelogram with corners c0, c1, c3 (the fourth is c1 + c3 - c0).
struct TurnedQuad {
  TurnedCorner c0, c1, c3;
};

// The pixels of a box row the picture was worked out for: up to two runs,
// [first, last) from the box's left; everything else in the row is clear.
struct RowRuns {
  int first0 = 0, last0 = 0, first1 = 0, last1 = 0;
};

// The pixels whose centres the quad may cover, within `clip`.
PixelBox turnedBox(const TurnedQuad& q, const PixelBox& clip);

// Fills `box` of `out` (32-bit pixels, `pitch` bytes a row, the box's top
// left at out): the picture's nearest texel at each pixel centre inside the
// quad, times `tint` (as the library modulates: c * t / 255), and clear
// elsewhere. `texels` are straight-alpha, four bytes each with alpha last,
// already in the channel order the buffer takes, and `tint` is in that
// order too. `runs` gets a row each.
struct TurnedSource {
  const uint8_t* texels;
  int width, height;
  Texture::Ring ring;  // where its texels that show lie
};
void drawTurned(const TurnedSource& picture, const TurnedQuad& q, const uint8_t tint[4],
                const PixelBox& box, uint8_t* out, int pitch, std::vector<RowRuns>& runs);

// Rectangles (relative to the box) that hold every run: bands of rows,
// split in two where every row of the band has a gap in the middle.
std::vector<PixelBox> turnedParts(const std::vector<RowRuns>& runs, int bandHeight);

}  // namespace engine
