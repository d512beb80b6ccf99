#include "platform/turned_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL_endian.h>

// Pixels are handled as 32-bit words, alpha in the last byte.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);

namespace engine {

PixelBox turnedBox(const TurnedQuad& q, const PixelBox& clip) {
  const float xs[4] = {q.c0.x, q.c1.x, q.c3.x, q.c1.x + q.c3.x - q.c0.x};
  const float ys[4] = {q.c0.y, q.c1.y, q.c3.y, q.c1.y + q.c3.y - q.c0.y};
  const float minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
  const float minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
  if (!std::isfinite(minX + maxX + minY + maxY)) return {};
  // Pixel i is covered when its centre i + 0.5 lies inside.
  const float left = std::max(float(clip.x), std::floor(minX));
  const float top = std::max(float(clip.y), std::floor(minY));
  const float right = std::min(float(clip.x + clip.w), std::ceil(maxX));
  const float bottom = std::min(float(clip.y + clip.h), std::ceil(maxY));
  if (right <= left || bottom <= top) return {};
  return PixelBox{int(left), int(top), int(right - left), int(bottom - top)};
}

namespace {

// Slack, in texels, around the picture's ring: the pixel walk's fixed-point
// steps and the corners' float rounding never reach it.
constexpr double kRingSlack = 1;

// Narrows [lo, hi) to the pixels i where 0 <= a + i * k < 1.
void keepInside(double a, double k, double& lo, double& hi) {
  if (k == 0) {
    if (a < 0 || a >= 1) hi = lo;
  } else if (k > 0) {
    lo = std::max(lo, std::ceil(-a / k));
    hi = std::min(hi, std::ceil((1 - a) / k));
  } else {
    lo = std::max(lo, std::floor((1 - a) / k) + 1);
    hi = std::min(hi, std::floor(-a / k) + 1);
  }
}

// Where a + b i + c i^2 < 0 (c > 0): false when nowhere.
bool belowZero(double a, double b, double c, double& from, double& to) {
  const double d = b * b - 4 * a * c;
  if (d <= 0) return false;
  const double root = std::sqrt(d);
  from = (-b - root) / (2 * c), to = (-b + root) / (2 * c);
  return true;
}

// Pixels [first, last) of a row from the texel at (u, v), stepping (du, dv)
// a pixel (16.16 texels). Made once for each way of tinting and of channel
// order, so the inner loop has no choice to make; texel indices are held
// inside the picture only where a run's ends might stray past it.
template <bool kTinted, bool kClamped>
void walkRow(const uint8_t* texels, int width, int height, const uint8_t* tint, uint8_t* row,
             int first, int last, int64_t u, int64_t v, int64_t du, int64_t dv) {
  const int64_t maxU = width - 1, maxV = height - 1;
  const uint32_t tR = tint[0], tG = tint[1], tB = tint[2], tA = tint[3];
  const size_t stride = size_t(width);
  uint8_t* to = row + size_t(first) * 4;
  for (int i = first; i < last; ++i, u += du, v += dv, to += 4) {
    int64_t tu = u >> 16, tv = v >> 16;
    if constexpr (kClamped)
      tu = std::clamp<int64_t>(tu, 0, maxU), tv = std::clamp<int64_t>(tv, 0, maxV);
    uint32_t p;
    std::memcpy(&p, texels + (size_t(tv) * stride + size_t(tu)) * 4, 4);
    if constexpr (kTinted) {
      const uint32_t r = (p & 0xff) * tR / 255, g = ((p >> 8) & 0xff) * tG / 255;
      const uint32_t b = ((p >> 16) & 0xff) * tB / 255, a = (p >> 24) * tA / 255;
      p = r | g << 8 | b << 16 | a << 24;
    }
    std::memcpy(to, &p, 4);
  }
}

using RowWalker = void (*)(const uint8_t*, int, int, const uint8_t*, uint8_t*, int, int, int64_t,
                           int64_t, int64_t, int64_t);

template <bool kClamped>
RowWalker walkerFor(bool tinted) {
  return tinted ? walkRow<true, kClamped> : walkRow<false, kClamped>;
}

}  // namespace

void drawTurned(const TurnedSource& picture, const TurnedQuad& q, const uint8_t tint[4],
                const PixelBox& box, uint8_t* out, int pitch, std::vector<RowRuns>& runs) {
  runs.assign(size_t(std::max(0, box.h)), RowRuns{});
  if (box.empty()) return;
  const double e1x = double(q.c1.x) - q.c0.x, e1y = double(q.c1.y) - q.c0.y;
  const double e2x = double(q.c3.x) - q.c0.x, e2y = double(q.c3.y) - q.c0.y;
  const double det = e1x * e2y - e1y * e2x;
  const bool drawable = picture.texels && picture.width > 0 && picture.height > 0 &&
                        std::isfinite(det) && std::fabs(det) > 1e-9;
  const double w = picture.width, h = picture.height;
  // Where a pixel lies along the quad's sides (s from c0 to c1, t from c0
  // to c3) and in the picture, and how each changes a pixel to the right
  // and a pixel down.
  const double sx = e2y / det, sy = -e2x / det, tx = -e1y / det, ty = e1x / det;
  const double uS = (double(q.c1.u) - q.c0.u) * w, uT = (double(q.c3.u) - q.c0.u) * w;
  const double vS = (double(q.c1.v) - q.c0.v) * h, vT = (double(q.c3.v) - q.c0.v) * h;
  const double uStep = uS * sx + uT * tx, vStep = vS * sx + vT * tx;
  const bool tinted = tint[0] != 255 || tint[1] != 255 || tint[2] != 255 || tint[3] != 255;
  const RowWalker walk = walkerFor<false>(tinted);
  const RowWalker walkClamped = walkerFor<true>(tinted);
  const int64_t du = std::llround(uStep * 65536), dv = std::llround(vStep * 65536);
  // Squared distance from the picture's centre along a row:
  // c0 + c1 i + c2 i^2, and the ring's limits squared.
  const double c2 = uStep * uStep + vStep * vStep;
  const double outer = picture.ring.outer + kRingSlack;
  const double inner = std::max(0.0, picture.ring.inner - kRingSlack);

  for (int j = 0; j < box.h; ++j) {
    uint8_t* row = out + size_t(j) * size_t(pitch);
    const double dx = box.x + 0.5 - q.c0.x, dy = box.y + j + 0.5 - q.c0.y;
    const double s0 = dx * sx + dy * sy, t0 = dx * tx + dy * ty;
    const double u0 = double(q.c0.u) * w + s0 * uS + t0 * uT;
    const double v0 = double(q.c0.v) * h + s0 * vS + t0 * vT;
    double lo = 0, hi = box.w, holeFrom = 0, holeTo = 0;
    if (drawable) {
      keepInside(s0, sx, lo, hi);
      keepInside(t0, tx, lo, hi);
      const double pu = u0 - w / 2, pv = v0 - h / 2;
      const double c0 = pu * pu + pv * pv, c1 = 2 * (pu * uStep + pv * vStep);
      double from = 0, to = 0;
      if (c2 > 1e-12) {
        if (belowZero(c0 - outer * outer, c1, c2, from, to)) {
          lo = std::max(lo, std::ceil(from));
          hi = std::min(hi, std::floor(to) + 1);
        } else {
          hi = lo;
        }
        // Pixels strictly inside the ring's hole show nothing either.
        if (inner > 0 && belowZero(c0 - inner * inner, c1, c2, from, to))
          holeFrom = std::floor(from) + 1, holeTo = std::ceil(to);
      } else if (c0 > outer * outer) {
        hi = lo;
      }
    } else {
      hi = lo;
    }
    auto pixel = [&](double x) { return int(std::clamp(x, 0.0, double(box.w))); };
    RowRuns& r = runs[size_t(j)];
    r.first0 = pixel(lo);
    r.last0 = std::max(r.first0, pixel(hi));
    if (holeTo > holeFrom && holeFrom < hi && holeTo > lo) {
      // The hole splits the run in two (either part may be empty).
      r.first1 = std::max(r.first0, pixel(holeTo));
      r.last1 = r.last0;
      r.last0 = std::clamp(pixel(holeFrom), r.first0, r.first1);
    }
    // Clear what lies around and between the runs.
    const bool two = r.last1 > r.first1;
    auto clear = [row](int from, int to) {
      if (to > from) std::memset(row + size_t(from) * 4, 0, size_t(to - from) * 4);
    };
    clear(0, r.first0);
    clear(r.last0, two ? r.first1 : box.w);
    if (two) clear(r.last1, box.w);
    for (const auto& [first, last] : {std::pair{r.first0, r.last0}, std::pair{r.first1, r.last1}}) {
      if (first >= last) continue;
      const double s = s0 + first * sx, t = t0 + first * tx;
      const int64_t u = std::llround((double(q.c0.u) * w + s * uS + t * uT) * 65536);
      const int64_t v = std::llround((double(q.c0.v) * h + s * vS + t * vT) * 65536);
      // The texel steps are straight lines: both ends inside, all inside.
      const int64_t steps = last - 1 - first;
      auto inside = [](int64_t at, int size) { return at >= 0 && (at >> 16) < size; };
      const bool tame = inside(u, picture.width) && inside(u + steps * du, picture.width) &&
                        inside(v, picture.height) && inside(v + steps * dv, picture.height);
      (tame ? walk : walkClamped)(picture.texels, picture.width, picture.height, tint, row, first,
                                  last, u, v, du, dv);
    }
  }
}

std::vector<PixelBox> turnedParts(const std::vector<RowRuns>& runs, int bandHeight) {
  std::vector<PixelBox> parts;
  const int rows = int(runs.size());
  for (int top = 0; top < rows; top += bandHeight) {
    const int bottom = std::min(rows, top + bandHeight);
    int firstRow = -1, lastRow = -1;
    int left0 = 1 << 30, right0 = -1, left1 = 1 << 30, right1 = -1;
    bool split = true;
    for (int j = top; j < bottom; ++j) {
      const RowRuns& r = runs[size_t(j)];
      const bool has0 = r.last0 > r.first0, has1 = r.last1 > r.first1;
      if (!has0 && !has1) continue;
      if (firstRow < 0) firstRow = j;
      lastRow = j;
      split = split && has0 && has1;
      if (has0) left0 = std::min(left0, r.first0), right0 = std::max(right0, r.last0);
      if (has1) left1 = std::min(left1, r.first1), right1 = std::max(right1, r.last1);
    }
    if (firstRow < 0) continue;
    const int height = lastRow - firstRow + 1;
    // A band as wide as the one just above and touching it (an upright
    // picture, or a ring's straight sides) grows that band's part instead.
    const size_t n = parts.size();
    auto add = [&](int left, int right, size_t back) {
      if (n >= back) {
        PixelBox& a = parts[n - back];
        if (a.x == left && a.w == right - left && a.y + a.h == firstRow) {
          a.h += height;
          return;
        }
      }
      parts.push_back(PixelBox{left, firstRow, right - left, height});
    };
    if (split && right0 < left1) {
      add(left0, right0, 2);
      add(left1, right1, 1);
    } else {
      add(std::min(left0, left1), std::max(right0, right1), 1);
    }
  }
  return parts;
}

}  // namespace engine
