"""The copper dish of the cleaning experiment and everything that happens in
it, as layers stacked on the table at (521, 285):

- phase6_dish: the clean dish, bright shining copper (under everything);
- phase6_dish1dirt: the same dish tarnished, dull brown with green-black
  patches (fades away in the last wipe, so the clean copper shows through);
- phase6_dish2salt: salt sprinkled over the dish (the first spoonful);
- phase6_dish3vinager, phase6_dish4vinager-with-salt-mix,
  phase6_dish5water, phase6_dish6water_salt_vinager_mix: the liquids that
  fill the dish in turn (pale vinegar, murky blue-green mix where the
  tarnish dissolves, clear water, foamy wet mix);
- the salt that falls from the spoon (three frames; the last is the heap).

All dish layers share one 400 x 240 box, so they line up. The liquid layers
stand at (524, 284), 3 right and 1 down of the dish: their drawings are
shifted back by that much so they sit in the dish exactly.
"""

import math
import random
import sys

from shell_objects import glass_bottle, sponge, water_jug
from shell_svg import (INK, ellipse, fmt, group, linear, path, place, polygon, radial, rect, shine,
                       text, twinkle, url, write)

W, H = 400, 240
# the dish in its box (y down): rim ellipse, inner wall, floor
CX, RIM_Y, RIM_RX, RIM_RY = 195, 100, 168, 80
INNER_RX, INNER_RY = 148, 64
FLOOR_Y, FLOOR_RX, FLOOR_RY = 118, 108, 44
BOTTOM_Y = 212
# liquid layers stand 3 right and 1 down of the dish
LIQ_DX, LIQ_DY = -3, -1

CLEAN = ("#ffd9b0", "#f29a5c", "#c9622c", "#8e3f18")  # light .. dark
DULL = ("#b98a62", "#8f6443", "#6e4a30", "#4d321f")


def pool_path(dx=0.0, dy=0.0, shrink=0.0):
    """The surface of a liquid lying in the dish: the inner wall's ellipse,
    a little smaller and lower."""
    rx, ry = INNER_RX - 8 - shrink, INNER_RY - 6 - shrink * 0.45
    cx, cy = CX + dx, RIM_Y + 8 + dy
    return ("M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % tuple(fmt(float(v)) for v in (
        cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)))


def dish_body(uid, colours, clean):
    """The dish itself: handle, outer wall, rim and the inside."""
    light, mid, dark, deep = colours
    out = linear(uid + "_wall", [(0, dark), (0.25, mid), (0.45, light), (0.7, mid), (1, deep)],
                 0, 0, 1, 0)
    out += radial(uid + "_in", [(0, light), (0.55, mid), (1, dark)], cx=0.42, cy=0.4, r=0.7)
    out += linear(uid + "_h", [(0, light), (1, dark)])
    # a short handle with a hanging hole, on the right
    out += path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        CX + RIM_RX - 14, RIM_Y - 14, CX + RIM_RX + 14, RIM_Y - 34, 394, RIM_Y - 40, 396,
        RIM_Y - 18, 398, RIM_Y, CX + RIM_RX + 16, RIM_Y + 6, CX + RIM_RX - 8, RIM_Y + 14)),
        fill=url(uid + "_h"), sw=3.5)
    out += ellipse(381, RIM_Y - 20, 7, 5, fill="#6b3a1e" if clean else "#3f2a1a", sw=2.5)
    # outer wall under the rim
    out += path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        CX - RIM_RX, RIM_Y, CX - RIM_RX + 8, BOTTOM_Y - 40, CX - 90, BOTTOM_Y, CX, BOTTOM_Y,
        CX + 90, BOTTOM_Y, CX + RIM_RX - 8, BOTTOM_Y - 40, CX + RIM_RX, RIM_Y)),
        fill=url(uid + "_wall"), sw=3.5)
    # rim and inside
    out += ellipse(CX, RIM_Y, RIM_RX, RIM_RY, fill=light if clean else mid, sw=3.5)
    out += ellipse(CX, RIM_Y + 4, INNER_RX, INNER_RY, fill=url(uid + "_in"), sw=2.5)
    out += ellipse(CX, FLOOR_Y, FLOOR_RX, FLOOR_RY, fill="none", stroke=dark, sw=2.5,
                   opacity=0.6)
    return out


def clean_dish():
    out = dish_body("cl", CLEAN, True)
    # bright reflections on the rim, the inside and the outer wall
    out += path("M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(fmt(float(v)) for v in (
        CX - RIM_RX + 16, RIM_Y - 16, RIM_RX - 10, RIM_RY - 10, CX - 30, RIM_Y - RIM_RY + 8)),
        stroke="#ffffff", sw=7, opacity=0.75)
    out += ellipse(CX - 50, RIM_Y - 6, 52, 18, fill="#ffffff", stroke="none", sw=0, opacity=0.45,
                   transform="rotate(-12 %s %s)" % (CX - 50, RIM_Y - 6))
    out += ellipse(CX + 62, RIM_Y + 26, 26, 9, fill="#ffffff", stroke="none", sw=0, opacity=0.35)
    out += path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        CX - RIM_RX + 22, RIM_Y + 28, CX - RIM_RX + 36, BOTTOM_Y - 34, CX - 96, BOTTOM_Y - 12,
        CX - 50, BOTTOM_Y - 6)), stroke="#ffffff", sw=8, opacity=0.55)
    # sparkles: it shines
    for x, y, r in ((CX - 70, RIM_Y - 22, 16), (CX + 96, RIM_Y + 10, 12), (CX + 20, RIM_Y + 38, 9),
                    (CX - RIM_RX + 40, RIM_Y + 60, 11), (CX + 118, RIM_Y - 30, 10)):
        out += twinkle(x, y, r, fill="#ffffff", opacity=0.95)
    return out


def tarnish(seed):
    """Dull green-black patches and spots of old copper."""
    rnd = random.Random(seed)
    out = ""
    blobs = [(CX - 70, RIM_Y - 10, 40, 20), (CX + 50, RIM_Y + 22, 46, 18), (CX + 10, RIM_Y - 40, 30, 12),
             (CX - 100, RIM_Y + 34, 26, 12), (CX + 100, RIM_Y - 20, 24, 14),
             (CX - 20, RIM_Y + 46, 30, 10), (CX - 120, RIM_Y - 30, 18, 9)]
    for i, (x, y, rx, ry) in enumerate(blobs):
        pts = []
        for k in range(10):
            a = 2 * math.pi * k / 10
            f = 0.75 + 0.4 * rnd.random()
            pts.append((x + rx * f * math.cos(a), y + ry * f * math.sin(a)))
        d = "M%s,%s " % (fmt(pts[0][0]), fmt(pts[0][1]))
        for k in range(10):
            p1, p2 = pts[k], pts[(k + 1) % 10]
            mx, my = (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2
            d += "Q%s,%s %s,%s " % (fmt(p1[0]), fmt(p1[1]), fmt(mx), fmt(my))
        colour = "#4f6b45" if i % 2 == 0 else "#34402c"
        out += path(d + "Z", fill=colour, stroke="none", sw=0, opacity=0.75)
        out += path(d + "Z", fill="none", stroke="#7fa56a", sw=2, opacity=0.5)
    for _ in range(40):
        a = rnd.random() * 2 * math.pi
        r = math.sqrt(rnd.random())
        x = CX + math.cos(a) * r * (INNER_RX - 10)
        y = RIM_Y + 4 + math.sin(a) * r * (INNER_RY - 6)
        out += ellipse(x, y, 2 + rnd.random() * 4, 1.5 + rnd.random() * 2.5,
                       fill=rnd.choice(["#3e4a30", "#5d7a4e", "#2e2a20"]), stroke="none", sw=0,
                       opacity=0.7)
    return out


def dirty_dish():
    out = dish_body("dt", DULL, False)
    out += tarnish(6)
    # green-black patches on the outer wall and rim too
    for x, y, rx, ry in ((CX - 110, BOTTOM_Y - 44, 22, 12), (CX + 60, BOTTOM_Y - 20, 28, 10),
                         (CX + 140, RIM_Y + 18, 12, 16), (CX - 150, RIM_Y + 6, 10, 14)):
        out += ellipse(x, y, rx, ry, fill="#3f4f36", stroke="none", sw=0, opacity=0.6)
    out += path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        CX - RIM_RX + 22, RIM_Y + 28, CX - RIM_RX + 36, BOTTOM_Y - 34, CX - 96, BOTTOM_Y - 12,
        CX - 50, BOTTOM_Y - 6)), stroke="#ffffff", sw=6, opacity=0.12)
    return out


def salt_grains(rnd, cx, cy, rx, ry, n, size=3.0):
    out = ""
    for _ in range(n):
        a = rnd.random() * 2 * math.pi
        r = math.sqrt(rnd.random())
        x, y = cx + math.cos(a) * r * rx, cy + math.sin(a) * r * ry
        s = size * (0.6 + 0.7 * rnd.random())
        out += rect(x - s / 2, y - s / 2, s, s, r=0.8, fill="#ffffff", stroke="#9fb3c2", sw=0.8,
                    transform="rotate(%d %s %s)" % (rnd.randint(0, 90), fmt(x), fmt(y)))
    return out


def salt_heap(cx, base_y, w, h):
    """A soft white heap of salt with a grey-blue shade and sparkly grains."""
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        cx - w / 2, base_y, cx - w / 3, base_y - h * 0.9, cx - w / 8, base_y - h, cx, base_y - h,
        cx + w / 8, base_y - h, cx + w / 3, base_y - h * 0.9, cx + w / 2, base_y))
    out = ellipse(cx, base_y, w / 2, h * 0.18, fill="#d7e2ea", stroke="none", sw=0)
    out += path(d, fill="#ffffff", sw=2.5)
    out += path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        cx + w / 8, base_y - h * 0.85, cx + w / 4, base_y - h * 0.6, cx + w / 3, base_y - h * 0.3,
        cx + w * 0.42, base_y - 2)), stroke="#c7d5e0", sw=5, opacity=0.8)
    rnd = random.Random(int(cx * 7 + w))
    for _ in range(9):
        x = cx + (rnd.random() - 0.5) * w * 0.6
        y = base_y - rnd.random() * h * 0.7 - 3
        out += rect(x, y, 2.5, 2.5, fill="#b8c8d6", stroke="none", sw=0)
    return out


def salted():
    """The first spoonful, spread over the dish; its heap lands beside it."""
    rnd = random.Random(62)
    out = salt_grains(rnd, CX + 20, RIM_Y + 10, INNER_RX - 40, INNER_RY - 22, 70)
    out += salt_grains(rnd, CX + 40, RIM_Y + 20, 50, 18, 30, size=3.5)
    return out


def liquid(uid, stops, opacity, extra=""):
    body = radial(uid, stops, cx=0.45, cy=0.4, r=0.65)
    body += path(pool_path(), fill=url(uid), stroke="none", sw=0, opacity=opacity)
    body += path(pool_path(), fill="none", stroke="#ffffff", sw=2.5, opacity=0.5)
    body += extra
    return group(body, transform="translate(%s %s)" % (LIQ_DX, LIQ_DY))


def vinegar_layer():
    shine_ = path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        CX - 100, RIM_Y - 10, CX - 80, RIM_Y - 36, CX - 30, RIM_Y - 46, CX + 10, RIM_Y - 46)),
        stroke="#ffffff", sw=6, opacity=0.55)
    shine_ += ellipse(CX + 60, RIM_Y + 24, 30, 7, fill="#ffffff", stroke="none", sw=0, opacity=0.4)
    return liquid("vin", [(0, "#fff3c4"), (1, "#e8c35a")], 0.6, shine_)


def swirl(cx, cy, r, colour, opacity):
    return path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        cx - r, cy, cx - r, cy - r * 0.5, cx + r * 0.6, cy - r * 0.55, cx + r * 0.5, cy,
        cx + r * 0.4, cy + r * 0.4, cx - r * 0.2, cy + r * 0.35, cx - r * 0.1, cy)),
        stroke=colour, sw=4, opacity=opacity)


def bubbles(rnd, n, rmin, rmax, opacity):
    out = ""
    for _ in range(n):
        a = rnd.random() * 2 * math.pi
        r = math.sqrt(rnd.random())
        x = CX + math.cos(a) * r * (INNER_RX - 30)
        y = RIM_Y + 8 + math.sin(a) * r * (INNER_RY - 18)
        br = rmin + rnd.random() * (rmax - rmin)
        out += circle_bubble(x, y, br, opacity)
    return out


def circle_bubble(x, y, r, opacity):
    out = ellipse(x, y, r, r, fill="#ffffff", stroke="#ffffff", sw=1.5, opacity=opacity * 0.5)
    out += ellipse(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.3, fill="#ffffff", stroke="none", sw=0,
                   opacity=opacity)
    return out


def mix_layer():
    """Vinegar and salt working on the tarnish: a murky blue-green mixture
    with dark swirls of dissolved dirt."""
    rnd = random.Random(64)
    extra = ""
    for x, y, r in ((CX - 60, RIM_Y, 34), (CX + 50, RIM_Y + 16, 40), (CX + 10, RIM_Y - 28, 26),
                    (CX - 100, RIM_Y + 26, 20)):
        extra += swirl(x, y, r, "#1f5a50", 0.6)
        extra += swirl(x + 6, y + 6, r * 0.6, "#6b5a3a", 0.45)
    extra += bubbles(rnd, 14, 3, 7, 0.8)
    return liquid("mix", [(0, "#7fd1bf"), (0.6, "#3f9d8c"), (1, "#2c6f64")], 0.92, extra)


def water_layer():
    extra = ""
    for k, (rx, ry) in enumerate(((90, 30), (60, 20), (30, 10))):
        extra += ellipse(CX + 10, RIM_Y + 12, rx, ry, fill="none", stroke="#ffffff", sw=2.5,
                         opacity=0.5 - k * 0.1)
    extra += path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        CX - 110, RIM_Y - 4, CX - 90, RIM_Y - 34, CX - 40, RIM_Y - 46, CX, RIM_Y - 46)),
        stroke="#ffffff", sw=6, opacity=0.6)
    return liquid("wat", [(0, "#d9f3ff"), (1, "#6cc2ef")], 0.65, extra)


def wet_mix_layer():
    """Water, salt and vinegar rubbed together: a light, foamy turquoise."""
    rnd = random.Random(66)
    extra = bubbles(rnd, 34, 3, 9, 0.9)
    for x, y in ((CX - 70, RIM_Y - 6), (CX + 60, RIM_Y + 20), (CX + 10, RIM_Y - 30)):
        extra += swirl(x, y, 28, "#ffffff", 0.5)
    return liquid("wet", [(0, "#c9f2ea"), (1, "#5fbcb0")], 0.75, extra)


# ---------------------------------------------------------------- the salt from the spoon
# Each frame is 120 x 130 and ends centred at (550, 320) (or (450, 320) for
# the second spoonful): the heap lands at the bottom, in the dish.
FW, FH = 120, 130
HEAP_Y = 118


def salt_flow(frame):
    rnd = random.Random(600 + frame)
    out = ""
    if frame < 3:
        # a stream of grains tumbling from the spoon at the top right
        top, bottom = (6, 70) if frame == 1 else (4, HEAP_Y - 8)
        for _ in range(26 if frame == 1 else 34):
            t = rnd.random()
            y = top + (bottom - top) * t
            x = 98 - 38 * t * t + (rnd.random() - 0.5) * (6 + 10 * t)
            s = 2.5 + rnd.random() * 2.5
            out += rect(x - s / 2, y - s / 2, s, s, r=0.8, fill="#ffffff", stroke="#8fa5b5", sw=0.9,
                        transform="rotate(%d %s %s)" % (rnd.randint(0, 90), fmt(x), fmt(y)))
    if frame >= 2:
        w, h = (40, 16) if frame == 2 else (62, 30)
        out += salt_heap(FW / 2, HEAP_Y, w, h)
    return out


# ---------------------------------------------------------------- hands
SKIN, SKIN_DARK = "#f8c9a0", "#e0a479"
SLEEVE, SLEEVE_DARK = "#3f8fe8", "#2a64b8"


def fist(x, y, rotate=0.0, scale=1.0):
    """A child's hand gripping a bar that runs up and down at its left side,
    the sleeve to the right."""
    out = rect(34, -20, 40, 40, r=10, fill=SLEEVE)
    out += rect(34, -20, 10, 40, r=4, fill=SLEEVE_DARK)
    out += rect(-6, -22, 48, 44, r=16, fill=SKIN)
    for fy in (-15, -5, 5, 15):
        out += ellipse(-7, fy, 11, 6.5, fill=SKIN, sw=2.5)
    out += path("M6,-22 C0,-32 -14,-30 -16,-22", fill=SKIN, sw=2.5)
    out += path("M18,-12 C24,-6 24,6 18,12", stroke=SKIN_DARK, sw=2.5)
    return place(out, x, y, scale=scale, rotate=rotate)


# ---------------------------------------------------------------- the tools in the drawers
def dish_icon():
    """The dirty dish, small enough for its drawer."""
    return place(dirty_dish(), 0, 2, scale=0.23)


def hand_with_dish():
    """The dirty dish carried by its handle, which the hand grips at its end."""
    s = 0.66
    out = linear("hd_bar", [(0, DULL[0]), (1, DULL[2])])
    out += rect(236, 59, 84, 16, r=8, fill=url("hd_bar"), sw=3)
    out += place(dirty_dish(), 4, 14, scale=s)
    # the fingers curl over the handle, the sleeve hangs below it
    out += fist(306, 74, rotate=90, scale=0.9)
    return out


def salt_bowl():
    """A blue bowl heaped with white salt, 120 x 96; its label and shadow are
    pictures of their own."""
    out = linear("sb_bowl", [(0, "#8ec9f5"), (1, "#3f7fc8")])
    out += salt_heap(60, 40, 92, 34)
    out += path("M8,38 C10,70 30,90 60,90 C90,90 110,70 112,38 Z", fill=url("sb_bowl"), sw=3)
    out += ellipse(60, 38, 52, 12, fill="none", sw=3)
    out += path("M8,38 A52,12 0 0 0 112,38", stroke="#ffffff", sw=4, opacity=0.6)
    out += path("M20,52 C24,70 34,80 46,84", stroke="#ffffff", sw=5, opacity=0.45)
    return out


BOWL_W, BOWL_H, BOWL_SCALE = 92, 74, 0.77


def salt_bowl_shadow():
    # centred at (40, 60) of the bowl (y up), 200 x 140: the shadow falls
    # under the bowl's foot at (46, 6)
    return ellipse(46 + 60, 130 - 6, 44, 8, fill="#5a3a22", stroke="none", sw=0, opacity=0.28)


def salt_tag():
    # centred at (25, 40) of the bowl (y up), 96 x 40: the label sits on the
    # front of the bowl at (46, 32)
    x, y = 46 + 23, 60 - 32
    out = rect(x - 22, y - 10, 44, 20, r=5, fill="#ffffff", sw=2.5)
    out += text(x, y + 5, "SALT", 12, fill="#2a64b8", sw=0)
    return out


def spoon_picture(with_salt):
    """The spoon seen from the side, its bowl at the left; the finger holds the
    end of the handle."""
    if with_salt:
        return salt_heap(38, 32, 46, 18)
    out = linear("spn", [(0, "#f4f7fa"), (0.5, "#c3ccd5"), (1, "#7f8b97")])
    out += path("M58,30 L190,24 Q198,30 190,38 L58,38 Z", fill=url("spn"), sw=2.5)
    out += path("M6,30 C6,48 22,56 38,56 C56,56 70,46 70,30 Z", fill=url("spn"), sw=3)
    out += ellipse(38, 30, 32, 6, fill="#dde4ea", sw=2.5)
    out += path("M14,40 C18,48 26,52 34,52", stroke="#ffffff", sw=3, opacity=0.7)
    return out


def vinegar_bottle(uid, level=70):
    return glass_bottle(uid, "#fbe9a6", "#e9c65a", level, "#e8473b", label="VINEGAR", w=76,
                        h=180, label_size=13)


def sponge_picture(uid):
    return sponge(uid)


def napkin(uid):
    """One white paper napkin, folded once, with a blue dotted border."""
    out = rect(12, 14, 160, 150, r=10, fill="#f3f6f9", transform="rotate(-4 92 90)")
    out += rect(18, 18, 150, 146, r=10, fill="#ffffff")
    out += rect(30, 30, 126, 122, r=6, fill="none", stroke="#66b6ec", sw=3, stroke_dasharray="8 6")
    out += path("M168,18 L168,70 L116,18 Z", fill="#e3ebf2", sw=2.5)
    return out


def dirt_smudge():
    rnd = random.Random(69)
    out = ""
    for x, y, rx, ry, c in ((46, 36, 34, 20, "#6d5a3a"), (30, 44, 16, 10, "#4f6b45"),
                            (62, 30, 14, 9, "#3f9d8c"), (52, 46, 18, 8, "#5a4a30")):
        out += ellipse(x, y, rx, ry, fill=c, stroke="none", sw=0, opacity=0.75)
    for _ in range(12):
        out += ellipse(10 + rnd.random() * 70, 14 + rnd.random() * 44, 2 + rnd.random() * 3,
                       1.5 + rnd.random() * 2, fill="#4d3a24", stroke="none", sw=0, opacity=0.7)
    return out


def paper_box():
    """A box of paper napkins with one sticking out of its slot."""
    out = polygon([(14, 50), (34, 34), (124, 34), (104, 50)], fill="#ffb0cf", sw=3)
    out += polygon([(104, 50), (124, 34), (124, 92), (104, 108)], fill="#d9558c", sw=3)
    out += rect(14, 50, 90, 58, r=4, fill="#f56fa8")
    for cx, cy in ((34, 70), (60, 88), (84, 68)):
        out += ellipse(cx, cy, 7, 7, fill="#ffffff", stroke="none", sw=0, opacity=0.8)
    out += ellipse(69, 42, 30, 5, fill="#b8406f", sw=2)
    out += path("M48,42 C46,24 56,8 66,2 C72,12 86,20 92,40 Z", fill="#ffffff", sw=2.5)
    out += path("M62,38 C62,26 66,16 70,10", stroke="#c7d5e0", sw=2)
    return out


# ---------------------------------------------------------------- pouring
# Both bottles turn about the middle of their picture; where their mouth
# comes to in each frame decides where the stream starts.
BOTTLE_BOX, BOTTLE_AT = 210, (660, 390)
BOTTLE_ANGLES = (0, 20, 45, 78, 96, 106)
BOTTLE_LEVELS = (70, 70, 72, 90, 112, 130)
MOUTH = (0, -86)  # from the bottle's middle
JUG_BOX, JUG_AT = 240, (645, 380)
JUG_ANGLES = (0, 20, 40, 58, 70)
JUG_SCALE, JUG_MIDDLE, SPOUT = 0.85, (104, 82), (8, 14)


def turned(p, degrees):
    """Point p (y down, from the middle) after the picture turns left by degrees."""
    a = math.radians(degrees)
    return (p[0] * math.cos(a) + p[1] * math.sin(a), -p[0] * math.sin(a) + p[1] * math.cos(a))


def on_screen(box, at, p):
    """A point given from the middle of a picture (y up) standing at `at`."""
    return (at[0] + p[0], at[1] + p[1])


VINEGAR, VINEGAR_LIGHT = "#f5d77e", "#fff8dc"
SPILL = 40  # vinegar leaving the mouth, drawn with the bottle


def bottle_frame(n):
    a = BOTTLE_ANGLES[n - 1]
    body = place(vinegar_bottle("vb%d" % n, BOTTLE_LEVELS[n - 1]), -38, -90)
    out = place(body, BOTTLE_BOX / 2, BOTTLE_BOX / 2, rotate=-a)
    if n >= 4:
        # the start of the stream hangs from the mouth, so it stays joined
        # to the bottle whatever size the bottle was tapped at
        mx, my = turned(MOUTH, a)
        mouth = (BOTTLE_BOX / 2 + mx, BOTTLE_BOX / 2 + my)
        out += stream([mouth, (mouth[0], mouth[1] + SPILL)], VINEGAR, VINEGAR_LIGHT, 10)
    return out


def jug_with_hand(uid):
    out = water_jug(uid, "#f7942f")
    out += fist(126, 80, scale=0.9)
    return out


def jug_frame(n):
    a = JUG_ANGLES[n - 1]
    body = group(jug_with_hand("jg%d" % n), transform="scale(%s) translate(%s %s)" % (
        fmt(JUG_SCALE), fmt(-JUG_MIDDLE[0]), fmt(-JUG_MIDDLE[1])))
    return place(body, JUG_BOX / 2, JUG_BOX / 2, rotate=-a)


def mouth_on_screen(n, size=1.0):
    # the bottle was tapped while pulsing, somewhere between 0.9 and 1
    m = turned(MOUTH, BOTTLE_ANGLES[n - 1])
    return on_screen(BOTTLE_BOX, BOTTLE_AT, (m[0] * size, -m[1] * size))


def spout_on_screen(n):
    sp = ((SPOUT[0] - JUG_MIDDLE[0]) * JUG_SCALE, (SPOUT[1] - JUG_MIDDLE[1]) * JUG_SCALE)
    t = turned(sp, JUG_ANGLES[n - 1])
    return on_screen(JUG_BOX, JUG_AT, (t[0], -t[1]))


def stream(points, colour, light, width):
    """A thick falling stream through the given points (in the picture)."""
    d = "M%s,%s" % (fmt(points[0][0]), fmt(points[0][1]))
    if len(points) == 3:
        d += " Q%s,%s %s,%s" % (fmt(points[1][0]), fmt(points[1][1]), fmt(points[2][0]),
                                fmt(points[2][1]))
    else:
        d += " L%s,%s" % (fmt(points[-1][0]), fmt(points[-1][1]))
    out = path(d, stroke=INK, sw=width + 5)
    out += path(d, stroke=colour, sw=width)
    out += path(d, stroke=light, sw=max(2, width * 0.3), opacity=0.8)
    return out


def splash(x, y, colour, size):
    out = ellipse(x, y, size * 1.6, size * 0.45, fill=colour, sw=2.5)
    for dx, dy, r in ((-size * 1.3, -size * 0.9, 3.5), (size * 1.2, -size * 1.1, 3),
                      (-size * 0.5, -size * 1.5, 2.5), (size * 0.6, -size * 1.7, 2.5)):
        out += ellipse(x + dx, y + dy, r, r * 1.3, fill=colour, sw=2)
    return out


# The vinegar stream stands at (566, 320), 60 x 240; it lands in the dish at y 300.
VSTREAM_BOX, VSTREAM_AT = (60, 240), (566, 320)
WSTREAM_BOX, WSTREAM_AT = (120, 160), (540, 290)


def in_picture(box, at, screen):
    return (screen[0] - (at[0] - box[0] / 2.0), (at[1] + box[1] / 2.0) - screen[1])


def vinegar_flow(n):
    # frame 1 while the bottle is in its 4th frame, 2 in its 5th, 3 in its 6th
    m = mouth_on_screen(n + 3, 0.95)
    mouth = in_picture(VSTREAM_BOX, VSTREAM_AT, (m[0], m[1] - SPILL * 0.7))
    land = in_picture(VSTREAM_BOX, VSTREAM_AT, (m[0] - 2, 300))
    colour, light = VINEGAR, VINEGAR_LIGHT
    if n == 1:
        end = (mouth[0] - 2, mouth[1] + (land[1] - mouth[1]) * 0.6)
        return stream([mouth, end], colour, light, 12) + ellipse(end[0], end[1] + 4, 7, 9,
                                                                  fill=colour, sw=2.5)
    out = stream([mouth, land], colour, light, 12 if n == 2 else 8)
    return out + splash(land[0], land[1], colour, 9 if n == 2 else 7)


def water_flow(n):
    # frames 1 and 2 while the jug is in its 4th frame, 3 in its 5th
    spout = in_picture(WSTREAM_BOX, WSTREAM_AT, spout_on_screen(4 if n < 3 else 5))
    land = in_picture(WSTREAM_BOX, WSTREAM_AT, (536, 300))
    bend = (spout[0] - 6, spout[1] + 30)
    colour, light = "#7fcbf2", "#e6f7ff"
    if n == 1:
        mid = ((spout[0] + land[0]) / 2 - 6, (spout[1] + land[1]) / 2)
        return stream([spout, bend, mid], colour, light, 14) + ellipse(mid[0], mid[1] + 4, 8, 9,
                                                                        fill=colour, sw=2.5)
    return stream([spout, bend, land], colour, light, 16 if n == 2 else 12) + splash(
        land[0], land[1], colour, 10)


def main():
    write(OUT, "phase6_dish", W, H, clean_dish())
    write(OUT, "phase6_dish1dirt", W, H, dirty_dish())
    write(OUT, "phase6_dish2salt", W, H, salted())
    write(OUT, "phase6_dish3vinager", W, H, vinegar_layer())
    write(OUT, "phase6_dish4vinager-with-salt-mix", W, H, mix_layer())
    write(OUT, "phase6_dish5water", W, H, water_layer())
    write(OUT, "phase6_dish6water_salt_vinager_mix", W, H, wet_mix_layer())
    for frame in (1, 2, 3):
        write(OUT, "phase6_Salt_Flow_ANimation_%d" % frame, FW, FH, salt_flow(frame))

    write(OUT, "phase6_button_dish", 94, 60, dish_icon())
    write(OUT, "phase6_hand_dish", 340, 180, hand_with_dish())
    write(OUT, "phase6Salt_Bowle", BOWL_W, BOWL_H, place(salt_bowl(), 0, 0, scale=BOWL_SCALE))
    write(OUT, "phase6_Salt_Bowl_Sedow", 200, 140, salt_bowl_shadow())
    write(OUT, "phase6_salt_BowlSalt_Tag", 96, 40, salt_tag())
    write(OUT, "phase6_Spoon", 200, 64, spoon_picture(False))
    write(OUT, "Salt_For_Spoon", 200, 64, spoon_picture(True))
    write(OUT, "phase6_button_vinegar", 62, 146, place(vinegar_bottle("vbi"), 0, 0, scale=0.8))
    for n in range(1, 7):
        write(OUT, "phase6_vinager%d" % n, BOTTLE_BOX, BOTTLE_BOX, bottle_frame(n))
    for n in (1, 2, 3):
        write(OUT, "phase6_flow%d" % n, VSTREAM_BOX[0], VSTREAM_BOX[1], vinegar_flow(n))
        write(OUT, "phase6_water_flow%d" % n, WSTREAM_BOX[0], WSTREAM_BOX[1], water_flow(n))
    write(OUT, "phase6_button_water", 84, 96, place(water_jug("wji", "#f7942f"), 0, 0, scale=0.6))
    write(OUT, "phase6_hand_water", JUG_BOX, JUG_BOX, jug_frame(1))
    for n in range(1, 6):
        write(OUT, "phase6_water%d" % n, JUG_BOX, JUG_BOX, jug_frame(n))
    write(OUT, "phase6_button_spounge", 92, 62, place(sponge("spi"), -6, -9, scale=0.72))
    write(OUT, "phase6_movespounge", 140, 96, place(sponge("spm"), 0, -14, scale=1.0))
    write(OUT, "phase6_button_paper_box", 92, 80, place(paper_box(), 0, 0, scale=0.7))
    write(OUT, "phase6_paper", 184, 180, napkin("np"))
    write(OUT, "phase6_dirt", 90, 70, dirt_smudge())
    # the finger marker is only a place holder under the sponge
    write(OUT, "phase6_dumy", 8, 8, ellipse(4, 4, 3, 3, fill="#ffffff", stroke="none", sw=0,
                                            opacity=0))


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
