"""Pictures of the breakfast-cereal experiment: a clear glass bowl of water
(drawn as a glow, a back, the water, its surface and a front, so that the
corn flake floats inside it), a small bowl of water for the drawer, the
corn-flakes box, a single golden flake, the red horseshoe magnet, the splash
of the flake landing, and the shadows of the drawer icons.

Sizes follow where the scene puts things (layout canvas, 1024 x 768): the
bowl stands at (513, 329) with its water surface at y 398; the flake falls
into it from y 607 and floats on the surface; the magnet hangs above the
bowl at y 607 and, carried, holds the flake 100 units below the finger.
"""

import math
import sys

from shell_objects import corn_flakes, magnet
from shell_svg import (INK, WATER, blur_filter, ellipse, fmt, group, linear, path, place,
                       radial, shine, url, write)

# ---------------------------------------------------------------- the glass bowl

BOWL_W, BOWL_H = 380, 230
CX = BOWL_W / 2.0
RIM_Y, RIM_RX, RIM_RY = 44, 178, 40        # the rim, seen from above
SURF_Y, SURF_RX, SURF_RY = 47, 166, 34     # the water's surface (y 398 on the table)
FOOT_Y = 222


def wall_path(closed=True):
    """The bowl's outline below the rim: round sides down to a flat foot."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        CX - RIM_RX, RIM_Y, CX - RIM_RX + 4, FOOT_Y - 70, CX - RIM_RX * 0.55, FOOT_Y, CX, FOOT_Y,
        CX + RIM_RX * 0.55, FOOT_Y, CX + RIM_RX - 4, FOOT_Y - 70, CX + RIM_RX, RIM_Y))) + (
        " Z" if closed else "")


def water_path():
    """The water inside the glass: from the surface down to the bowl's floor."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(
        fmt(float(v)) for v in (
            CX - SURF_RX, SURF_Y, CX - SURF_RX + 6, FOOT_Y - 74, CX - SURF_RX * 0.55,
            FOOT_Y - 12, CX, FOOT_Y - 12, CX + SURF_RX * 0.55, FOOT_Y - 12, CX + SURF_RX - 6,
            FOOT_Y - 74, CX + SURF_RX, SURF_Y, SURF_RX, SURF_RY, CX - SURF_RX, SURF_Y)))


def bowl_glow(uid):
    out = blur_filter(uid + "_blur", 6)
    out += group(path(wall_path(), fill="#ffffff", stroke="#ffffff", sw=10, opacity=0.55),
                 filter=url(uid + "_blur"))
    return out


def bowl_back(uid):
    """The far half of the rim and the inside of the far wall."""
    out = linear(uid + "_g", [(0, "#eefaff"), (1, "#b9e4f6")])
    out += path(wall_path(), fill=url(uid + "_g"), opacity=0.7)
    out += ellipse(CX, RIM_Y, RIM_RX, RIM_RY, fill="#dff4fc", sw=2.5)
    out += ellipse(CX, RIM_Y + 2, RIM_RX - 8, RIM_RY - 5, fill="#c9ecf9", stroke="none", sw=0)
    return out


def water_fill(uid):
    out = linear(uid + "_w", [(0, "#7fd0f5"), (1, "#2f8fd8")])
    out += path(water_path(), fill=url(uid + "_w"), stroke="#2a78c0", sw=2, opacity=0.92)
    # light playing in the water
    for x, y, rx in ((CX - 70, 120, 26), (CX + 60, 150, 20), (CX - 10, 180, 30)):
        out += ellipse(x, y, rx, 5, fill="#ffffff", stroke="none", sw=0, opacity=0.25)
    return out


def water_top(uid):
    """The surface the flake floats on, with two ripples."""
    out = radial(uid + "_s", [(0, "#d6f3ff"), (1, "#8fd6f7")])
    out += ellipse(CX, SURF_Y, SURF_RX, SURF_RY, fill=url(uid + "_s"), stroke="#2a78c0", sw=2)
    out += ellipse(CX, SURF_Y, SURF_RX * 0.62, SURF_RY * 0.55, stroke="#ffffff", sw=2.5,
                   opacity=0.7)
    out += ellipse(CX, SURF_Y, SURF_RX * 0.3, SURF_RY * 0.27, stroke="#ffffff", sw=2,
                   opacity=0.6)
    return out


def bowl_front(uid):
    """The near wall: mostly clear glass with a rim, glints and a thick foot."""
    out = path(wall_path(), fill="#c7ecfa", stroke="none", sw=0, opacity=0.18)
    out += path(wall_path(closed=False), fill="none", sw=3.5)
    near_lip = "M%s,%s A%s,%s 0 0 0 %s,%s" % tuple(fmt(float(v)) for v in (
        CX - RIM_RX, RIM_Y, RIM_RX, RIM_RY, CX + RIM_RX, RIM_Y))
    out += path(near_lip, stroke="#ffffff", sw=7, opacity=0.75)
    out += path(near_lip, stroke=INK, sw=3.5)
    out += ellipse(CX, FOOT_Y - 3, RIM_RX * 0.45, 7, fill="#bfe7f8", sw=2.5, opacity=0.9)
    out += path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        CX - RIM_RX + 20, RIM_Y + 34, CX - RIM_RX + 22, RIM_Y + 90, CX - RIM_RX * 0.62,
        FOOT_Y - 30, CX - RIM_RX * 0.38, FOOT_Y - 16)), stroke="#ffffff", sw=8, opacity=0.7)
    out += shine(CX + RIM_RX * 0.55, RIM_Y + 40, 8, 60, opacity=0.6)
    return out


def water_crop(uid):
    """Never shown: its box is the water the magnet may lead the flake over."""
    w, h = 560, 200
    return w, h, ellipse(w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2, fill=WATER, stroke="none",
                         sw=0, opacity=0.5)


def bowl_icon(uid):
    """The whole bowl of water, small enough for a drawer."""
    w, h = 104, 66
    s = 100.0 / BOWL_W
    body = bowl_glow(uid + "g") + bowl_back(uid + "b") + water_fill(uid + "w") + \
        water_top(uid + "t") + bowl_front(uid + "f")
    return w, h, place(body, 2, 4, scale=s)


def shadow(w, h, opacity=0.28):
    return w, h, ellipse(w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, fill="#3a2010",
                         stroke="none", sw=0, opacity=opacity)


# ---------------------------------------------------------------- flake, box, magnet

def flake(uid):
    """One thin, crinkly corn flake: a wavy golden edge toasted brown, a
    curled-up lip catching the light and a few toasted spots."""
    w, h = 78, 54
    cx, cy = 39.0, 27.0
    pts = []
    for k in range(22):
        a = 2 * math.pi * k / 22
        r = 1 + 0.13 * math.sin(5 * a + 0.7) + 0.07 * math.sin(9 * a)
        pts.append((cx + 33 * r * math.cos(a), cy + 20 * r * math.sin(a)))
    d = "M%s,%s " % (fmt(pts[0][0]), fmt(pts[0][1]))
    for k in range(len(pts)):
        x0, y0 = pts[k]
        x1, y1 = pts[(k + 1) % len(pts)]
        d += "Q%s,%s %s,%s " % (fmt(x0), fmt(y0), fmt((x0 + x1) / 2), fmt((y0 + y1) / 2))
    out = radial(uid + "_f", [(0, "#ffe08a"), (0.55, "#f7b548"), (1, "#c8741f")])
    out += path(d + "Z", fill=url(uid + "_f"), sw=2.5)
    # the curled lip along the top and its shadow
    out += path("M14,20 C24,10 50,8 64,18", stroke="#fff4c8", sw=4, opacity=0.85)
    out += path("M16,24 C28,16 48,15 62,22", stroke="#b8661a", sw=1.8, opacity=0.7)
    for x, y, r in ((28, 33, 2.6), (46, 36, 2.2), (54, 28, 1.8), (36, 40, 1.6), (22, 28, 1.5)):
        out += ellipse(x, y, r * 1.3, r, fill="#c06a1c", stroke="none", sw=0, opacity=0.75)
    return w, h, out


def box_icon(uid):
    w, h = 100, 160
    return w, h, place(corn_flakes(uid), 0, 0, scale=100 / 120.0)


MAGNET_W = 90


def magnet_drawing(uid):
    s = MAGNET_W / 130.0
    h = int(round(118 * s)) + 4
    return MAGNET_W + 4, h, place(magnet(uid), 2, 2, scale=s)


def splash(uid):
    """Drops thrown up where the flake lands, and a ring on the water."""
    w, h = 150, 80
    out = ellipse(75, 64, 58, 11, stroke="#ffffff", sw=4, opacity=0.9)
    out += ellipse(75, 64, 58, 11, stroke="#2a78c0", sw=2)
    for x, y, r in ((30, 40, 6), (52, 22, 7), (75, 12, 8), (98, 22, 7), (120, 40, 6),
                    (42, 52, 4), (108, 52, 4)):
        out += ellipse(x, y, r * 0.8, r, fill="#bfe9ff", stroke="#2a78c0", sw=2)
        out += ellipse(x - r * 0.25, y - r * 0.35, r * 0.25, r * 0.3, fill="#ffffff",
                       stroke="none", sw=0)
    return w, h, out


def main():
    write(OUT, "Phase12_use_bowl-outer-glow", BOWL_W, BOWL_H, bowl_glow("bg"))
    write(OUT, "Phase12_use_bowl-back", BOWL_W, BOWL_H, bowl_back("bb"))
    write(OUT, "Phase12_use_water fill", BOWL_W, BOWL_H, water_fill("wf"))
    write(OUT, "Phase12_use_water-top", BOWL_W, BOWL_H, water_top("wt"))
    write(OUT, "Phase12_use_bowl-front", BOWL_W, BOWL_H, bowl_front("bf"))
    write(OUT, "Phase12_use_water-topCrop", *water_crop("wc"))
    write(OUT, "Phase12_bowl", *bowl_icon("bi"))
    write(OUT, "Phase12_bowl-shadow", *shadow(96, 14))
    write(OUT, "Phase12_CORN-FLAKES-BOX", *box_icon("cb"))
    write(OUT, "Phase12_CORN-FLAKES-BOX-SHADOW", *shadow(60, 18))
    write(OUT, "Phase12_use_corn-flakes-single", *flake("fl"))
    write(OUT, "Phase12_use_magnate", *magnet_drawing("mg"))
    write(OUT, "Phase12_magnate-shadow", *shadow(56, 14))
    write(OUT, "Phase12_use_splash", *splash("sp"))


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
