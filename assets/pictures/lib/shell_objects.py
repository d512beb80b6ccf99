"""Drawings of the equipment the experiments use: magnets, pipes, bowls,
bottles, powders, tools.

Each object is a function `draw(uid)` that returns SVG drawn inside its own
box with the top-left corner at (0, 0); `OBJECTS[name]` gives the box size and
the function. `uid` prefixes the gradient ids so that one picture can hold the
same object twice. Experiment pictures reuse these with `shell_svg.place`.
"""

import math

from shell_svg import (BLUE, BLUE_DARK, CREAM, GLASS, GREEN, GREEN_DARK, INK, ORANGE, PINK,
                       PURPLE, RED, RED_DARK, STEEL, STEEL_DARK, STEEL_LIGHT, TEAL, WATER,
                       WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, circle, ellipse, fmt,
                       formula, group, line, linear, path, polygon, radial, rect, shine, text,
                       url)

# Colours of the materials, each (light, middle, dark).
COPPER = ("#ffc896", "#e0854a", "#9c4a1f")
ALUMINIUM = ("#ffffff", "#d4dbe2", "#8b96a2")
PVC = ("#ffffff", "#eef0ea", "#b4b8ae")
CHROME = (STEEL_LIGHT, STEEL, STEEL_DARK)


def metal_gradient(gid, colours, horizontal=True):
    """Cylinder shading: dark edges, a bright band left of the middle."""
    light, mid, dark = colours
    stops = [(0, dark), (0.18, mid), (0.36, light), (0.55, mid), (1, dark)]
    if horizontal:
        return linear(gid, stops, 0, 0, 1, 0)
    return linear(gid, stops, 0, 0, 0, 1)


def cylinder(uid, x, y, w, h, ry, colours, top="open", inner="#4a2c18"):
    """An upright cylinder; `top` is "open" (a dark mouth), "closed" or None."""
    gid = uid + "_cyl"
    d = ("M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z" % tuple(
        fmt(float(v)) for v in (x, y + ry, x, y + h - ry, w / 2, ry, x + w, y + h - ry,
                                x + w, y + ry, w / 2, ry, x, y + ry)))
    out = metal_gradient(gid, colours) + path(d, fill=url(gid))
    cx = x + w / 2.0
    if top == "open":
        out += ellipse(cx, y + ry, w / 2.0, ry, fill=colours[0])
        out += ellipse(cx, y + ry + 1, w / 2.0 - 7, ry - 4, fill=inner, sw=2)
    elif top == "closed":
        out += ellipse(cx, y + ry, w / 2.0, ry, fill=colours[1])
    return out


# ---------------------------------------------------------------- pipes

def pipe(uid, colours, stripe=None, w=90, h=190):
    body = cylinder(uid, 10, 6, w - 20, h - 12, 12, colours)
    body += shine(24, 34, 7, h - 70, opacity=0.55)
    if stripe:
        body += line(w - 28, 40, w - 28, h - 30, stroke=stripe, sw=3, opacity=0.8)
        body += line(w - 34, 40, w - 34, h - 30, stroke=stripe, sw=1.5, opacity=0.6)
    return body


def copper_pipe(uid):
    return pipe(uid, COPPER)


def aluminium_pipe(uid):
    return pipe(uid, ALUMINIUM)


def pvc_pipe(uid):
    return pipe(uid, PVC, stripe=BLUE)


# ---------------------------------------------------------------- magnet

def magnet(uid):
    """A red horseshoe magnet, opening down, with silver tips."""
    out = linear(uid + "_red", [(0, "#ff7a66"), (0.45, RED), (1, RED_DARK)], 0, 0, 1, 1)
    out += metal_gradient(uid + "_tip", CHROME)
    out += path("M10,104 L10,62 A55,55 0 0 1 120,62 L120,104 L86,104 L86,62 "
                "A21,21 0 0 0 44,62 L44,104 Z", fill=url(uid + "_red"))
    out += path("M20,62 A45,45 0 0 1 98,32", stroke="#ffffff", sw=5, opacity=0.55)
    out += rect(10, 82, 34, 30, r=5, fill=url(uid + "_tip"))
    out += rect(86, 82, 34, 30, r=5, fill=url(uid + "_tip"))
    out += shine(16, 88, 5, 18, opacity=0.8) + shine(92, 88, 5, 18, opacity=0.8)
    return out


# ---------------------------------------------------------------- bowls and dishes

def bowl(uid, colour=BLUE, dark=BLUE_DARK, water=False, w=170, h=110):
    cx = w / 2.0
    rx = w / 2.0 - 8
    out = linear(uid + "_bowl", [(0, colour), (1, dark)])
    out += ellipse(cx, h - 10, rx * 0.36, 6, fill=dark)
    out += path("M%s,30 C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,30 Z" % tuple(fmt(float(v)) for v in (
        cx - rx, cx - rx + 4, h - 30, cx - rx * 0.5, h - 10, cx, h - 10,
        cx + rx * 0.5, h - 10, cx + rx - 4, h - 30, cx + rx)), fill=url(uid + "_bowl"))
    out += ellipse(cx, 30, rx, 20, fill=colour)
    inside = "#ffffff" if not water else WATER
    out += ellipse(cx, 31, rx - 9, 14, fill=inside, sw=2, opacity=0.9 if water else 0.55)
    if water:
        out += ellipse(cx - rx * 0.35, 28, rx * 0.22, 4, fill="#ffffff", stroke="none",
                       sw=0, opacity=0.75)
    out += path("M%s,46 C%s,66 %s,78 %s,82" % tuple(fmt(float(v)) for v in (
        cx - rx + 14, cx - rx + 18, cx - rx * 0.6, cx - rx * 0.35)),
        stroke="#ffffff", sw=5, opacity=0.45)
    return out


def plain_bowl(uid):
    return bowl(uid)


def water_bowl(uid):
    return bowl(uid, colour="#f7a04a", dark="#d4692a", water=True, w=185, h=120)


def dish(uid, w=175, h=100):
    cx = w / 2.0
    out = ellipse(cx, 56, 80, 32, fill="#c9d6e0")
    out += ellipse(cx, 50, 80, 32, fill="#ffffff")
    out += ellipse(cx, 50, 72, 27, fill="none", stroke=BLUE, sw=4)
    out += ellipse(cx, 52, 50, 17, fill="#eef3f7", sw=2)
    out += ellipse(cx - 30, 40, 14, 4, fill="#ffffff", stroke="none", sw=0)
    return out


def copper_dish(uid, w=175, h=115):
    """A shallow copper pan, dull and blotched before it is cleaned."""
    out = metal_gradient(uid + "_cu", COPPER)
    out += rect(140, 38, 32, 12, r=6, fill=COPPER[2], transform="rotate(-12 150 44)")
    out += path("M10,46 C12,80 40,100 80,100 C120,100 148,80 150,46 Z", fill=url(uid + "_cu"))
    out += ellipse(80, 46, 70, 26, fill=COPPER[1])
    out += ellipse(80, 48, 58, 19, fill="#b8643a", sw=2)
    for cx, cy, rx, ry in ((60, 46, 16, 6), (98, 52, 13, 5), (84, 40, 9, 4), (36, 74, 8, 5),
                           (118, 80, 10, 5)):
        out += ellipse(cx, cy, rx, ry, fill="#5e6b3a", stroke="none", sw=0, opacity=0.55)
    out += path("M24,62 C30,80 44,90 60,94", stroke="#ffffff", sw=4, opacity=0.4)
    return out


# ---------------------------------------------------------------- bottles and jars

def bottle_path(x0, x1, neck0, neck1, top, shoulder, bottom, r=12):
    """Outline of a bottle: a neck from `top`, shoulders at `shoulder`."""
    v = (neck0, top, neck1, top, neck1, shoulder - 22, neck1, shoulder - 6, x1, shoulder,
         x1, shoulder + 16, x1, bottom - r, x1, bottom, x1 - r, bottom, x0 + r, bottom,
         x0, bottom, x0, bottom - r, x0, shoulder + 16, x0, shoulder, neck0, shoulder - 6,
         neck0, shoulder - 22)
    return ("M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s "
            "Q%s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(a)) for a in v))


def cold_drink(uid):
    """A cola bottle with a red label and cap."""
    w, h = 90, 190
    d = bottle_path(12, 78, 35, 55, 20, 70, 184)
    out = linear(uid + "_cola", [(0, "#8a4520"), (0.4, "#6b3214"), (1, "#3f1a08")], 0, 0, 1, 0)
    out += path(d, fill=url(uid + "_cola"))
    out += rect(36.5, 21.5, 17, 24, fill="#e9f4f6", stroke="none", sw=0, opacity=0.9)
    out += rect(12, 98, 66, 46, fill=RED)
    out += path("M12,126 C30,110 50,136 78,118", stroke="#ffffff", sw=5)
    out += path(d)
    out += rect(32, 4, 26, 18, r=4, fill=RED)
    out += line(38, 8, 38, 18, stroke=RED_DARK, sw=2) + line(45, 8, 45, 18, stroke=RED_DARK, sw=2)
    out += line(52, 8, 52, 18, stroke=RED_DARK, sw=2)
    out += shine(19, 76, 6, 96, opacity=0.45)
    return out


def glass_bottle(uid, liquid, liquid_dark, level, cap, label=None, label_colour="#ffffff",
                 w=90, h=190, label_size=13):
    d = bottle_path(12, w - 12, w / 2.0 - 10, w / 2.0 + 10, 22, 84, h - 6)
    out = linear(uid + "_liq", [(0, liquid), (1, liquid_dark)], 0, 0, 1, 0)
    out += path(d, fill=GLASS, opacity=0.9)
    out += "<clipPath id='%s_clip'><path d='%s'/></clipPath>" % (uid, d)
    out += group(rect(0, level, w, h, fill=url(uid + "_liq"), stroke="none", sw=0) +
                 line(0, level, w, level, stroke="#ffffff", sw=2, opacity=0.6),
                 clip_path="url(#%s_clip)" % uid)
    if label:
        out += rect(12, 112, w - 24, 44, fill=label_colour)
        out += text(w / 2.0, 140, label, label_size, fill=INK, sw=0, font="Carlito")
    out += path(d)
    out += rect(w / 2.0 - 13, 4, 26, 20, r=4, fill=cap)
    out += shine(19, 92, 6, h - 120, opacity=0.5)
    return out


def vinegar(uid):
    return glass_bottle(uid, "#fbe9a6", "#e9c65a", 70, RED, label="VINEGAR")


def oil(uid):
    """A small bottle of golden oil with a drop on its label."""
    w, h = 95, 125
    d = bottle_path(12, 83, 38, 57, 20, 50, 119, r=16)
    out = linear(uid + "_oil", [(0, "#ffd95a"), (1, "#d9961a")], 0, 0, 1, 0)
    out += path(d, fill=url(uid + "_oil"))
    out += rect(39.5, 21.5, 16, 16, fill="#fff3c0", stroke="none", sw=0, opacity=0.9)
    out += ellipse(47.5, 86, 20, 22, fill=CREAM, sw=2.5)
    out += path("M47.5,70 C56,82 58,88 58,92 A10.5,10.5 0 0 1 37,92 C37,88 39,82 47.5,70 Z",
                fill="#f0b52a", sw=2.5)
    out += path(d)
    out += rect(34, 5, 27, 17, r=4, fill=GREEN)
    out += shine(19, 56, 6, 50, opacity=0.5)
    return out


def plastic_bottle_with_hole(uid):
    """A tall clear bottle full of water with a small hole near its foot."""
    w, h = 100, 240
    d = bottle_path(14, 86, 38, 62, 22, 78, 234, r=16)
    out = linear(uid + "_w", [(0, "#bfe9fb"), (1, "#79c6ee")], 0, 0, 1, 0)
    out += path(d, fill=GLASS, opacity=0.9)
    out += "<clipPath id='%s_clip'><path d='%s'/></clipPath>" % (uid, d)
    out += group(rect(0, 92, w, h, fill=url(uid + "_w"), stroke="none", sw=0) +
                 line(0, 92, w, 92, stroke="#ffffff", sw=2, opacity=0.7),
                 clip_path="url(#%s_clip)" % uid)
    for y in (120, 168):
        out += path("M15,%d Q50,%d 85,%d" % (y, y + 8, y), stroke=INK, sw=2, opacity=0.35)
    out += path(d)
    out += circle(34, 208, 4.5, fill="#2c5a78", sw=2)
    out += path("M28,210 C22,214 20,220 24,224 C28,226 30,220 28,210 Z", fill=WATER, sw=2)
    out += rect(36, 4, 28, 20, r=4, fill=BLUE)
    out += shine(22, 90, 7, 120, opacity=0.55)
    return out


def ethanol(uid):
    """A lab bottle of ethanol with a flame warning sign."""
    w, h = 95, 125
    d = bottle_path(14, 81, 36, 59, 22, 52, 120, r=12)
    out = path(d, fill=GLASS)
    out += "<clipPath id='%s_clip'><path d='%s'/></clipPath>" % (uid, d)
    out += group(rect(0, 56, w, h, fill="#d6f0ff", stroke="none", sw=0) +
                 line(0, 56, w, 56, stroke="#9cc9e2", sw=2), clip_path="url(#%s_clip)" % uid)
    out += rect(18, 66, 59, 44, r=4, fill="#ffffff", sw=2.5)
    out += polygon([(47.5, 70), (59, 82), (47.5, 94), (36, 82)], fill="#ffffff", stroke=RED, sw=2.5)
    out += path("M47.5,75 C53,81 52,88 47.5,89 C43,88 42,83 47.5,75 Z", fill=ORANGE,
                stroke="none", sw=0)
    out += formula(47.5, 106, ["C", "2", "H", "5", "OH"], 11)
    out += path(d)
    out += rect(32, 5, 31, 19, r=4, fill=BLUE)
    out += shine(20, 60, 5, 48, opacity=0.6)
    return out


def powder_jar(uid, lid, powder, powder_dark, parts, crystals=False):
    """A glass jar of powder with a coloured lid and a formula label."""
    w, h = 110, 125
    out = rect(12, 28, 86, 92, r=16, fill=GLASS, opacity=0.95)
    out += "<clipPath id='%s_clip'><rect x='12' y='28' width='86' height='92' rx='16'/></clipPath>" % uid
    heap = path("M0,66 C20,54 34,62 52,56 C70,50 86,60 110,54 L110,130 L0,130 Z",
                fill=powder, stroke="none", sw=0)
    grains = ""
    for i in range(14):
        gx = 18 + (i * 37) % 76
        gy = 70 + (i * 23) % 44
        if crystals:
            grains += polygon([(gx, gy - 4), (gx + 4, gy), (gx, gy + 4), (gx - 4, gy)],
                              fill="#ffffff", stroke="none", sw=0, opacity=0.6)
        else:
            grains += circle(gx, gy, 1.8, fill=powder_dark, stroke="none", sw=0, opacity=0.6)
    out += group(heap + grains, clip_path="url(#%s_clip)" % uid)
    out += rect(12, 28, 86, 92, r=16)
    out += rect(22, 82, 66, 28, r=5, fill=CREAM, sw=2.5)
    out += formula(55, 102, parts, 16)
    out += rect(16, 10, 78, 22, r=6, fill=lid)
    for x in range(26, 92, 10):
        out += line(x, 14, x, 28, stroke=INK, sw=1.5, opacity=0.35)
    out += shine(20, 38, 6, 40, opacity=0.6)
    return out


def boric_acid(uid):
    return powder_jar(uid, GREEN, "#ffffff", "#c9d1d6", ["H", "3", "BO", "3"])


def calcium_chloride(uid):
    return powder_jar(uid, ORANGE, "#fdfbf3", "#d8cdb8", ["CaCl", "2"])


def copper_sulphate(uid):
    return powder_jar(uid, TEAL, "#2f86e0", "#1b56a8", ["CuSO", "4"], crystals=True)


def sodium_tetraborate(uid):
    return powder_jar(uid, YELLOW, "#fffdf5", "#d9d2c0", ["Na", "2", "B", "4", "O", "7"])


def strontium_chloride(uid):
    return powder_jar(uid, RED, "#fff8f8", "#dcc9c9", ["SrCl", "2"])


def glass_jar(uid):
    """An empty wide glass jar with a thread at its mouth."""
    out = rect(14, 36, 117, 132, r=26, fill=GLASS, opacity=0.9)
    out += rect(26, 18, 93, 24, r=6, fill="#eaf7fc")
    for y in (25, 33):
        out += line(28, y, 117, y + 2, stroke=STEEL_DARK, sw=1.5, opacity=0.6)
    out += ellipse(72.5, 18, 46.5, 6, fill="#cfe8f2", sw=2.5)
    out += shine(26, 52, 10, 96, opacity=0.6)
    out += shine(110, 60, 5, 60, opacity=0.5)
    out += path("M30,160 Q72,168 115,160", stroke=INK, sw=2, opacity=0.3)
    return out


def drinking_glass(uid):
    out = linear(uid + "_g", [(0, "#f3fbff"), (1, "#cbeaf6")], 0, 0, 1, 0)
    out += path("M12,14 L98,14 L88,176 Q87,180 82,180 L28,180 Q23,180 22,176 Z", fill=url(uid + "_g"),
                opacity=0.95)
    out += path("M21,160 L89,160 L88,176 Q87,180 82,180 L28,180 Q23,180 22,176 Z",
                fill="#bfe3f1", sw=2.5)
    out += ellipse(55, 14, 43, 6, fill="#e8f7fd", sw=2.5)
    out += path("M24,30 L30,148", stroke="#ffffff", sw=7, opacity=0.7)
    out += path("M82,34 L78,120", stroke="#ffffff", sw=3, opacity=0.6)
    return out


def tinted_water(uid):
    """A glass of mildly coloured water."""
    out = path("M14,18 L96,18 L88,120 Q87,124 82,124 L28,124 Q23,124 22,120 Z", fill=GLASS)
    out += path("M17,46 L93,46 L88,120 Q87,124 82,124 L28,124 Q23,124 22,120 Z", fill="#f2bfdc",
                stroke="none", sw=0, opacity=0.85)
    out += ellipse(55, 46, 38, 5, fill="#f8d6ea", sw=2)
    out += path("M14,18 L96,18 L88,120 Q87,124 82,124 L28,124 Q23,124 22,120 Z")
    out += ellipse(55, 18, 41, 5.5, fill="#eefafe", sw=2.5)
    out += path("M25,30 L31,110", stroke="#ffffff", sw=6, opacity=0.65)
    return out


def beaker_water(uid):
    """A lab beaker with a pouring lip, half full of water."""
    body = "M24,18 L112,18 L112,166 Q112,178 100,178 L36,178 Q24,178 24,166 Z"
    out = path(body, fill=GLASS)
    out += path("M25,72 L111,72 L111,166 Q111,177 100,177 L36,177 Q25,177 25,166 Z", fill=WATER,
                stroke="none", sw=0, opacity=0.9)
    out += line(25, 72, 111, 72, stroke="#ffffff", sw=2.5, opacity=0.8)
    for i, y in enumerate(range(50, 170, 20)):
        out += line(112 - (22 if i % 2 == 0 else 14), y, 106, y, stroke=INK, sw=2, opacity=0.5)
    out += path(body)
    out += path("M24,18 Q16,16 10,10", sw=4)
    out += ellipse(68, 18, 44, 5, fill="#eefafe", sw=2.5)
    out += path("M36,32 L36,160", stroke="#ffffff", sw=7, opacity=0.6)
    return out


# ---------------------------------------------------------------- jugs, pots, cups

def water_jug(uid, handle=ORANGE, w=135, h=155):
    body = ("M26,22 L100,22 C108,56 112,110 106,140 Q104,150 94,150 L36,150 "
            "Q26,150 24,140 C18,110 20,56 26,22 Z")
    out = path("M104,42 C136,44 138,112 104,120", stroke=INK, sw=15)
    out += path("M104,42 C136,44 138,112 104,120", stroke=handle, sw=9)
    out += path(body, fill=GLASS)
    out += "<clipPath id='%s_clip'><path d='%s'/></clipPath>" % (uid, body)
    out += group(rect(0, 58, w, h, fill=WATER, stroke="none", sw=0, opacity=0.9) +
                 path("M0,58 Q30,52 60,58 T135,58", stroke="#ffffff", sw=2.5, opacity=0.8),
                 clip_path="url(#%s_clip)" % uid)
    out += path(body)
    out += path("M26,22 L8,14 L20,36", fill=GLASS, sw=3)
    out += ellipse(63, 22, 37, 5, fill="#eefafe", sw=2.5)
    out += path("M36,36 C32,70 32,110 38,138", stroke="#ffffff", sw=6, opacity=0.6)
    return out


def water_jug_orange(uid):
    return water_jug(uid, ORANGE)


def water_jug_blue(uid):
    return water_jug(uid, BLUE)


def water_jug_tall(uid):
    """A taller glass jug with a green handle."""
    return group(water_jug(uid, GREEN), transform="translate(2 0) scale(1 1.15)")


def teapot(uid):
    out = linear(uid + "_pot", [(0, "#5fd6c9"), (1, "#1f8f84")], 0, 0, 0, 1)
    out += path("M138,70 C176,66 178,124 134,118", stroke=INK, sw=15)
    out += path("M138,70 C176,66 178,124 134,118", stroke=TEAL, sw=9)
    out += path("M50,100 C34,92 26,70 10,52 L20,46 C34,58 46,70 58,78 Z", fill=TEAL)
    out += ellipse(92, 138, 34, 7, fill="#1f8f84")
    out += ellipse(92, 96, 56, 44, fill=url(uid + "_pot"))
    for cx, cy in ((70, 86), (104, 78), (120, 108), (84, 116), (56, 110)):
        out += circle(cx, cy, 5, fill="#ffffff", stroke="none", sw=0, opacity=0.85)
    out += path("M62,56 C64,44 120,44 122,56 Z", fill="#3fc2b5")
    out += ellipse(92, 56, 30, 7, fill="#5fd6c9")
    out += circle(92, 40, 8, fill=YELLOW)
    out += path("M50,80 C54,70 62,64 70,60", stroke="#ffffff", sw=5, opacity=0.55)
    return out


def cup(uid):
    """A teacup on its saucer."""
    out = ellipse(67, 90, 60, 12, fill="#ffffff")
    out += ellipse(67, 88, 36, 6, fill="#e9eef2", sw=2)
    out += path("M104,40 C128,38 128,70 100,70", stroke=INK, sw=13)
    out += path("M104,40 C128,38 128,70 100,70", stroke="#ffffff", sw=7)
    out += path("M24,28 L110,28 C108,66 94,86 67,86 C40,86 26,66 24,28 Z", fill="#ffffff")
    out += path("M26,44 L108,44 C107,50 106,54 105,56 L29,56 C28,54 27,50 26,44 Z", fill=PINK,
                sw=2)
    out += ellipse(67, 28, 43, 9, fill="#f2f5f7")
    out += ellipse(67, 29, 36, 6, fill="#dfe7ec", sw=2)
    out += path("M34,62 C38,72 44,78 52,80", stroke="#c9d3da", sw=3)
    return out


def air_pump_machine(uid):
    """The electric air pump: a box with a gauge and a green slide button."""
    out = linear(uid + "_box", [(0, "#6fb0f4"), (1, BLUE_DARK)])
    out += rect(64, 14, 48, 22, r=10, fill="none", sw=7)
    out += rect(64, 14, 48, 22, r=10, fill="none", stroke=STEEL_DARK, sw=3)
    out += rect(150, 50, 22, 14, r=4, fill=STEEL)
    out += rect(10, 30, 146, 84, r=16, fill=url(uid + "_box"))
    out += rect(22, 112, 22, 8, r=3, fill=INK) + rect(122, 112, 22, 8, r=3, fill=INK)
    out += circle(52, 72, 28, fill="#ffffff")
    for i in range(7):
        a = math.radians(200 + i * 23.3)
        out += line(52 + 22 * math.cos(a), 72 - 22 * math.sin(a) * -1,
                    52 + 17 * math.cos(a), 72 - 17 * math.sin(a) * -1, sw=2)
    out += line(52, 72, 36, 60, stroke=RED, sw=3.5)
    out += circle(52, 72, 4, fill=INK, sw=0)
    out += rect(92, 66, 52, 12, r=6, fill="#2c4a7a", sw=2.5)
    out += circle(106, 72, 12, fill=GREEN)
    out += shine(100, 64, 8, 5, opacity=0.7)
    out += shine(20, 38, 70, 6, opacity=0.35)
    return out


def tube(uid):
    """A coil of clear plastic tubing with grey connectors at its ends."""
    d = "M18,96 C14,40 60,10 98,20 C142,32 146,86 108,94 C72,102 56,70 76,54 C96,38 122,56 140,40"
    out = path(d, stroke=INK, sw=15)
    out += path(d, stroke="#bfe8f7", sw=9)
    out += path(d, stroke="#ffffff", sw=2.5, opacity=0.8)
    out += rect(8, 92, 20, 14, r=3, fill=STEEL, transform="rotate(-86 18 99)")
    out += rect(132, 32, 20, 14, r=3, fill=STEEL, transform="rotate(-40 142 39)")
    return out


# ---------------------------------------------------------------- pumps and balloons

def hand_pump(uid):
    """A balloon hand pump: T-handle, orange barrel, small nozzle."""
    out = metal_gradient(uid + "_barrel", ("#ffc07a", ORANGE, "#c2621a"))
    out += path("M60,150 C60,176 94,176 100,150", stroke=INK, sw=9)
    out += path("M60,150 C60,176 94,176 100,150", stroke="#555b66", sw=4)
    out += rect(96, 140, 12, 16, r=3, fill=STEEL)
    out += rect(56, 22, 8, 32, fill=STEEL)
    out += rect(20, 8, 80, 18, r=9, fill=RED)
    out += rect(36, 50, 48, 116, r=10, fill=url(uid + "_barrel"))
    out += rect(32, 50, 56, 12, r=5, fill=RED)
    out += rect(24, 164, 72, 16, r=6, fill=RED_DARK)
    out += shine(44, 66, 6, 88, opacity=0.5)
    return out


def floor_pump(uid):
    """A stand-up pump with a foot plate, a gauge and a hose."""
    out = metal_gradient(uid + "_barrel", ("#9be38f", GREEN, GREEN_DARK))
    out += path("M96,170 C124,168 124,100 112,70", stroke=INK, sw=9)
    out += path("M96,170 C124,168 124,100 112,70", stroke="#444a55", sw=4)
    out += rect(105, 54, 14, 20, r=3, fill=STEEL)
    out += rect(61, 20, 8, 32, fill=STEEL)
    out += rect(26, 10, 78, 16, r=8, fill="#3c4350")
    out += rect(46, 46, 38, 122, r=9, fill=url(uid + "_barrel"))
    out += circle(65, 132, 15, fill="#ffffff")
    out += line(65, 132, 72, 123, stroke=RED, sw=3)
    out += rect(16, 164, 98, 18, r=6, fill="#5d6472")
    out += shine(52, 60, 6, 56, opacity=0.5)
    return out


def balloon(uid, colour=RED, dark=RED_DARK, label=None, w=130, h=190):
    cx = w / 2.0
    out = radial(uid + "_b", [(0, "#ffffff"), (0.25, colour), (1, dark)], 0.35, 0.3, 0.75)
    out += path("M%s,138 C%s,154 %s,166 %s,184" % tuple(fmt(float(v)) for v in (
        cx, cx - 14, cx + 12, cx - 4)), sw=2.5)
    out += polygon([(cx, 132), (cx + 9, 144), (cx - 9, 144)], fill=dark)
    out += ellipse(cx, 70, 54, 64, fill=url(uid + "_b"))
    out += ellipse(cx - 22, 40, 10, 16, fill="#ffffff", stroke="none", sw=0, opacity=0.6,
                   transform="rotate(28 %s 40)" % fmt(cx - 22))
    if label:
        out += label
    return out


def red_balloon(uid):
    return balloon(uid)


def hydrogen_balloon(uid):
    lettering = text(67, 90, "H", 44, fill="#ffffff", sw=5) + text(93, 100, "2", 24, fill="#ffffff", sw=4)
    return balloon(uid, colour="#7cc8f2", dark="#2f7fc0", label=lettering, w=135)


def needle(uid):
    """A long sewing needle with a red thread through its eye."""
    body = polygon([(-95, -5), (-85, -6.5), (70, -3), (96, 0), (70, 3), (-85, 6.5), (-95, 5)],
                   fill=url(uid + "_n"), sw=2.5)
    eye = ellipse(-80, 0, 7, 2.2, fill=INK, sw=0)
    thread = path("M-80,0 C-70,30 -40,40 -30,62 C-22,80 -46,92 -60,80", stroke=RED, sw=3)
    inner = (linear(uid + "_n", [(0, STEEL_DARK), (0.4, STEEL_LIGHT), (1, STEEL_DARK)])
             + thread + body + eye + line(-60, -2.5, 60, -1.2, stroke="#ffffff", sw=1.5, opacity=0.9))
    return group(inner, transform="translate(87 90) rotate(-45)")


# ---------------------------------------------------------------- small things

def mint_gum(uid):
    """A roll of mint gum, its wrapper torn open, and one loose mint."""
    roll = rect(22, 38, 92, 40, r=20, fill=TEAL)
    roll += rect(56, 38, 14, 40, fill="#ffffff", stroke="none", sw=0, opacity=0.85)
    roll += rect(22, 38, 92, 40, r=20)
    roll += text(88, 64, "MINT", 12, fill="#ffffff", sw=0)
    mints = ""
    for i, x in enumerate((8, 14, 20)):
        mints += ellipse(x + 4, 58, 8, 19, fill="#ffffff" if i % 2 == 0 else "#eef6f6", sw=2.5)
    roll = mints + roll
    out = group(roll, transform="rotate(-18 65 58)")
    out += radial(uid + "_m", [(0, "#ffffff"), (1, "#d5e6e6")], 0.4, 0.35, 0.6)
    out += circle(96, 84, 15, fill=url(uid + "_m"))
    out += ellipse(96, 84, 9, 9, fill="none", stroke="#b9d0d0", sw=2)
    return out


def paper_clip(uid):
    d = "M14,28 L14,86 A9,9 0 0 0 32,86 L32,14 A15,15 0 0 0 2,14 L2,94 A21,21 0 0 0 44,94 L44,26"
    inner = path(d, stroke=INK, sw=10) + path(d, stroke=BLUE, sw=5) + path(
        d, stroke="#ffffff", sw=1.5, opacity=0.7)
    return group(inner, transform="translate(40 16) rotate(22 22 56)")


def thread_spool(uid):
    out = linear(uid + "_t", [(0, "#ff7e70"), (0.4, RED), (1, RED_DARK)], 0, 0, 1, 0)
    out += path("M94,70 C116,76 116,100 104,108", stroke=RED, sw=3)
    out += ellipse(60, 100, 44, 12, fill=WOOD_DARK)
    out += rect(16, 92, 88, 8, fill=WOOD, stroke="none", sw=0)
    out += ellipse(60, 92, 44, 12, fill=WOOD_LIGHT)
    out += rect(26, 24, 68, 68, fill=url(uid + "_t"))
    for y in range(32, 90, 8):
        out += path("M26,%d Q60,%d 94,%d" % (y, y + 4, y), stroke=RED_DARK, sw=1.5, opacity=0.6)
    out += ellipse(60, 24, 44, 12, fill=WOOD_DARK)
    out += ellipse(60, 18, 44, 12, fill=WOOD_LIGHT)
    out += ellipse(60, 18, 8, 3, fill=WOOD_DARK, sw=2)
    out += shine(34, 30, 6, 56, opacity=0.45)
    return out


def salt_pile(cx, cy, w):
    """A white heap of salt whose flat base sits at cy (only its dome is outlined)."""
    dome = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
        cx - w / 2, cy, cx - w / 3, cy - w * 0.3, cx - w / 8, cy - w * 0.42, cx, cy - w * 0.42,
        cx + w / 8, cy - w * 0.42, cx + w / 3, cy - w * 0.3, cx + w / 2, cy))
    out = path(dome + " Z", fill="#ffffff", stroke="none", sw=0) + path(dome, sw=2.5)
    for i in range(7):
        out += rect(cx - w / 3 + i * w / 10, cy - 6 - (i * 7) % 14, 2.5, 2.5, fill="#c9d6e0",
                    stroke="none", sw=0)
    return out


def spoon_shape(uid, length=150, bowl_rx=26, bowl_ry=18, handle=None, angle=-40):
    """A spoon drawn along its length from the bowl at the origin."""
    grad = linear(uid + "_sp", [(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)], 0, 0, 0, 1)
    handle_fill = handle or url(uid + "_sp")
    h = path("M%s,-4 L%s,-7 Q%s,0 %s,7 L%s,4 Z" % tuple(fmt(float(v)) for v in (
        bowl_rx - 2, length - 12, length + 2, length - 12, bowl_rx - 2)), fill=handle_fill, sw=2.5)
    b = ellipse(0, 0, bowl_rx, bowl_ry, fill=url(uid + "_sp"))
    b += ellipse(-3, -2, bowl_rx - 8, bowl_ry - 7, fill="#ffffff", stroke="none", sw=0, opacity=0.5)
    return grad + group(h + b, transform="rotate(%s)" % fmt(float(angle)))


def salt_and_spoon(uid):
    """A bowl of salt with a spoonful resting on its rim."""
    out = bowl(uid + "_b", colour="#8ec9f5", dark="#4a8fcf", w=120, h=86)
    out = group(out, transform="translate(2 28)")
    out += ellipse(62, 59, 43, 14, fill="#ffffff", sw=2)
    out += salt_pile(62, 60, 70)
    # the bowl's front lip in front of the heap
    out += "<clipPath id='%s_front'><rect x='0' y='59' width='160' height='60'/></clipPath>" % uid
    out += group(ellipse(62, 58, 52, 20, fill="#8ec9f5") + ellipse(62, 59, 43, 14, fill="#ffffff", sw=2),
                 clip_path="url(#%s_front)" % uid)
    out += place_spoon(uid, 78, 46, length=86, angle=-28, bowl_rx=22, bowl_ry=14)
    out += salt_pile(78, 48, 26)
    return out


def place_spoon(uid, x, y, **kw):
    return group(spoon_shape(uid, **kw), transform="translate(%s %s)" % (fmt(float(x)), fmt(float(y))))


def spoon(uid):
    return place_spoon(uid, 38, 40, length=150, angle=40)


def stirring_spoon(uid):
    """A long spoon with a blue handle, for stirring."""
    return place_spoon(uid, 34, 36, length=175, angle=45, bowl_rx=24, bowl_ry=15, handle=BLUE)


def sponge(uid):
    out = polygon([(14, 34), (30, 18), (126, 18), (110, 34)], fill="#6fcf5a", sw=3)
    out += polygon([(110, 34), (126, 18), (126, 76), (110, 92)], fill="#d8a51c", sw=3)
    out += rect(14, 34, 96, 58, r=6, fill="#ffd23f")
    out += rect(14, 34, 96, 14, r=4, fill="#5cc45a")
    for cx, cy, r in ((30, 62, 4), (50, 72, 3), (72, 60, 4.5), (92, 74, 3.5), (40, 82, 3),
                      (84, 84, 2.5), (62, 82, 3)):
        out += ellipse(cx, cy, r, r * 0.8, fill="#e0a915", stroke="none", sw=0)
    return out


def paper_napkins(uid):
    out = ""
    for i, (dx, dy, rot) in enumerate(((12, 40, -8), (18, 30, 4), (14, 18, -3))):
        sq = rect(0, 0, 104, 104, r=8, fill="#ffffff" if i == 2 else "#f3f6f9")
        sq += rect(7, 7, 90, 90, r=5, fill="none", stroke=SKY_EDGE, sw=2.5,
                   stroke_dasharray="6 5")
        out += group(sq, transform="translate(%d %d) rotate(%d 52 52)" % (dx, dy, rot))
    out += path("M118,22 L118,58 L84,22 Z", fill="#e3ebf2", sw=2.5,
                transform="rotate(-3 66 70)")
    return out


SKY_EDGE = "#66b6ec"


def golf_ball(uid):
    r = 52.0
    cx = cy = 57.5
    out = radial(uid + "_g", [(0, "#ffffff"), (0.6, "#f2f4f6"), (1, "#b9c2ca")], 0.38, 0.32, 0.75)
    out += circle(cx, cy, r, fill=url(uid + "_g"))
    dimples = ""
    step = 11.0
    for row in range(-6, 7):
        for col in range(-6, 7):
            x = col * step + (step / 2 if row % 2 else 0)
            y = row * step * 0.87
            d = math.hypot(x, y)
            if d > r - 6:
                continue
            k = math.sqrt(1 - (d / r) ** 2)
            rr = 3.6
            ang = math.degrees(math.atan2(y, x))
            dimples += ellipse(cx + x, cy + y, rr * k + 0.4, rr, fill="#d3d9df", stroke="none",
                               sw=0, opacity=0.9,
                               transform="rotate(%s %s %s)" % (fmt(ang), fmt(cx + x), fmt(cy + y)))
    out += dimples
    out += circle(cx, cy, r)
    out += ellipse(cx - 18, cy - 22, 12, 7, fill="#ffffff", stroke="none", sw=0, opacity=0.8,
                   transform="rotate(-35 %s %s)" % (fmt(cx - 18), fmt(cy - 22)))
    return out


def hex_nut(uid, cx, cy, r):
    pts = [(cx + r * math.cos(math.radians(30 + 60 * i)), cy + r * math.sin(math.radians(30 + 60 * i)))
           for i in range(6)]
    out = polygon([(x, y + r * 0.22) for x, y in pts], fill=STEEL_DARK)
    out += polygon(pts, fill=url(uid + "_hex"))
    out += circle(cx, cy, r * 0.72, fill="none", stroke="#ffffff", sw=2, opacity=0.6)
    out += circle(cx, cy, r * 0.45, fill="#4d5560")
    out += path("M%s,%s A%s,%s 0 0 1 %s,%s" % tuple(fmt(float(v)) for v in (
        cx - r * 0.3, cy - r * 0.1, r * 0.32, r * 0.32, cx + r * 0.3, cy - r * 0.1)),
        stroke="#9aa4ae", sw=2)
    return out


def nuts(uid):
    out = linear(uid + "_hex", [(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)], 0, 0, 1, 1)
    out += hex_nut(uid, 92, 40, 28)
    out += hex_nut(uid, 34, 56, 24)
    out += hex_nut(uid, 70, 80, 36)
    return out


def ring(uid):
    """A bright red ring standing on its edge."""
    out = linear(uid + "_r", [(0, "#ff8a76"), (0.5, RED), (1, RED_DARK)], 0, 0, 1, 1)
    d = ("M87,8 A78,84 0 1 1 86.9,8 Z M87,28 A58,64 0 1 0 87.1,28 Z")
    out += path(d, fill=url(uid + "_r"), fill_rule="evenodd")
    out += path("M30,60 A62,70 0 0 1 88,18", stroke="#ffffff", sw=5, opacity=0.6)
    out += path("M87,182 A78,84 0 0 0 160,128", stroke=RED_DARK, sw=4, opacity=0.5)
    return out


def candle(uid):
    """A lit candle on a little dish."""
    out = radial(uid + "_glow", [(0, "#fff3a0", 0.9), (1, "#ffd23f", 0)])
    out += circle(42, 38, 36, fill=url(uid + "_glow"), stroke="none", sw=0)
    out += ellipse(42, 172, 36, 9, fill=YELLOW)
    out += linear(uid + "_wax", [(0, "#fff8ec"), (0.6, "#fde6cc"), (1, "#e9bf98")], 0, 0, 1, 0)
    out += rect(22, 72, 40, 100, r=4, fill=url(uid + "_wax"))
    out += path("M22,80 Q30,84 34,80 Q36,96 40,96 Q44,96 44,82 Q50,86 62,80", fill="#ffffff",
                sw=2.5)
    out += line(42, 72, 42, 60, sw=3)
    out += path("M42,22 C56,40 56,54 42,62 C28,54 28,40 42,22 Z", fill=ORANGE)
    out += path("M42,36 C49,46 49,54 42,58 C35,54 35,46 42,36 Z", fill="#fff3a0", stroke="none", sw=0)
    out += shine(27, 98, 5, 60, opacity=0.6)
    return out


def gas_lighter(uid, colour, dark):
    """A long-nosed gas lighter with a trigger."""
    out = metal_gradient(uid + "_noz", CHROME, horizontal=False)
    out += rect(10, 30, 96, 13, r=4, fill=url(uid + "_noz"))
    out += rect(6, 28, 12, 17, r=3, fill=STEEL_DARK)
    out += path("M124,50 L122,72 Q122,78 128,78 L136,78 L138,50 Z", fill=dark)
    out += path("M98,22 L170,18 Q192,18 192,40 L192,48 Q192,64 172,62 L140,58 Q124,56 114,48 "
                "L98,44 Z", fill=colour)
    out += rect(148, 10, 20, 12, r=4, fill=YELLOW)
    out += shine(116, 26, 60, 6, opacity=0.5)
    for x in (160, 168, 176):
        out += line(x, 32, x, 50, stroke=dark, sw=2.5, opacity=0.7)
    return group(out, transform="rotate(-8 100 42)")


def gas_lighter_red(uid):
    return gas_lighter(uid, RED, RED_DARK)


def gas_lighter_blue(uid):
    return gas_lighter(uid, BLUE, BLUE_DARK)


def gas_lighter_purple(uid):
    return gas_lighter(uid, PURPLE, "#6b3aa0")


def laser_pointer(uid):
    """A laser pointer pen shining a red beam to its left."""
    out = linear(uid + "_beam", [(0, "#ff2a2a", 0), (1, "#ff2a2a", 0.9)], 0, 0, 1, 0)
    out += rect(8, 34, 44, 10, r=5, fill=url(uid + "_beam"), stroke="none", sw=0)
    out += circle(12, 39, 9, fill="#ff4d4d", stroke="#ffffff", sw=2.5)
    out += linear(uid + "_pen", [(0, "#9d96c8"), (0.4, "#5a4f96"), (1, "#2e2760")])
    out += rect(48, 28, 24, 22, r=4, fill=STEEL)
    out += rect(68, 24, 122, 30, r=15, fill=url(uid + "_pen"))
    out += path("M146,23 L180,18 Q188,18 188,26", stroke=STEEL_DARK, sw=5)
    out += rect(104, 17, 24, 10, r=4, fill=RED)
    out += shine(80, 30, 96, 6, opacity=0.5)
    return group(out, transform="rotate(-10 98 39)")


# ---------------------------------------------------------------- boxes and cans

def box_faces(x, y, w, h, depth, front, side, top):
    """A box seen slightly from the right and above."""
    out = polygon([(x, y), (x + depth, y - depth * 0.6), (x + w + depth, y - depth * 0.6), (x + w, y)],
                  fill=top)
    out += polygon([(x + w, y), (x + w + depth, y - depth * 0.6), (x + w + depth, y + h - depth * 0.6),
                    (x + w, y + h)], fill=side)
    out += rect(x, y, w, h, r=3, fill=front)
    return out


def baking_soda(uid):
    out = box_faces(14, 30, 90, 140, 14, "#f26b2a", "#c44a14", "#ff9a5e")
    out += rect(14, 44, 90, 46, fill="#ffffff", stroke="none", sw=0, opacity=0.92)
    out += rect(14, 44, 90, 46, fill="none", sw=2.5)
    out += text(59, 64, "BAKING", 15, fill=RED_DARK, sw=0)
    out += text(59, 84, "SODA", 17, fill=RED_DARK, sw=0)
    out += circle(59, 128, 22, fill="#fff0d8", sw=2.5)
    for bx, by, br in ((52, 132, 6), (64, 124, 5), (62, 138, 4), (50, 120, 3.5)):
        out += circle(bx, by, br, fill="#ffffff", sw=2)
    return out


def chips_can(uid):
    out = cylinder(uid, 14, 8, 86, 172, 10, ("#ff8c7a", RED, RED_DARK), top=None)
    out += rect(15, 50, 84, 40, fill=YELLOW, stroke="none", sw=0)
    out += line(15, 50, 99, 50, sw=2.5) + line(15, 90, 99, 90, sw=2.5)
    out += text(57, 78, "CHIPS", 18, fill=RED, sw=0)
    out += path("M36,116 C44,104 72,102 80,116 C74,132 44,134 36,116 Z", fill="#ffd96a", sw=2.5)
    out += path("M44,116 C52,110 66,110 72,116", stroke="#e0a92c", sw=2)
    out += ellipse(57, 18, 43, 10, fill=YELLOW)
    out += ellipse(57, 16, 36, 6, fill="#ffe68a", sw=2)
    out += shine(24, 30, 7, 136, opacity=0.4)
    return out


def corn_flakes(uid):
    out = box_faces(14, 24, 92, 158, 14, "#ffb62e", "#d98612", "#ffd27a")
    out += rect(14, 24, 92, 46, r=3, fill=RED)
    out += text(60, 44, "CORN", 16, fill="#ffffff", sw=0)
    out += text(60, 63, "FLAKES", 15, fill="#ffffff", sw=0)
    out += path("M26,128 L94,128 C92,152 78,162 60,162 C42,162 28,152 26,128 Z", fill="#ffffff")
    out += ellipse(60, 128, 34, 8, fill="#fff8ea")
    for fx, fy, rot in ((44, 120, -20), (60, 114, 15), (76, 121, -5), (52, 126, 30), (70, 127, -30),
                        (60, 122, 0)):
        out += ellipse(fx, fy, 9, 5.5, fill="#f5a623", sw=2,
                       transform="rotate(%d %d %d)" % (rot, fx, fy))
    out += circle(28, 92, 6, fill="#ffffff", stroke="none", sw=0, opacity=0.5)
    out += twinkle_star(90, 90)
    return out


def twinkle_star(x, y):
    return polygon([(x, y - 9), (x + 3, y - 3), (x + 9, y), (x + 3, y + 3), (x, y + 9), (x - 3, y + 3),
                    (x - 9, y), (x - 3, y - 3)], fill="#ffffff", sw=2)


# name -> (width, height, drawing function)
OBJECTS = {
    "aluminium_pipe": (90, 190, aluminium_pipe),
    "copper_pipe": (90, 190, copper_pipe),
    "pvc_pipe": (90, 190, pvc_pipe),
    "magnet": (130, 118, magnet),
    "bowl": (170, 110, plain_bowl),
    "water_bowl": (185, 120, water_bowl),
    "dish": (175, 100, dish),
    "copper_dish": (176, 110, copper_dish),
    "cold_drink": (90, 190, cold_drink),
    "vinegar": (90, 190, vinegar),
    "oil": (95, 125, oil),
    "plastic_bottle_with_hole": (100, 240, plastic_bottle_with_hole),
    "ethanol": (95, 125, ethanol),
    "boric_acid": (110, 125, boric_acid),
    "calcium_chloride": (110, 125, calcium_chloride),
    "copper_sulphate": (110, 125, copper_sulphate),
    "sodium_tetraborate": (110, 125, sodium_tetraborate),
    "strontium_chloride": (110, 125, strontium_chloride),
    "glass_jar": (145, 175, glass_jar),
    "drinking_glass": (110, 185, drinking_glass),
    "tinted_water": (110, 130, tinted_water),
    "beaker_water": (135, 185, beaker_water),
    "water_jug_orange": (135, 155, water_jug_orange),
    "water_jug_blue": (135, 155, water_jug_blue),
    "water_jug_tall": (140, 180, water_jug_tall),
    "teapot": (175, 150, teapot),
    "cup": (135, 105, cup),
    "air_pump_machine": (178, 124, air_pump_machine),
    "tube": (158, 112, tube),
    "hand_pump": (120, 185, hand_pump),
    "floor_pump": (130, 186, floor_pump),
    "red_balloon": (130, 190, red_balloon),
    "hydrogen_balloon": (135, 190, hydrogen_balloon),
    "needle": (175, 180, needle),
    "mint_gum": (130, 108, mint_gum),
    "paper_clip": (120, 130, paper_clip),
    "thread_spool": (120, 116, thread_spool),
    "salt_and_spoon": (160, 116, salt_and_spoon),
    "spoon": (160, 150, spoon),
    "stirring_spoon": (165, 175, stirring_spoon),
    "sponge": (135, 100, sponge),
    "paper_napkins": (140, 150, paper_napkins),
    "golf_ball": (115, 115, golf_ball),
    "nuts": (135, 125, nuts),
    "ring": (175, 186, ring),
    "candle": (85, 182, candle),
    "gas_lighter_red": (200, 90, gas_lighter_red),
    "gas_lighter_blue": (200, 90, gas_lighter_blue),
    "gas_lighter_purple": (200, 90, gas_lighter_purple),
    "laser_pointer": (195, 80, laser_pointer),
    "baking_soda": (125, 175, baking_soda),
    "chips_can": (115, 190, chips_can),
    "corn_flakes": (125, 186, corn_flakes),
}
