"""The coloured flames of the flame experiment, 38 frames each, and the small
flame of the gas lighter.

Flames 1-5 are the five powders burning, in the colours these salts really
give: copper sulphate blue-green, strontium chloride crimson, sodium
tetraborate yellow-green, boric acid bright green, calcium chloride
orange-red. Flame 6 is the clear blue the copper flame turns into.

A flame is a few tongues of fire side by side, each a soft teardrop whose
centre line sways and whose edges ripple upwards; small licks break off the
tips and rise away. Every movement is a whole number of waves over the 38
frames, so frame 38 runs on into frame 1 without a jump. Soft edges come
from blurring each layer: a wide glow, the coloured body, a brighter heart.

Each flame picture is 180 x 560 and sits centred on its point in the bowl
(Phase3_tool%d_Flame%d at (90, flame y) in the bowl's 175 x 270 picture):
its foot is drawn where the powder lies in that bowl, so every flame rises
out of its own powder.
"""

import math
import sys

from shell_svg import blur_filter, fmt, linear, url, write

FRAMES = 38
W, H = 180, 560

# Flame y of each bowl (its point in the bowl picture, from the bottom) and
# where the powder's top lies in the bowl picture (from the top): the foot
# of the flame goes there, a little down behind the front rim.
FLAME_Y = {1: 140, 2: 130, 3: 130, 4: 146, 5: 150, 6: 140}
FOOT_IN_BOWL = 140  # bowl picture y (from its top) of the flame's foot
BOWL_H = 270

# (outer, body, heart) colours, the glow colour, and a character for each
# flame: overall height, width, how many tongues and how lively.
FLAMES = {
    1: dict(outer="#10a884", body="#2fd8b4", heart="#d2fff2", glow="#1fd0a8", base="#2e86ff",
            height=196, width=38, tongues=3, seed=0.0),
    2: dict(outer="#b3002a", body="#f0163f", heart="#ffc4d0", glow="#ff1f48", base="#d6004a",
            height=204, width=38, tongues=3, seed=1.7),
    3: dict(outer="#8cbf12", body="#c2ea36", heart="#f6ffc4", glow="#b8e82a", base="#e2d420",
            height=192, width=38, tongues=3, seed=3.1),
    4: dict(outer="#12b02c", body="#3eea55", heart="#dcffd8", glow="#30f04c", base="#1ea04a",
            height=206, width=38, tongues=3, seed=4.4),
    5: dict(outer="#d83a0c", body="#ff6d1f", heart="#ffe2b6", glow="#ff5a18", base="#ff3a10",
            height=196, width=38, tongues=3, seed=5.9),
    6: dict(outer="#1a4fe8", body="#3a8dff", heart="#d8ecff", glow="#3c86ff", base="#1436c8",
            height=200, width=38, tongues=3, seed=2.3),
}

TAU = 2 * math.pi


def smooth_closed(pts):
    """A closed path through the points, smoothed with Catmull-Rom curves."""
    n = len(pts)
    d = "M%s,%s" % (fmt(float(pts[0][0])), fmt(float(pts[0][1])))
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d += " C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
            c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d + " Z"


def tongue(cx, foot, height, width, p, seed, lively=1.0):
    """One tongue of fire as a list of outline points: a round foot, widest
    low down, a pointed tip that sways; ripples run up its edges."""
    steps = 16
    left, right = [], []
    for i in range(steps + 1):
        u = i / float(steps)  # 0 at the foot, 1 at the tip
        # Width: a rounded foot growing to the widest point, then a long taper.
        if u < 0.22:
            prof = math.sqrt(max(0.0, 1 - ((0.22 - u) / 0.22) ** 2))
        else:
            prof = ((1 - u) / 0.78) ** 1.45
        ripple = 1 + 0.10 * lively * math.sin(TAU * (3 * p - 1.6 * u) + seed) \
            + 0.05 * lively * math.sin(TAU * (5 * p - 2.7 * u) + 2 * seed)
        w = width * prof * ripple
        # Sway: waves travelling up the flame, stronger towards the tip.
        sway = lively * (17 * u ** 1.4 * math.sin(TAU * (2 * p - 0.9 * u) + seed)
                         + 7 * u ** 2 * math.sin(TAU * (3 * p - 1.7 * u) + 1.3 * seed))
        x = cx + sway
        y = foot - u * height
        left.append((x - w, y))
        right.append((x + w, y))
    # foot: a soft round bottom under the lowest points
    bottom = (cx, foot + width * 0.28)
    pts = [bottom] + left[1:-1] + [left[-1]] + list(reversed(right[1:-1]))
    return pts


def licks(cx, top, p, seed, colour, scale=1.0):
    """Little flames breaking off the tips and rising away, fading."""
    out = ""
    for j in range(3):
        q = (2 * p + j / 3.0 + seed * 0.05) % 1.0  # twice round the loop, in turn
        y = top + 24 - q * 70 * scale
        x = cx + 14 * math.sin(TAU * (p + j * 0.37) + seed) + (j - 1) * 12
        r = (1 - q) * 9 * scale + 1
        op = math.sin(math.pi * q) ** 1.2 * 0.85  # grows in, fades away
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
            x, y - 2.2 * r, x + r, y - r, x + r, y + r, x, y + r,
            x - r, y + r, x - r, y - r, x, y - 2.2 * r))
        out += '<path d="%s" fill="%s" opacity="%s"/>' % (d, colour, fmt(float(op)))
    return out


def flame_frame(n, i):
    f = FLAMES[n]
    p = i / float(FRAMES)
    seed = f["seed"]
    # Foot of the flame in this picture's own coordinates.
    foot = FOOT_IN_BOWL - (BOWL_H - FLAME_Y[n]) + H / 2.0
    cx = 87.5  # the middle of the bowl
    # The whole fire breathes a little.
    breath = 1 + 0.06 * math.sin(TAU * 2 * p + seed) + 0.035 * math.sin(TAU * 5 * p + 2 * seed)
    height = f["height"] * breath
    width = f["width"]

    # Three tongues: a tall one in the middle, two shorter beside it, each
    # with its own rhythm.
    shapes = [
        (cx, height, width, seed, 1.0),
        (cx - width * 0.8, height * (0.72 + 0.08 * math.sin(TAU * 3 * p + seed + 1)),
         width * 0.66, seed + 2.1, 1.3),
        (cx + width * 0.78, height * (0.68 + 0.09 * math.sin(TAU * 2 * p + seed + 2.5)),
         width * 0.64, seed + 4.2, 1.3),
        (cx + width * 0.15, height * (0.5 + 0.1 * math.sin(TAU * 4 * p + seed + 0.7)),
         width * 0.5, seed + 5.3, 1.6),
    ]

    uid = "f%d_%d" % (n, i)
    out = ""
    out += blur_filter(uid + "_glowblur", 12)
    out += blur_filter(uid + "_soft", 2.2)
    out += blur_filter(uid + "_heartblur", 5)
    out += linear(uid + "_body", [(0, f["outer"], 0.0), (0.16, f["outer"], 0.75),
                                  (0.55, f["body"], 0.95), (0.9, f["body"]), (1, f["base"])])
    out += linear(uid + "_mid", [(0, f["body"], 0.0), (0.3, f["body"], 0.9),
                                 (0.8, f["heart"], 0.85), (1, f["body"], 0.9)])
    out += linear(uid + "_heart", [(0, f["heart"], 0.0), (0.45, f["heart"], 0.95),
                                   (1, f["heart"], 0.7)])

    # glow around the whole fire
    gh = height * 0.62
    out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s" filter="%s"/>' % (
        fmt(float(cx)), fmt(float(foot - gh * 0.7)), fmt(float(width * 1.1)), fmt(float(gh)),
        f["glow"], fmt(0.32 + 0.04 * math.sin(TAU * 3 * p + seed)), url(uid + "_glowblur"))

    body = "".join('<path d="%s"/>' % smooth_closed(tongue(x, foot, h, w, p, s, lv))
                   for x, h, w, s, lv in shapes)
    out += '<g fill="%s" filter="%s">%s</g>' % (url(uid + "_body"), url(uid + "_soft"), body)

    mid = "".join('<path d="%s"/>' % smooth_closed(tongue(x, foot - 4, h * 0.74, w * 0.66, p,
                                                          s + 0.4, lv))
                  for x, h, w, s, lv in shapes[:1] + shapes[1:])
    out += '<g fill="%s" filter="%s" opacity="0.9">%s</g>' % (url(uid + "_mid"),
                                                              url(uid + "_soft"), mid)

    heart = smooth_closed(tongue(cx, foot - 6, height * 0.42, width * 0.4, p, seed + 0.9, 0.7))
    out += '<path d="%s" fill="%s" filter="%s"/>' % (heart, url(uid + "_heart"),
                                                     url(uid + "_heartblur"))

    out += '<g filter="%s">%s</g>' % (url(uid + "_soft"),
                                      licks(cx, foot - height, p, seed, f["body"]))
    return out


# ---------------------------------------------------------------- lighter flame
# Centred 20 left of and 10 below the lighter's tip (the lower left corner of
# the lighter picture): a small blue-footed gas flame blowing out of the
# nozzle and bending up.
LW, LH = 64, 64


def lighter_flame(i):
    uid = "lf%d" % i
    tip = (LW / 2.0 + 20, LH / 2.0 - 10)
    length = [42, 0, 47, 39, 44][i - 1]
    angle = [-100, 0, -96, -104, -99][i - 1]
    out = blur_filter(uid + "_b", 1.4)
    out += blur_filter(uid + "_g", 5)
    out += '<circle cx="%s" cy="%s" r="16" fill="#ffd23f" opacity="0.4" filter="%s"/>' % (
        fmt(tip[0] - 18), fmt(tip[1] + 4), url(uid + "_g"))

    def tear(scale, colour, op):
        # a teardrop with its round foot on the nozzle and its point blown
        # out sideways by the gas
        L = length * scale
        d = "M0,%s C%s,%s %s,%s 0,%s C%s,%s %s,%s 0,%s Z" % tuple(fmt(float(v)) for v in (
            -L, 0.36 * L, -0.55 * L, 0.42 * L, 0.12 * L, 0.2 * L, -0.42 * L, 0.12 * L,
            -0.36 * L, -0.55 * L, -L))
        return ('<path d="%s" transform="translate(%s %s) rotate(%s)" fill="%s" opacity="%s" '
                'filter="%s"/>' % (d, fmt(tip[0] - 2), fmt(tip[1] + 1), fmt(angle), colour,
                                   fmt(op), url(uid + "_b")))
    out += tear(1.0, "#ff9a1f", 0.95)
    out += tear(0.68, "#ffe066", 0.95)
    out += tear(0.34, "#4aa0ff", 0.9)
    return out


def main(out):
    for n in FLAMES:
        for i in range(FRAMES):
            write(out, "Phase3_tool%d_Flame%d" % (n, i + 1), W, H, flame_frame(n, i))
    # Frame 1 shows while the lighter strikes; 3-5 flicker for ever after.
    for i in (1, 3, 4, 5):
        write(out, "Phase3_Lighter_Fire_Animation_%d" % i, LW, LH, lighter_flame(i))


if __name__ == "__main__":
    main(sys.argv[1])
