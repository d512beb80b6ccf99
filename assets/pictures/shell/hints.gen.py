"""The two hint pictures: the pointing hand and the pulsing target ring.

The hand points left with its fingertip 50 units left of the picture's
centre, level with it: the hint layer draws the hand 50 units right of the
path so that the fingertip, not the middle of the hand, runs along it.
"""

import math
import sys

from shell_svg import (INK, ORANGE, YELLOW, circle, linear, path, radial, rect, twinkle, url,
                       write)

HAND_W, HAND_H = 150, 120
FINGERTIP_X = HAND_W / 2 - 50  # 25
RING_SIZE = 180


def hand():
    cy = HAND_H / 2.0
    glove = "#ffffff"
    out = linear("glove", [(0, "#ffffff"), (1, "#dfe5ea")])
    out += linear("cuff", [(0, "#8fd3f5"), (1, "#3f8fe8")], 0, 0, 1, 0)
    # soft shadow, so the white glove reads on pale wood too
    out += path("M%.1f,%.1f H96 Q132,%.1f 132,%.1f V%.1f Q132,%.1f 108,%.1f H76" % (
        FINGERTIP_X + 6, cy + 14, cy + 14, cy + 30, cy + 36, cy + 42, cy + 42),
        stroke=INK, sw=6, opacity=0.18)
    # fist
    out += rect(64, 34, 66, 62, r=26, fill=url("glove"), sw=3.5)
    # curled fingers under the pointing one
    for i, y in enumerate((cy + 8, cy + 21)):
        out += rect(52 + i * 4, y, 34, 15, r=7.5, fill=glove, sw=3)
    # pointing finger, tip at (FINGERTIP_X, cy)
    out += rect(FINGERTIP_X, cy - 11, 70, 22, r=11, fill=glove, sw=3.5)
    out += path("M%.1f,%.1f q4,-4 10,-2" % (FINGERTIP_X + 8, cy - 3), stroke="#c7d0d8", sw=2)
    # thumb over the fist
    out += path("M70,%.1f C74,%.1f 96,%.1f 108,%.1f" % (cy - 11, cy - 26, cy - 30, cy - 18),
                stroke=INK, sw=17)
    out += path("M70,%.1f C74,%.1f 96,%.1f 108,%.1f" % (cy - 11, cy - 26, cy - 30, cy - 18),
                stroke=glove, sw=11)
    # glove stitching and cuff
    for x in (96, 106, 116):
        out += path("M%d,%.1f v14" % (x, cy - 10), stroke="#c7d0d8", sw=2.5)
    out += rect(124, 30, 22, 70, r=9, fill=url("cuff"), sw=3.5)
    out += rect(129, 36, 4, 58, r=2, fill="#ffffff", stroke="none", sw=0, opacity=0.6)
    return out


def ring():
    c = RING_SIZE / 2.0
    out = radial("glow", [(0, "#fff3a0", 0), (0.62, "#ffe066", 0.15), (0.8, "#ffd23f", 0.55),
                          (1, "#ffd23f", 0)])
    out += circle(c, c, c - 1, fill=url("glow"), stroke="none", sw=0)
    r = c * 0.7
    out += circle(c, c, r, fill="none", stroke=INK, sw=19)
    out += circle(c, c, r, fill="none", stroke=ORANGE, sw=13)
    out += circle(c, c, r, fill="none", stroke=YELLOW, sw=7)
    a0, a1 = math.radians(195), math.radians(255)
    out += path("M%.1f,%.1f A%.1f,%.1f 0 0 1 %.1f,%.1f" % (
        c + r * math.cos(a0), c + r * math.sin(a0), r, r, c + r * math.cos(a1), c + r * math.sin(a1)),
        stroke="#ffffff", sw=3, opacity=0.85)
    for i in range(4):
        a = math.radians(45 + i * 90)
        out += twinkle(c + c * 0.9 * math.cos(a), c + c * 0.9 * math.sin(a), 9)
    return out


def main(outdir):
    write(outdir, "Indication_Hand", HAND_W, HAND_H, hand())
    write(outdir, "Indication2", RING_SIZE, RING_SIZE, ring())


if __name__ == "__main__":
    main(sys.argv[1])
