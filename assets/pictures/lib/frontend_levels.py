"""The twelve experiment buttons of the level screen.

Each button is a card: a coloured frame, the experiment's number in a badge,
a picture of the experiment in the window and its short name underneath.
Scenes are drawn in the window's own coordinates (0..W, 0..H).
"""

import math

from frontend_scenery import magnet, prop_defs
from frontend_svg import (INK, circle, ellipse, fmt, group, linear, path, polygon, radial, rect,
                          shine, text, twinkle)

CARD_W, CARD_H = 520, 440
WIN_X, WIN_Y, W, H = 34, 34, 452, 318

# Frame colour (light, dark) and name for each experiment number.
CARDS = {
    1: ("#ff9a8a", "#e0473a", "Lazy Magnet"),
    2: ("#9fe88e", "#3fae46", "Soda Fountain"),
    3: ("#d4a9ff", "#8a4ad2", "Coloured Flames"),
    4: ("#8fe0f0", "#2aa3c6", "Magic Teapot"),
    5: ("#a8ec8a", "#3ca64a", "Bendy Light"),
    6: ("#ffc98a", "#e07d2a", "Shiny Copper"),
    7: ("#ffa0c8", "#e04b8c", "No-Pop Balloon"),
    8: ("#ffb37a", "#e5622e", "Fire Fighter"),
    9: ("#8fc8ff", "#2f72d8", "Floating Ball"),
    10: ("#ff9f9f", "#d83a3a", "Can Rocket"),
    11: ("#ffe07a", "#e3a21c", "Lazy Nut"),
    12: ("#c0ee7a", "#7ab32a", "Magnet Cereal"),
}

DARK_SCENES = (3, 5)


def defs():
    return prop_defs() + "".join([
        linear("pvc", [(0, "#ffffff"), (0.45, "#eef1f4"), (1, "#aeb6bf")], 0, 0, 1, 0),
        linear("alu", [(0, "#eef5fb"), (0.35, "#b9c6d3"), (0.6, "#f5f9fc"), (1, "#7c8b9a")],
               0, 0, 1, 0),
        linear("copper", [(0, "#ffc49a"), (0.4, "#d9773f"), (0.7, "#f0a070"), (1, "#9a4a22")],
               0, 0, 1, 0),
        linear("copperDish", [(0, "#ffd1a8"), (0.5, "#e08348"), (1, "#a9542a")]),
        linear("tarnish", [(0, "#8c8a5a"), (1, "#5d6b4a")]),
        linear("bottleGreen", [(0, "#9af0b4", 0.9), (1, "#2fa860", 0.9)], 0, 0, 1, 0),
        linear("soda", [(0, "#e6fb9a"), (1, "#7fcf3a")]),
        linear("water", [(0, "#bfeaff", 0.85), (1, "#5fb8f0", 0.85)]),
        linear("teapot", [(0, "#7fe3e8"), (1, "#1f9fb0")]),
        linear("balloon", [(0, "#ff9ccc"), (1, "#e0357e")], 0, 0, 1, 1),
        linear("canRed", [(0, "#ff7a6a"), (0.5, "#e23a30"), (1, "#a82020")], 0, 0, 1, 0),
        linear("candle", [(0, "#fffbe6"), (1, "#f3d9a0")], 0, 0, 1, 0),
        linear("nut", [(0, "#f3f6f9"), (0.5, "#aeb8c3"), (1, "#76828e")], 0, 0, 1, 0),
        linear("flake", [(0, "#ffd56a"), (1, "#e59a2a")]),
        linear("bowlBlue", [(0, "#9fd8ff"), (1, "#3f8fe0")]),
        linear("bowlRed", [(0, "#ffb0a0"), (1, "#e05a44")]),
        linear("spongeY", [(0, "#fff07a"), (1, "#f2c21a")]),
        linear("dayWin", [(0, "#e9f8ff"), (1, "#fff6df")]),
        linear("nightWin", [(0, "#243a6a"), (1, "#3b2a5a")]),
        radial("flameCore", [(0, "#ffffff"), (1, "#ffffff", 0)], 0.5, 0.7, 0.5),
        radial("laserGlow", [(0, "#b6ff7a"), (1, "#5cff3a", 0)]),
        "".join(linear("frame%d" % n, [(0, a), (1, b)]) for n, (a, b, _) in CARDS.items()),
    ])


# ---------------------------------------------------------------- helpers

def table_strip(y=272):
    return "".join([rect(-4, y, W + 8, 20, r=6, fill="url(#woodTop)", sw=3.5),
                    rect(-4, y + 18, W + 8, H - y, fill="url(#woodFront)", sw=3.5)])


def cylinder(x, top, w, h, grad, sw=4):
    """Upright pipe: body with a dark open top and a rounded foot."""
    ry = w * 0.22
    return "".join([
        path("M%s,%s L%s,%s A%s,%s 0 0,0 %s,%s L%s,%s" % tuple(fmt(float(v)) for v in (
            x, top, x, top + h, w / 2.0, ry, x + w, top + h, x + w, top)),
            fill="url(#%s)" % grad, sw=sw),
        ellipse(x + w / 2.0, top, w / 2.0, ry, fill="url(#%s)" % grad, sw=sw),
        ellipse(x + w / 2.0, top, w / 2.0 - 7, ry - 4, fill="#4a3a30", stroke="none", sw=0,
                opacity=0.8),
    ])


def motion_lines(x, y, n=3, length=28, gap=14, vertical=True, colour="#ffffff"):
    out = []
    for i in range(n):
        if vertical:
            out.append(path("M%s,%s L%s,%s" % (x + i * gap, y, x + i * gap, y + length),
                            stroke=colour, sw=5))
        else:
            out.append(path("M%s,%s L%s,%s" % (x, y + i * gap, x + length, y + i * gap),
                            stroke=colour, sw=5))
    return "".join(out)


def flame(cx, base, h, outer, inner):
    w = h * 0.42
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        cx, base, cx - w * 1.3, base - h * 0.2, cx - w * 0.2, base - h * 0.6, cx, base - h,
        cx + w * 0.2, base - h * 0.6, cx + w * 1.3, base - h * 0.2, cx, base))
    d2 = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        cx, base - 2, cx - w * 0.65, base - h * 0.12, cx - w * 0.1, base - h * 0.35, cx,
        base - h * 0.6, cx + w * 0.1, base - h * 0.35, cx + w * 0.65, base - h * 0.12, cx,
        base - 2))
    return path(d, fill=outer, sw=3) + path(d2, fill=inner, stroke="none", sw=0)


def bowl(cx, top, w, h, grad):
    return "".join([
        path("M%s,%s Q%s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
            cx - w / 2.0, top, cx, top + h * 2, cx + w / 2.0, top)), fill="url(#%s)" % grad, sw=4),
        ellipse(cx, top, w / 2.0, h * 0.22, fill="#ffffff", sw=3.5, opacity=0.9),
    ])


def mint(cx, cy, r=16):
    return (circle(cx, cy, r, fill="#ffffff", sw=3.5)
            + circle(cx, cy, r * 0.55, fill="#d9f7ee", stroke="none", sw=0))


def golf_ball(cx, cy, r):
    dimples = []
    for ring, count in ((0.0, 1), (0.45, 6), (0.78, 10)):
        for i in range(count):
            a = 2 * math.pi * i / count + ring
            dimples.append(circle(cx + r * ring * math.cos(a), cy + r * ring * math.sin(a),
                                  r * 0.09, fill="#d5dbe0", stroke="none", sw=0))
    return "".join([circle(cx, cy, r, fill="#ffffff", sw=4)] + dimples + [
        ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.16, fill="#ffffff", stroke="none",
                sw=0)])


def hex_nut(cx, cy, r, rot=0):
    pts = [(cx + r * math.cos(math.radians(rot + 60 * i)),
            cy + r * math.sin(math.radians(rot + 60 * i))) for i in range(6)]
    return polygon(pts, fill="url(#nut)", sw=4) + circle(cx, cy, r * 0.42, fill="#6a7480", sw=3.5)


def puff(cx, cy, r, fill="#ffffff", opacity=1.0, sw=3):
    """A little cloud of three circles (foam, smoke, steam)."""
    return group("".join([
        circle(cx - r * 0.6, cy + r * 0.15, r * 0.7, fill=fill, sw=sw),
        circle(cx + r * 0.6, cy + r * 0.15, r * 0.7, fill=fill, sw=sw),
        circle(cx, cy - r * 0.2, r * 0.85, fill=fill, sw=sw),
        circle(cx - r * 0.6, cy + r * 0.15, r * 0.7 - sw, fill=fill, stroke="none", sw=0),
        circle(cx + r * 0.6, cy + r * 0.15, r * 0.7 - sw, fill=fill, stroke="none", sw=0),
    ]), opacity=opacity)


# ---------------------------------------------------------------- scenes

def scene_magnet():
    pipes = [("pvc", 96), ("alu", 198), ("copper", 300)]
    out = [table_strip()]
    for grad, x in pipes:
        out.append(cylinder(x, 132, 62, 144, grad))
    # the magnet on its way into the copper pipe
    out.append(motion_lines(312, 6, n=3, length=18, gap=19, colour="#8fb6d8"))
    out.append(group(magnet(), transform="translate(331,72) scale(0.62)"))
    out.append(twinkle(60, 80, 14, fill="#ffd23f"))
    out.append(twinkle(410, 170, 12, fill="#ffd23f"))
    out.append(twinkle(170, 70, 10, fill="#ffd23f"))
    return "".join(out)


def scene_soda():
    out = [table_strip(282)]
    # fountain of foam out of the bottle's neck
    for (x, y, r) in ((226, 36, 30), (196, 62, 26), (258, 62, 26), (176, 98, 20), (278, 100, 20),
                      (226, 88, 28), (226, 130, 18), (150, 140, 14), (302, 140, 14)):
        out.append(puff(x, y, r, fill="#fff9ec"))
    out.append(path("M214,150 L214,112 L238,112 L238,150", fill="#fff9ec", sw=4))
    bottle = ("M212,150 L212,166 Q176,186 176,214 L176,280 Q176,292 188,292 L264,292 "
              "Q276,292 276,280 L276,214 Q276,186 240,166 L240,150 Z")
    out += [path(bottle, fill="url(#soda)", sw=4),
            path(bottle, fill="url(#bottleGreen)", stroke="none", sw=0, opacity=0.35),
            path(bottle, stroke=INK, sw=4),
            rect(176, 218, 100, 36, r=2, fill="#e8473b", sw=3.5),
            text(226, 244, "FIZZ", 22, fill="#ffffff", sw=4),
            path("M190,200 L190,276", stroke="#ffffff", sw=7, opacity=0.55)]
    for i, (x, y) in enumerate(((86, 262), (112, 276), (340, 270), (372, 258), (356, 234))):
        out.append(mint(x, y))
    out += [twinkle(60, 40, 14, fill="#ffd23f"), twinkle(390, 52, 12, fill="#ffd23f")]
    return "".join(out)


def scene_flames():
    colours = [("#3fd0c0", "#c8fff4"), ("#ff3a5a", "#ffd0d8"), ("#b7e83a", "#f6ffd0"),
               ("#42d05a", "#d6ffd8"), ("#ff9a2a", "#fff0c8")]
    out = [table_strip(270)]
    for i, (outer, inner) in enumerate(colours):
        cx = 62 + i * 82
        h = 120 + (i % 2) * 34
        out.append(ellipse(cx, 240, 44, 30, fill=outer, stroke="none", sw=0, opacity=0.35))
        out.append(flame(cx, 262, h, outer, inner))
        out.append(bowl(cx, 258, 70, 16, "bowlBlue" if i % 2 == 0 else "bowlRed"))
    for x, y in ((40, 40), (200, 30), (410, 60), (300, 24)):
        out.append(twinkle(x, y, 10, fill="#fff6c0"))
    return "".join(out)


def scene_teapot():
    out = [table_strip(276)]
    # water jet from the spout into the cup
    out.append(path("M262,136 Q340,110 372,216", stroke=INK, sw=18))
    out.append(path("M262,136 Q340,110 372,216", stroke="#7fd0ff", sw=12))
    out.append(path("M268,132 Q330,112 356,170", stroke="#ffffff", sw=3, opacity=0.8))
    # the hand pump that pushes air in through the hose
    out += [path("M44,262 Q60,298 96,262 Q110,246 112,232", stroke=INK, sw=10),
            path("M44,262 Q60,298 96,262 Q110,246 112,232", stroke="#3fae46", sw=5),
            rect(22, 170, 26, 104, r=8, fill="url(#steel)", sw=4),
            path("M35,170 L35,146", stroke=INK, sw=5),
            rect(14, 136, 42, 14, r=7, fill="#e8473b", sw=3.5),
            rect(16, 266, 38, 12, r=5, fill="#3f8fe8", sw=3.5)]
    # teapot
    out += [path("M210,176 Q258,150 268,128 Q276,118 270,136 Q262,176 228,210",
                 fill="url(#teapot)", sw=4),
            path("M84,186 Q64,170 72,150 Q84,130 104,150", stroke=INK, sw=14),
            path("M84,186 Q64,170 72,150 Q84,130 104,150", stroke="#1f9fb0", sw=8),
            ellipse(156, 208, 84, 70, fill="url(#teapot)", sw=4),
            ellipse(156, 140, 46, 12, fill="#1f9fb0", sw=4),
            path("M124,140 Q156,100 188,140", fill="url(#teapot)", sw=4),
            circle(156, 104, 10, fill="#ffd23f", sw=3.5),
            path("M108,182 Q118,158 140,150", stroke="#ffffff", sw=8, opacity=0.5),
            circle(156, 210, 14, fill="#ffffff", sw=3), circle(130, 230, 9, fill="#ffffff", sw=3),
            circle(184, 232, 9, fill="#ffffff", sw=3)]
    # cup catching the water
    out += [path("M342,220 L350,272 Q352,280 362,280 L398,280 Q408,280 410,272 L418,220 Z",
                 fill="#ffffff", sw=4),
            ellipse(380, 222, 38, 9, fill="#7fd0ff", sw=3.5),
            path("M416,236 Q438,240 430,258 Q424,266 412,262", stroke=INK, sw=4)]
    out.append(puff(372, 208, 12, fill="#d8f4ff"))
    return "".join(out)


def scene_light():
    out = [table_strip(276)]
    # the bottle with water; the stream leaves through a hole near the foot
    bottle = ("M86,60 L86,84 Q56,100 56,128 L56,268 Q56,280 68,280 L148,280 Q160,280 160,268 "
              "L160,128 Q160,100 130,84 L130,60 Z")
    out += [path(bottle, fill="url(#glass)", stroke="none", sw=0),
            path("M56,140 L160,140 L160,268 Q160,280 148,280 L68,280 Q56,280 56,268 Z",
                 fill="url(#water)", stroke="none", sw=0),
            path(bottle, stroke=INK, sw=4),
            rect(82, 48, 52, 16, r=5, fill="#3f8fe8", sw=3.5)]
    stream = "M160,228 Q270,222 320,276"
    out += [path(stream, stroke="#ffffff", sw=24, opacity=0.3),
            path(stream, stroke="#7fcfff", sw=16, opacity=0.9),
            path(stream, stroke="url(#laserGlow)", sw=14),
            path("M160,228 Q270,222 320,276", stroke="#caff6a", sw=4),
            path("M20,228 L160,228", stroke="#9cff5a", sw=10, opacity=0.4),
            path("M20,228 L160,228", stroke="#e8ffb0", sw=4),
            ellipse(322, 276, 40, 10, fill="#a8ff6a", stroke="none", sw=0, opacity=0.5)]
    # splash pool and the laser pointer behind the bottle
    out += [ellipse(322, 280, 50, 9, fill="#7fcfff", sw=3),
            group(rect(-36, -12, 60, 24, r=10, fill="#4a4a58", sw=3.5)
                  + rect(18, -8, 12, 16, r=3, fill="#9cff5a", sw=3), transform="translate(10,228)")]
    for x, y in ((250, 60), (380, 110), (340, 40), (420, 200)):
        out.append(twinkle(x, y, 10, fill="#fff6c0"))
    return "".join(out)


def scene_copper():
    out = [table_strip(270)]
    # the dish: clean shining copper on the right, tarnish still on the left
    out += [ellipse(226, 222, 166, 58, fill="url(#copperDish)", sw=4),
            ellipse(226, 212, 130, 38, fill="#f0a070", sw=3),
            path("M96,212 A130,38 0 0,1 200,175 Q176,212 196,249 A130,38 0 0,1 96,212 Z",
                 fill="url(#tarnish)", stroke="none", sw=0, opacity=0.8),
            ellipse(266, 204, 60, 14, fill="#ffe0c4", stroke="none", sw=0, opacity=0.8),
            path("M60,210 Q40,206 30,214", stroke=INK, sw=10),
            path("M392,210 Q412,206 422,214", stroke=INK, sw=10)]
    # sponge and salt
    out += [rect(300, 96, 86, 48, r=12, fill="url(#spongeY)", sw=4, transform="rotate(-12 343 120)"),
            rect(300, 128, 86, 18, r=6, fill="#3fae46", sw=3.5, transform="rotate(-12 343 120)"),
            circle(320, 110, 4, fill="#e0a81a", stroke="none", sw=0),
            circle(352, 104, 4, fill="#e0a81a", stroke="none", sw=0)]
    for x, y, r in ((300, 180, 20), (350, 214, 14), (250, 232, 12)):
        out.append(twinkle(x, y, r, fill="#ffffff"))
    out += [twinkle(70, 60, 16, fill="#ffd23f"), twinkle(140, 100, 10, fill="#ffd23f")]
    return "".join(out)


def scene_balloon():
    out = [table_strip(286)]
    out += [ellipse(226, 270, 90, 10, fill=INK, stroke="none", sw=0, opacity=0.2),
            path("M226,266 Q220,276 212,284 L240,284 Q232,276 226,266", fill="#e0357e", sw=3.5),
            ellipse(226, 158, 104, 112, fill="url(#balloon)", sw=4),
            ellipse(184, 106, 24, 40, fill="#ffffff", stroke="none", sw=0, opacity=0.45,
                    transform="rotate(28 184 106)")]
    # the needle goes in near the knot and out at the top, where the rubber is thickest
    out += [path("M236,300 L220,8", stroke=INK, sw=9),
            path("M236,300 L220,8", stroke="#dfe6ee", sw=5),
            ellipse(234, 262, 5, 9, fill="none", stroke=INK, sw=3),
            path("M221,12 L226,28", stroke="#ffffff", sw=2)]
    out += [ellipse(224, 40, 12, 6, fill="#ffe27a", stroke=INK, sw=2.5, opacity=0.9),
            twinkle(74, 64, 16, fill="#ffd23f"), twinkle(376, 70, 14, fill="#ffd23f"),
            twinkle(392, 190, 10, fill="#ffd23f")]
    return "".join(out)


def candle(cx, base, h, lit=True, smoke=False):
    out = [rect(cx - 16, base - h, 32, h, r=5, fill="url(#candle)", sw=3.5),
           path("M%s,%s L%s,%s" % (cx, base - h, cx, base - h - 10), stroke=INK, sw=3)]
    if lit:
        out.append(flame(cx, base - h - 6, 44, "#ff9a2a", "#fff1a0"))
    if smoke:
        out.append(path("M%s,%s q-10,-14 0,-28 q10,-14 0,-28" % (cx, base - h - 10),
                        stroke="#9aa3ad", sw=5, opacity=0.8))
    return "".join(out)


def scene_extinguisher():
    out = [table_strip(276)]
    out += [candle(96, 278, 70, lit=True), candle(176, 278, 84, lit=False, smoke=True)]
    # the tipped jar; the heavy gas rolls out over the candles
    out.append(path("M208,120 Q160,138 140,172 Q128,196 150,210", stroke="#bfe2ff", sw=34,
                    opacity=0.8))
    out.append(text(160, 168, "CO", 26, fill="#2f72d8", stroke="#ffffff", sw=6))
    out.append(text(191, 176, "2", 16, fill="#2f72d8", stroke="#ffffff", sw=5))
    jar = group("".join([
        rect(-60, -70, 120, 140, r=22, fill="url(#glass)", sw=4),
        path("M-56,30 L56,30 L56,48 Q56,66 38,66 L-38,66 Q-56,66 -56,48 Z", fill="#fff6e0",
             stroke="none", sw=0),
        puff(-22, 28, 14, fill="#fff6e0", sw=2.5), puff(20, 24, 12, fill="#fff6e0", sw=2.5),
        rect(-60, -70, 120, 140, r=22, fill="none", sw=4),
        rect(-66, -84, 132, 18, r=8, fill="#e8e2d8", sw=3.5),
        path("M-44,-50 L-44,20", stroke="#ffffff", sw=7, opacity=0.7),
    ]), transform="translate(300,130) rotate(-58)")
    out.append(jar)
    out += [group(rect(-16, -60, 32, 74, r=8, fill="#fff2c8", sw=3.5)
                  + rect(-8, -76, 16, 18, r=4, fill="#e8473b", sw=3)
                  + rect(-16, -40, 32, 26, r=2, fill="#ffd23f", sw=3),
                  transform="translate(404,264)")]
    out += [twinkle(60, 50, 14, fill="#ffd23f"), twinkle(420, 70, 12, fill="#ffd23f")]
    return "".join(out)


def scene_golf():
    out = [table_strip(286)]
    glass = "M132,40 L150,282 Q152,290 162,290 L290,290 Q300,290 302,282 L320,40"
    out += [path(glass + " Z", fill="url(#glass)", stroke="none", sw=0),
            path("M138,110 L150,282 Q152,290 162,290 L290,290 Q300,290 302,282 L314,110 Z",
                 fill="url(#water)", stroke="none", sw=0),
            path("M138,110 Q226,122 314,110", stroke="#ffffff", sw=4, opacity=0.9),
            path(glass, stroke=INK, sw=4),
            path("M160,60 L174,270", stroke="#ffffff", sw=8, opacity=0.6),
            # the dish resting on the bottom
            ellipse(226, 276, 60, 10, fill="#f3f6f9", sw=3.5)]
    out.append(golf_ball(226, 108, 36))
    for x, y in ((190, 200), (250, 230), (270, 170), (206, 250)):
        out.append(circle(x, y, 5, fill="#ffffff", stroke=INK, sw=2))
    # a spoonful of salt on its way
    out += [group(path("M0,0 L80,-28", stroke=INK, sw=12) + path("M0,0 L80,-28", stroke="#c3ccd6",
                                                                sw=7)
                  + ellipse(-12, 4, 26, 14, fill="#c3ccd6", sw=4)
                  + ellipse(-12, 0, 20, 8, fill="#ffffff", sw=2.5),
                  transform="translate(360,46)")]
    for x, y in ((340, 66), (332, 80), (346, 88), (336, 98)):
        out.append(rect(x, y, 5, 5, fill="#ffffff", stroke=INK, sw=1.5))
    out.append(twinkle(70, 60, 16, fill="#ffd23f"))
    return "".join(out)


def scene_rocket():
    out = [table_strip(286)]
    # blast, chips and smoke at the bottom
    out += [puff(226, 264, 34, fill="#f3f3f3"), puff(170, 272, 24, fill="#f3f3f3"),
            puff(284, 272, 24, fill="#f3f3f3"),
            flame(226, 240, 110, "#ff7a2a", "#ffe27a")]
    out.append(group("".join([
        rect(-40, -96, 80, 170, r=10, fill="url(#canRed)", sw=4),
        ellipse(0, -96, 40, 10, fill="#d8dde3", sw=4),
        rect(-40, -52, 80, 56, fill="#ffd23f", sw=3.5),
        ellipse(0, -24, 26, 18, fill="#f7b041", sw=3),
        text(0, 34, "CHIPS", 18, fill="#ffffff", sw=4),
        path("M-28,-84 L-28,66", stroke="#ffffff", sw=6, opacity=0.45),
    ]), transform="translate(226,120) rotate(6)"))
    for x, y, a in ((110, 120, 20), (340, 108, -30), (96, 200, -10), (360, 190, 40), (150, 60, 50),
                    (312, 50, -60)):
        out.append(ellipse(x, y, 18, 11, fill="url(#flake)", sw=3,
                           transform="rotate(%d %d %d)" % (a, x, y)))
    out.append(motion_lines(176, 16, n=2, length=30, gap=100, colour="#ffffff"))
    return "".join(out)


def scene_nut():
    out = [table_strip(286)]
    beaker = "M150,120 L150,276 Q150,290 164,290 L288,290 Q302,290 302,276 L302,120"
    out += [path(beaker + " Z", fill="url(#glass)", stroke="none", sw=0),
            path("M152,180 L300,180 L300,276 Q300,288 288,288 L164,288 Q152,288 152,276 Z",
                 fill="url(#water)", stroke="none", sw=0),
            path(beaker, stroke=INK, sw=4),
            path("M150,120 L140,110", stroke=INK, sw=4),
            path("M164,200 L164,270", stroke="#ffffff", sw=7, opacity=0.6)]
    for i in range(4):
        out.append(path("M290,%d L302,%d" % (200 + i * 22, 200 + i * 22), stroke=INK, sw=3))
    # the ring flies off sideways; the nut drops straight in
    out += [ellipse(360, 106, 56, 16, fill="none", stroke=INK, sw=14),
            ellipse(360, 106, 56, 16, fill="none", stroke="#ff6a3a", sw=8),
            motion_lines(270, 94, n=2, length=26, gap=24, vertical=False, colour="#ff9f6a")]
    out.append(hex_nut(226, 128, 28, rot=10))
    out.append(motion_lines(208, 50, n=3, length=30, gap=18, colour="#8fb6d8"))
    out.append(path("M200,182 q-10,-12 -20,-4 M252,182 q10,-12 20,-4", stroke="#ffffff", sw=4))
    out += [twinkle(70, 60, 16, fill="#ffd23f"), twinkle(410, 210, 12, fill="#ffd23f")]
    return "".join(out)


def scene_cereal():
    out = [table_strip(286)]
    out += [path("M86,196 Q96,300 226,300 Q356,300 366,196 Z", fill="url(#bowlBlue)", sw=4),
            ellipse(226, 196, 140, 26, fill="url(#water)", sw=4)]
    flakes = ((170, 196, 10), (226, 190, -20), (290, 200, 30), (248, 204, 0))
    for x, y, a in flakes:
        out.append(ellipse(x, y, 22, 12, fill="url(#flake)", sw=3,
                           transform="rotate(%d %d %d)" % (a, x, y)))
    # tiny iron bits lifting from the flake towards the magnet
    for i, (x, y) in enumerate(((228, 170), (232, 150), (226, 132), (236, 116), (220, 150),
                                (240, 134))):
        out.append(circle(x, y, 3.5 if i % 2 else 4.5, fill="#4a4a52", stroke="none", sw=0))
    out.append(group(magnet(), transform="translate(228,44) scale(0.55)"))
    out.append(path("M180,70 q-14,6 -20,18 M276,70 q14,6 20,18", stroke="#ffffff", sw=4))
    out += [twinkle(70, 60, 16, fill="#ffd23f"), twinkle(384, 80, 12, fill="#ffd23f")]
    return "".join(out)


SCENES = {1: scene_magnet, 2: scene_soda, 3: scene_flames, 4: scene_teapot, 5: scene_light,
          6: scene_copper, 7: scene_balloon, 8: scene_extinguisher, 9: scene_golf,
          10: scene_rocket, 11: scene_nut, 12: scene_cereal}


def card(n):
    light, dark, name = CARDS[n]
    win_fill = "url(#nightWin)" if n in DARK_SCENES else "url(#dayWin)"
    clip = ('<clipPath id="win"><rect x="%d" y="%d" width="%d" height="%d" rx="26"/></clipPath>'
            % (WIN_X, WIN_Y, W, H))
    body = "".join([
        rect(16, 20, 496, 412, r=44, fill=INK, stroke="none", sw=0, opacity=0.3),
        rect(8, 8, 504, 416, r=44, fill="url(#frame%d)" % n, sw=5),
        shine(40, 14, 440, 12, 0.45),
        rect(WIN_X, WIN_Y, W, H, r=26, fill=win_fill, sw=0, stroke="none"),
        group(group(SCENES[n](), transform="translate(%d,%d)" % (WIN_X, WIN_Y)),
              clip_path="url(#win)"),
        rect(WIN_X, WIN_Y, W, H, r=26, fill="none", sw=5),
        text(260, 400, name, 38, fill="#ffffff", sw=8),
        # number badge over the window's corner
        circle(54, 54, 34, fill="#ffd23f", sw=5),
        text(54, 68, str(n), 38 if n < 10 else 32, fill="#ffffff", sw=7),
    ])
    return clip + body

