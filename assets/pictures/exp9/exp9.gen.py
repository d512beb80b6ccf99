"""Pictures of the floating golf ball: side panels for the drawers (an empty
glass, a water jug, a small dish, a golf ball and a bowl of salt, each with
its soft shadow), the tall glass on the table in a back and a front half,
the jug that tips and pours, the stream and the water rising in the glass,
the salt bowl in layers with its spoon, the salt that trickles off the spoon
and the salt clouds that dissolve in the water.

Every table picture is drawn in table units (the 1024 x 768 canvas, y up)
and cut out around the point the scene places it at, so the pieces line up:
- the glass stands on y 262 (inner floor 280), its rim at y 590, 210 wide at
  the top and 176 at the foot, centred on x 513;
- full, the water's surface is at y 515; the dish settles on the floor at
  (513, 300) at half size and the ball floats with its foot at y 480;
- the jug stands with its foot at (733, 568) and tips left about that point,
  its spout coming over the glass's right half;
- the spoon is drawn so that, turned -20 degrees about its bottom-right
  corner, its bowl lies in the salt at (664, 387) when that corner is at
  (871, 374) and over the glass at (537, 641) when it is at (744, 628);
  turned -80 degrees with the corner at (565, 662) it stirs at y 489, under
  the water, between x 450 and 540;
- the salt bowl stands right of the glass, its rim at y 425 from x 632 to 816.
"""

import math
import sys

from shell_objects import golf_ball, salt_pile
from shell_svg import (BLUE, BLUE_DARK, INK, STEEL, STEEL_DARK, STEEL_LIGHT, WATER, blur_filter,
                       ellipse, fmt, group, line, linear, path, place, radial, rect, shine, text,
                       twinkle, url, write)

OUT = sys.argv[1]

GLASS_TINT = "#e4f6fd"
GLASS_EDGE = "#9fd3e8"
WATER_DEEP = "#5db8ea"
SALT = "#ffffff"
SALT_SHADE = "#d7e2ea"
BOWL = "#f28b54"
BOWL_DARK = "#c95e2c"
BOWL_INSIDE = "#ffe3cc"


def p(*vals):
    return tuple(fmt(float(v)) for v in vals)


class Canvas:
    """A picture cut out of the table around the point the scene places it
    at. `s` is the scale the scene gives it, so its content lands in table
    units once scaled."""

    def __init__(self, cx, cy, w, h, s=1.0):
        self.cx, self.cy, self.w, self.h, self.s = cx, cy, w, h, s

    def x(self, X):
        return (X - self.cx) / self.s + self.w / 2.0

    def y(self, Y):
        return (self.cy - Y) / self.s + self.h / 2.0

    def d(self, v):
        return v / self.s

    def pts(self, *xy):
        out = []
        for i in range(0, len(xy), 2):
            out += [self.x(xy[i]), self.y(xy[i + 1])]
        return p(*out)

    def write(self, name, body):
        write(OUT, name, self.w, self.h, body)


def soft_shadow(uid, body_path, dx, dy, blur=4, opacity=0.3):
    return (blur_filter(uid + "_blur", blur) +
            group(path(body_path, fill="#3b2412", stroke="none", sw=0),
                  transform="translate(%s %s)" % p(dx, dy), opacity=fmt(opacity),
                  filter="url(#%s_blur)" % (uid + "_blur")))


# ---------------------------------------------------------------- the glass on the table

GLASS = Canvas(513, 350, 280, 540)
RIM_Y, FOOT_Y, FLOOR_Y = 590, 262, 280
RIM_HALF, FOOT_HALF, RIM_RY = 105, 88, 13
FULL_Y = 515


def glass_half(y):
    """Outer half width of the glass at height y."""
    return FOOT_HALF + (RIM_HALF - FOOT_HALF) * (y - FOOT_Y) / float(RIM_Y - FOOT_Y)


def inner_half(y):
    return glass_half(y) - 6


def glass_outline(c):
    return "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % c.pts(
        513 - RIM_HALF, RIM_Y, 513 - FOOT_HALF, FOOT_Y + 10, 513 - FOOT_HALF, FOOT_Y,
        513 - FOOT_HALF + 12, FOOT_Y, 513 + FOOT_HALF - 12, FOOT_Y, 513 + FOOT_HALF, FOOT_Y,
        513 + FOOT_HALF, FOOT_Y + 10, 513 + RIM_HALF, RIM_Y)


def glass_back():
    c = GLASS
    out = ellipse(c.x(513), c.y(FOOT_Y - 4), 118, 12, fill="#000000", stroke="none", sw=0,
                  opacity=0.15)
    out += linear("gb", [(0, "#f6fcff"), (0.5, GLASS_TINT), (1, "#cdeaf6")], 0, 0, 1, 0)
    out += path(glass_outline(c), fill=url("gb"), stroke="none", sw=0, opacity=0.75)
    # the far side of the rim, seen through the glass
    out += path("M%s,%s A%s,%s 0 0 1 %s,%s" % (c.pts(513 - RIM_HALF, RIM_Y)[0],
                                               c.pts(513 - RIM_HALF, RIM_Y)[1], RIM_HALF, RIM_RY,
                                               *c.pts(513 + RIM_HALF, RIM_Y)),
                stroke=GLASS_EDGE, sw=3)
    # the inner floor
    out += ellipse(c.x(513), c.y(FLOOR_Y), inner_half(FLOOR_Y), 9, fill="#f4fbfe",
                   stroke="#c4e3ef", sw=2)
    return out


def glass_front():
    c = GLASS
    out = path(glass_outline(c), stroke=INK, sw=3.5)
    # the thick glass foot
    out += path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % c.pts(
        513 - FOOT_HALF + 1, FLOOR_Y, 513 - FOOT_HALF, FOOT_Y + 8, 513 - FOOT_HALF + 8, FOOT_Y + 1,
        513 - FOOT_HALF + 12, FOOT_Y + 1, 513 + FOOT_HALF - 12, FOOT_Y + 1,
        513 + FOOT_HALF - 8, FOOT_Y + 1, 513 + FOOT_HALF, FOOT_Y + 8, 513 + FOOT_HALF - 1,
        FLOOR_Y), fill="#bfe6f5", stroke="none", sw=0, opacity=0.7)
    out += path("M%s,%s Q%s,%s %s,%s" % c.pts(513 - inner_half(FLOOR_Y), FLOOR_Y, 513, FLOOR_Y - 12,
                                              513 + inner_half(FLOOR_Y), FLOOR_Y),
                stroke=GLASS_EDGE, sw=2.5)
    # the near side of the rim
    x0, y0 = c.pts(513 - RIM_HALF, RIM_Y)
    x1, y1 = c.pts(513 + RIM_HALF, RIM_Y)
    out += path("M%s,%s A%s,%s 0 0 0 %s,%s" % (x0, y0, RIM_HALF, RIM_RY, x1, y1), stroke=INK,
                sw=3.5)
    out += path("M%s,%s A%s,%s 0 0 1 %s,%s" % (x0, y0, RIM_HALF, RIM_RY, x1, y1), stroke=INK,
                sw=2.5, opacity=0.7)
    # shine down the glass
    out += path("M%s,%s L%s,%s" % c.pts(513 - RIM_HALF + 22, RIM_Y - 30, 513 - FOOT_HALF + 20,
                                        FLOOR_Y + 30), stroke="#ffffff", sw=12, opacity=0.55)
    out += path("M%s,%s L%s,%s" % c.pts(513 - RIM_HALF + 42, RIM_Y - 40, 513 - FOOT_HALF + 36,
                                        FLOOR_Y + 150), stroke="#ffffff", sw=4, opacity=0.45)
    out += path("M%s,%s L%s,%s" % c.pts(513 + RIM_HALF - 22, RIM_Y - 50, 513 + FOOT_HALF - 18,
                                        FLOOR_Y + 60), stroke="#ffffff", sw=5, opacity=0.4)
    return out


GLASS.write("p9_move_Glass_Back_Part", glass_back())
GLASS.write("p9_move_Glass_Front-part", glass_front())


# ---------------------------------------------------------------- water rising in the glass

WATER_C = Canvas(513, 343, 280, 540)


def water_at(level, uid):
    c = WATER_C
    hl, hf = inner_half(level), inner_half(FLOOR_Y)
    body = "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % c.pts(
        513 - hl, level, 513 - hf, FLOOR_Y, 513, FLOOR_Y - 10, 513 + hf, FLOOR_Y, 513 + hl, level)
    out = linear(uid, [(0, WATER), (1, WATER_DEEP)])
    out += path(body, fill=url(uid), stroke="none", sw=0, opacity=0.6)
    ry = 4 + 8 * min(1.0, (level - FLOOR_Y) / 60.0)
    out += ellipse(c.x(513), c.y(level), hl, ry, fill="#bfe8fb", stroke=BLUE, sw=2, opacity=0.85)
    out += ellipse(c.x(513 - hl * 0.4), c.y(level) - 1, hl * 0.25, ry * 0.3, fill="#ffffff",
                   stroke="none", sw=0, opacity=0.8)
    return out


for n in range(1, 17):
    level = FLOOR_Y + 4 + (FULL_Y - FLOOR_Y - 4) * (n - 1) / 15.0
    WATER_C.write("p9_Water_Animation_%d" % n, water_at(level, "w%d" % n))


# ---------------------------------------------------------------- the water jug

JUG = Canvas(698, 629, 340, 280)
JUG_PIVOT = (733, 568)
JUG_SCALE = 1.1
JUG_BODY = ("M26,22 L100,22 C108,56 112,110 106,140 Q104,150 94,150 L36,150 "
            "Q26,150 24,140 C18,110 20,56 26,22 Z")
# jug tilt (degrees, minus tips it left over the glass) and how full it is
JUG_FRAMES = {1: (0, 0.75), 2: (-15, 0.75), 3: (-32, 0.72), 4: (-50, 0.66), 5: (-62, 0.5),
              6: (-72, 0.32), 7: (-48, 0.18), 8: (-18, 0.15)}
POURING = (4, 5, 6)


def jug_frame(n):
    angle, full = JUG_FRAMES[n]
    c = JUG
    px, py = c.x(JUG_PIVOT[0]), c.y(JUG_PIVOT[1])
    # the jug's own drawing has its foot's left corner at (24, 150)
    t = "translate(%s %s) rotate(%s) scale(%s) translate(-24 -150)" % p(px, py, angle, JUG_SCALE)
    uid = "jug%d" % n
    out = "<clipPath id='%s_c'><path d='%s' transform='%s'/></clipPath>" % (uid, JUG_BODY, t)
    handle = ("<path d='M104,42 C136,44 138,112 104,120' fill='none' stroke='%s' "
              "stroke-width='15' stroke-linecap='round'/>"
              "<path d='M104,42 C136,44 138,112 104,120' fill='none' stroke='%s' "
              "stroke-width='9' stroke-linecap='round'/>" % (INK, BLUE))
    out += group(handle, transform=t)
    out += group(path(JUG_BODY, fill=GLASS_TINT, sw=3), transform=t, opacity="0.95")
    # the water stays level however the jug leans
    depth = 128 * JUG_SCALE * full * math.cos(math.radians(angle)) ** 0.5
    surface = py - depth
    if n in POURING:
        # while it pours the water stands at the spout
        a = math.radians(angle)
        sx, sy = (8 - 24) * JUG_SCALE, (14 - 150) * JUG_SCALE
        surface = py + sx * math.sin(a) + sy * math.cos(a) + 1
    water = rect(0, surface, c.w, c.h, fill=WATER, stroke="none", sw=0, opacity=0.9)
    water += line(0, surface, c.w, surface, stroke="#ffffff", sw=3, opacity=0.8)
    out += group(water, clip_path="url(#%s_c)" % uid)
    front = path(JUG_BODY, sw=3)
    front += path("M26,22 L8,14 L20,36", fill=GLASS_TINT, sw=3)
    front += ellipse(63, 22, 37, 5, fill="#eefafe", sw=2.5)
    front += path("M36,36 C32,70 32,110 38,138", stroke="#ffffff", sw=6, opacity=0.6)
    out += group(front, transform=t)
    return out


for n in range(1, 9):
    JUG.write("p9_Water_Jug_Animatino_%d" % n, jug_frame(n))


# ---------------------------------------------------------------- the stream into the glass

STREAM = Canvas(515, 360, 240, 600)
SPOUT = (592, 622)


def stream(bottom, width=12, splash=False, uid="s"):
    c = STREAM
    sx, sy = SPOUT
    ex = 566
    d = "M%s,%s C%s,%s %s,%s %s,%s" % c.pts(sx, sy, sx - 10, sy - 20, ex, sy - 80, ex, max(
        bottom, sy - 90))
    if bottom < sy - 90:
        d += " L%s,%s" % c.pts(ex, bottom)
    out = path(d, stroke=INK, sw=width + 5, opacity=0.35)
    out += path(d, stroke=WATER, sw=width)
    out += path(d, stroke="#ffffff", sw=width * 0.3, opacity=0.7)
    if splash:
        for dx, dy, r in ((-22, 8, 5), (20, 10, 4), (-12, 18, 3.5), (14, 20, 3), (0, 14, 4)):
            out += ellipse(c.x(ex + dx), c.y(bottom + dy), r, r * 1.2, fill=WATER, sw=2)
    return out


STREAM.write("p9_Flow-step-1", stream(560, 14))
STREAM.write("p9_Flow-step-2", stream(420, 14))
STREAM.write("p9_Water-flow-3", stream(290, 14, splash=True))
STREAM.write("p9_Water-Flow-4", stream(330, 12, splash=True))
# The last picture stays on once the jug has gone: only ripples where the
# stream came down, fading on the still water.
ripples = ""
for i, (rx, op) in enumerate(((18, 0.7), (34, 0.5), (52, 0.3))):
    ripples += ellipse(STREAM.x(566), STREAM.y(FULL_Y), rx, rx * 0.22, stroke="#ffffff", sw=2.5,
                       opacity=op)
STREAM.write("p9_Water-Flow-5", ripples)


# ---------------------------------------------------------------- the side panels

def glass_icon():
    """Empty tumbler, 110 x 130."""
    body = "M10,10 L100,10 L90,118 Q89,124 83,124 L27,124 Q21,124 20,118 Z"
    out = linear("gi", [(0, "#f6fcff"), (1, "#c6e8f5")], 0, 0, 1, 0)
    out += path(body, fill=url("gi"), opacity=0.95)
    out += path("M21,108 L89,108 L88,118 Q87,123 82,123 L28,123 Q23,123 22,118 Z",
                fill="#bfe3f1", sw=2.5)
    out += ellipse(55, 10, 45, 6, fill="#eefafe", sw=2.5)
    out += path("M22,24 L29,100", stroke="#ffffff", sw=7, opacity=0.75)
    out += path("M84,26 L80,80", stroke="#ffffff", sw=3, opacity=0.6)
    return out, body


def jug_icon():
    """Glass jug of water with a blue handle, 122 x 130."""
    t = "translate(4 2) scale(0.84)"
    out = group(path("M104,42 C136,44 138,112 104,120", stroke=INK, sw=15) +
                path("M104,42 C136,44 138,112 104,120", stroke=BLUE, sw=9), transform=t)
    out += "<clipPath id='ji_c'><path d='%s' transform='%s'/></clipPath>" % (JUG_BODY, t)
    out += group(path(JUG_BODY, fill=GLASS_TINT, sw=3), transform=t)
    out += group(rect(0, 50, 122, 90, fill=WATER, stroke="none", sw=0, opacity=0.9) +
                 line(0, 50, 122, 50, stroke="#ffffff", sw=2.5, opacity=0.8),
                 clip_path="url(#ji_c)")
    out += group(path(JUG_BODY, sw=3) + path("M26,22 L8,14 L20,36", fill=GLASS_TINT, sw=3) +
                 ellipse(63, 22, 37, 5, fill="#eefafe", sw=2.5) +
                 path("M36,36 C32,70 32,110 38,138", stroke="#ffffff", sw=6, opacity=0.6),
                 transform=t)
    outline = "M26,22 L100,22 C108,56 112,110 106,140 L36,150 Q26,150 24,140 C18,110 20,56 26,22 Z"
    return out, outline, t


def dish_icon():
    """A small white dish with a blue rim, 140 x 66."""
    out = path("M8,26 Q14,58 70,60 Q126,58 132,26 Z", fill="#dfe8ef")
    out += ellipse(70, 26, 62, 20, fill="#ffffff")
    out += ellipse(70, 26, 55, 16, stroke=BLUE, sw=4)
    out += ellipse(70, 28, 36, 10, fill="#eef3f7", sw=2)
    out += ellipse(46, 20, 12, 3.5, fill="#ffffff", stroke="none", sw=0)
    return out, "M8,26 Q14,58 70,60 Q126,58 132,26 Q132,6 70,6 Q8,6 8,26 Z"


def ball_icon():
    """The golf ball, 86 x 82, resting on its foot."""
    return place(golf_ball("gb"), 43 - 57.5 * 0.72, 41 - 57.5 * 0.72, scale=0.72)


def salt_bowl(uid, cx, cy, rx, ry, depth, part="all"):
    """An orange bowl heaped with salt. Parts: back (inside and far rim),
    salt_back, salt_top, front (near wall and rim), all."""
    out = ""
    wall = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" %
            p(cx - rx, cy, cx - rx + 4, cy + depth * 0.8, cx - rx * 0.4, cy + depth, cx,
              cy + depth, cx + rx * 0.4, cy + depth, cx + rx - 4, cy + depth * 0.8, cx + rx, cy))
    if part in ("back", "all"):
        out += ellipse(cx, cy, rx, ry, fill=BOWL_DARK)
        out += ellipse(cx, cy + 2, rx - 9, ry - 6, fill=BOWL_INSIDE, sw=2)
    if part in ("salt_back", "all"):
        out += ellipse(cx, cy + 3, rx - 12, ry - 8, fill=SALT_SHADE, stroke="none", sw=0)
        out += salt_pile(cx + 6, cy + 6, rx * 1.3)
    if part in ("salt_top", "all"):
        out += path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % p(
            cx - rx + 14, cy + 4, cx - rx * 0.5, cy - 14, cx - rx * 0.1, cy - 6,
            cx + rx * 0.3, cy + 2, cx - rx + 14, cy + 4), fill=SALT, stroke="none", sw=0)
        for i in range(9):
            out += rect(cx - rx * 0.7 + i * rx * 0.16, cy - 4 + (i * 5) % 9, 2.5, 2.5,
                        fill=SALT_SHADE, stroke="none", sw=0)
    if part in ("front", "all"):
        out += linear(uid + "_bw", [(0, BOWL), (1, BOWL_DARK)])
        out += path(wall + " A%s,%s 0 0 1 %s,%s Z" % p(rx, ry, cx - rx, cy), fill=url(uid + "_bw"))
        out += path("M%s,%s A%s,%s 0 0 0 %s,%s" % p(cx - rx, cy, rx, ry, cx + rx, cy),
                    stroke=BOWL_DARK, sw=9)
        out += path("M%s,%s A%s,%s 0 0 0 %s,%s" % p(cx - rx, cy, rx, ry, cx + rx, cy), sw=3)
        out += path("M%s,%s Q%s,%s %s,%s" % p(cx - rx + 16, cy + ry + 8, cx - rx * 0.6,
                                              cy + depth * 0.8, cx - rx * 0.25, cy + depth * 0.9),
                    stroke="#ffffff", sw=5, opacity=0.45)
    return out


def salt_icon():
    """Bowl heaped with salt, 130 x 102."""
    out = salt_bowl("si", 65, 42, 58, 20, 52, "all")
    return out, "M7,42 Q7,22 65,22 Q123,22 123,42 C120,80 100,94 65,94 C30,94 10,80 7,42 Z"


def shadow_for(name, w, h, body, dx=4, dy=5, transform=None):
    shape = path(body, fill="#3b2412", stroke="none", sw=0, transform=transform)
    out = blur_filter("sh", 4) + group(shape, transform="translate(%s %s)" % p(dx, dy),
                                       opacity="0.3", filter="url(#sh)")
    write(OUT, name, w, h, out)


g, g_outline = glass_icon()
write(OUT, "p9_panel_Glass", 110, 130, g)
shadow_for("p9_panel_Glass_Sedow", 116, 132, g_outline, 8, 6)

j, j_outline, j_t = jug_icon()
write(OUT, "p9_panel_Water_jug", 122, 130, j)
shadow_for("p9_panel_Water_Jug_Sedow", 122, 130, j_outline, 4, 5, transform=j_t)

dsh, dsh_outline = dish_icon()
write(OUT, "p9_panel_Dish", 140, 66, dsh)
shadow_for("p9_panel_Dish_Sedow", 140, 66, dsh_outline, 4, 4)

write(OUT, "p9_panel_Golf_Bal", 86, 82, ball_icon())
shadow_for("p9_panel_Golf-Ball_Sedow", 86, 82,
           "M4,41 A39,39 0 1 0 82,41 A39,39 0 1 0 4,41 Z", 4, 4)

sb, sb_outline = salt_icon()
write(OUT, "p9_panel_Salt_Bowle", 130, 102, sb)
shadow_for("p9_panel_Salt_Bowl_Sedow", 130, 102, sb_outline, 4, 4)

# A paper tag on a string that says what is in the bowl.
tag = path("M62,8 Q70,2 74,10", stroke=INK, sw=2)
tag += path("M10,10 L56,10 L68,22 L56,34 L10,34 Q4,34 4,28 L4,16 Q4,10 10,10 Z", fill="#fff6df",
            sw=2.5)
tag += ellipse(58, 22, 3, 3, fill="#ffffff", sw=2)
tag += text(29, 28, "SALT", 14, fill=BLUE_DARK, stroke=None, sw=0)
write(OUT, "p9_Salt_Tag", 80, 40, tag)


# ---------------------------------------------------------------- the salt bowl on the table

BOWL_C = Canvas(695, 390, 300, 170)
SALT_C = Canvas(692, 393, 300, 170)
BOWL_CX, BOWL_RIM, BOWL_RX, BOWL_RY, BOWL_DEPTH = 724, 425, 92, 22, 84


def table_bowl(c, part):
    return salt_bowl("tb_" + part, c.x(BOWL_CX), c.y(BOWL_RIM), BOWL_RX, BOWL_RY, BOWL_DEPTH, part)


BOWL_C.write("p9_move_Bowle_Back_Part", table_bowl(BOWL_C, "back"))
BOWL_C.write("p9_move_Bowle_Front_Part", table_bowl(BOWL_C, "front"))
SALT_C.write("p9_move_Salt_back_Part", table_bowl(SALT_C, "salt_back"))
BOWL_C.write("p9_move_Salt_Up_Part", table_bowl(BOWL_C, "salt_top"))
BOWL_C.write("p9_move_Bowle_Sedow", blur_filter("bs", 5) + ellipse(
    BOWL_C.x(BOWL_CX + 6), BOWL_C.y(BOWL_RIM - BOWL_DEPTH + 4), BOWL_RX * 0.85, 14,
    fill="#3b2412", stroke="none", sw=0, opacity=0.3, filter="url(#bs)"))


# ---------------------------------------------------------------- the spoon

# 240 x 130, turned about its bottom-right corner; the bowl at (40, 96) and
# the handle's end at (230, 83), measured from the bottom-left corner.
SPOON_W, SPOON_H = 240, 130
BOWL_AT = (50, 83)


def spoon():
    bx, by = BOWL_AT[0], SPOON_H - BOWL_AT[1]
    out = linear("sp", [(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)])
    out += path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % p(bx + 24, by - 4, 226, by - 9, 238,
                                                          by - 4, 226, by + 1, bx + 24, by + 4),
                fill=url("sp"), sw=2.5)
    out += rect(170, by - 10, 58, 12, r=6, fill=BLUE, sw=2.5)
    out += ellipse(bx, by, 30, 18, fill=url("sp"))
    out += ellipse(bx - 3, by - 3, 20, 10, fill="#ffffff", stroke="none", sw=0, opacity=0.55)
    return out


write(OUT, "p9_move_Spoon", SPOON_W, SPOON_H, spoon())

# The spoonful of salt: its picture is placed on the spoon at (110, 54) and
# drawn where the bowl is, 60 to the left and 29 up from there.
heap = salt_pile(40, 43, 44)
heap += ellipse(40, 43, 22, 6, fill=SALT, stroke=INK, sw=2)
write(OUT, "p9_move_Salt_For_Spoon", 200, 140, heap)


# ---------------------------------------------------------------- salt falling and dissolving

def grains(c, x, top, bottom, n, spread, seed, r=2.6, opacity=1.0):
    out = ""
    for i in range(n):
        k = i / max(1.0, n - 1.0)
        y = top + (bottom - top) * k
        jitter = math.sin(seed * 12.9898 + i * 78.233) * 43758.5453
        dx = (jitter - math.floor(jitter) - 0.5) * spread * (0.4 + k)
        out += rect(c.x(x + dx) - r / 2, c.y(y) - r / 2, r, r, fill=SALT, stroke=INK, sw=0.8,
                    opacity=opacity)
    return out


def trickle(c, x, top, bottom, width):
    d = "M%s,%s Q%s,%s %s,%s" % c.pts(x, top, x - 4, (top + bottom) / 2, x - 2, bottom)
    return (path(d, stroke=INK, sw=width + 4, opacity=0.35) + path(d, stroke=SALT, sw=width) +
            path(d, stroke=SALT_SHADE, sw=width * 0.35))


POUR_X, POUR_Y = 537, 635  # under the spoon's bowl over the glass
S1 = Canvas(523, 595, 120, 180)
S1.write("p9_Salt_Flow_ANimation_1", trickle(S1, POUR_X, POUR_Y, FULL_Y + 20, 11) +
         grains(S1, POUR_X - 2, FULL_Y + 40, FULL_Y + 2, 12, 20, 1, 3.2))
# The last of the spoonful still falling once the spoon has gone to stir.
S2 = Canvas(512, 598, 140, 180)
S2.write("p9_Salt_Flow_ANimation_2", grains(S2, POUR_X - 2, 600, FULL_Y + 2, 16, 26, 2) +
         ellipse(S2.x(POUR_X - 2), S2.y(FULL_Y), 26, 5, stroke="#ffffff", sw=2.5, opacity=0.8))
# Under the water the salt sinks in a loose cloud.
S3 = Canvas(505, 525, 180, 370)
cloud = ""
for i in range(7):
    y = FULL_Y - 20 - i * 30
    cloud += ellipse(S3.x(POUR_X - 6 - 4 * i + 6 * math.sin(i)), S3.y(y), 14 + i * 4, 9 + i, fill="#ffffff",
                     stroke="none", sw=0, opacity=0.35 - i * 0.03)
S3.write("p9_Salt_Flow_ANimation_3", cloud + grains(S3, POUR_X - 15, FULL_Y - 5, 360, 26, 70, 3, 2.4))


def dissolved(c, seed, blobs, sparkles):
    """Salt spread through the water: milky swirls and a few glints, kept
    inside the glass."""
    out = ""
    for i, (x, y, rx, ry) in enumerate(blobs):
        out += ellipse(c.x(x), c.y(y), c.d(rx), c.d(ry), fill="#ffffff", stroke="none", sw=0,
                       opacity=0.3)
        out += path("M%s,%s q%s,%s %s,%s" % p(c.x(x - rx * 0.7), c.y(y), c.d(rx * 0.6),
                                               c.d(-ry * 0.9), c.d(rx * 1.3), c.d(-ry * 0.2)),
                    stroke="#ffffff", sw=c.d(3), opacity=0.6)
    for i in range(sparkles):
        j = math.sin(seed * 3.1 + i * 12.7) * 9731.3
        fx = j - math.floor(j)
        j2 = math.sin(seed * 7.3 + i * 4.1) * 5113.7
        fy = j2 - math.floor(j2)
        y = FLOOR_Y + 30 + fy * (FULL_Y - FLOOR_Y - 50)
        x = 513 + (fx - 0.5) * 2 * (inner_half(y) - 20)
        out += twinkle(c.x(x), c.y(y), c.d(6), opacity=0.9)
    return out


D1 = Canvas(513, 364, 240, 300)
D1.write("p9_move_Salt_Particl_Part_1",
         dissolved(D1, 1, [(470, 300, 30, 10), (555, 330, 26, 9), (500, 400, 40, 12),
                           (540, 460, 30, 10), (470, 480, 24, 8)], 12))
D2 = Canvas(511, 367, 340, 380, 0.7)
D2.write("p9_move_Salt_Particl_Part_2",
         dissolved(D2, 2, [(490, 320, 36, 11), (545, 380, 30, 10)], 6))
D3 = Canvas(508, 350, 300, 340, 0.8)
D3.write("p9_move_Salt_Particl_Part_3",
         dissolved(D3, 3, [(530, 290, 34, 10), (475, 360, 28, 9)], 6))
D5 = Canvas(506, 453, 300, 160, 0.8)
D5.write("p9_move_Salt_Particl_Part_5",
         dissolved(D5, 5, [(500, 470, 44, 10), (545, 430, 26, 8)], 0))
