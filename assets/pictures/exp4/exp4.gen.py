"""Pictures of the air-pressure teapot experiment: the teal polka-dot
teapot, two white teacups with a pink band, the blue air pump with its gauge
and green slide button, the clear pipe, the glass water jug, the close-up of
the teapot with its lid, and the water: poured into the teapot and gushing
from the spout into the cups.

The table pictures are drawn to fit together where the scene puts them (on
the 1024 x 768 layout, y up):
- teapot at (686, 419), 260 x 230: its spout tip ends at (575, 470);
- cups at (499, 378) and (353, 378), 168 x 118: their mouths at (483, 411)
  and (337, 411);
- the gushes start at the spout tip and land in those mouths; the second
  one arcs higher and is thicker (more pressure);
- pump at (435, 210), 348 x 164: its green button at (220, 82) of the
  picture slides to 250 and 280; the gauge's needle turns on (81, 91);
- pipe at (707, 377): from behind the pump's outlet to the teapot's air
  nozzle.
The close-up pictures are drawn in one layout-sized space and each is cut
out around the point the scene puts it at, so that they meet exactly.
"""

import math
import sys

from shell_objects import air_pump_machine, cup, teapot, tube
from shell_svg import (BLUE, BLUE_DARK, GREEN, GREEN_DARK, INK, ORANGE, PINK, RED, STEEL,
                       STEEL_DARK, TEAL, YELLOW, circle, ellipse, fmt, group, line, linear, path,
                       place, radial, rect, shine, write)

POT_LIGHT, POT_DARK = "#5fd6c9", "#1f8f84"
WATER_LIGHT, WATER_MID, WATER_DEEP = "#bfeaff", "#58b8ee", "#2f86d6"
GLASS = "#e4f6fc"


def P(*v):
    return tuple(fmt(float(x)) for x in v)


# ---------------------------------------------------------------- water

def water_defs(uid):
    return linear(uid, [(0, WATER_LIGHT, 0.85), (0.5, WATER_MID, 0.8), (1, WATER_DEEP, 0.85)],
                  0, 0, 1, 0)


def jet(uid, pts, width, progress, phase):
    """A gush of water along a quadratic curve (start, control, end), drawn
    up to `progress` (0..1) of its length: translucent blue with a white
    highlight down its middle; `phase` moves the ripples and droplets."""
    (x0, y0), (cx, cy), (x1, y1) = pts

    def at(t):
        a, b, c = (1 - t) ** 2, 2 * t * (1 - t), t * t
        return a * x0 + b * cx + c * x1, a * y0 + b * cy + c * y1

    def normal(t):
        dx = 2 * (1 - t) * (cx - x0) + 2 * t * (x1 - cx)
        dy = 2 * (1 - t) * (cy - y0) + 2 * t * (y1 - cy)
        n = math.hypot(dx, dy) or 1
        return -dy / n, dx / n

    n = 24
    left, right, mid = [], [], []
    for i in range(n + 1):
        t = progress * i / n
        x, y = at(t)
        nx, ny = normal(t)
        w = width * (1 - 0.25 * t) * (1 + 0.12 * math.sin(phase + t * 14)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
        mid.append((x + nx * w * 0.3, y + ny * w * 0.3))
    outline = left + right[::-1]
    d = "M" + " L".join("%s,%s" % P(x, y) for x, y in outline) + " Z"
    out = water_defs(uid)
    out += path(d, fill="url(#%s)" % uid, stroke="#2a6fb0", sw=2.5, opacity=0.95)
    d_mid = "M" + " L".join("%s,%s" % P(x, y) for x, y in mid[2:-2])
    out += path(d_mid, stroke="#ffffff", sw=max(2.0, width * 0.18), opacity=0.75)
    # droplets flying off the jet
    for k in range(4):
        t = progress * (0.3 + 0.17 * k)
        x, y = at(t)
        nx, ny = normal(t)
        side = 1 if k % 2 else -1
        off = width * (0.9 + 0.5 * math.sin(phase * 1.7 + k))
        out += circle(x + nx * off * side, y + ny * off * side, 2.5 + (k % 2), fill=WATER_MID,
                      stroke="#2a6fb0", sw=1.5, opacity=0.9)
    return out


def splash(cx, cy, size, phase, opacity=1.0):
    """Drops jumping up where water lands."""
    out = ""
    for k in range(5):
        a = math.radians(-160 + k * 35 + 10 * math.sin(phase + k))
        r = size * (0.6 + 0.4 * math.sin(phase * 1.3 + k * 2) ** 2)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a) * 0.8
        out += circle(x, y, 2.5 + (k % 3) * 0.8, fill=WATER_MID, stroke="#2a6fb0", sw=1.5,
                      opacity=opacity)
    out += ellipse(cx, cy, size * 0.9, size * 0.25, fill="none", stroke="#ffffff", sw=2.5,
                   opacity=0.8 * opacity)
    return out


def cup_gush(name, w, h, spout, mouth, control, width, frames):
    """Frames of a gush from the spout into a cup's mouth: the water
    shoots out, reaches the cup, splashes, and the last frame thins."""
    for f in range(1, frames + 1):
        progress = min(1.0, f / 3.0)
        thin = 0.6 if f == frames else 1.0
        body = jet("%s_%d" % (name, f), (spout, control, mouth), width * thin, progress, f * 1.3)
        if progress >= 1.0:
            body += splash(mouth[0], mouth[1] - 4, width * 1.1, f * 1.1)
        write(OUT, "%s_%d" % (name, f), w, h, body)


# ---------------------------------------------------------------- teapot on the table

TEAPOT_W, TEAPOT_H = 260, 230


def table_teapot():
    uid = "tp"
    out = linear(uid + "_pot", [(0, POT_LIGHT), (1, POT_DARK)])
    out += linear(uid + "_spout", [(0, POT_LIGHT), (1, TEAL)], 0, 0, 1, 0)
    # handle on the right
    handle = "M212,104 C262,96 266,178 206,172"
    out += path(handle, stroke=INK, sw=18) + path(handle, stroke=TEAL, sw=11)
    # spout rising to the left; the water leaves at (19, 64)
    spout = "M78,168 C52,150 42,110 14,70 L26,58 C54,88 70,112 92,124 Z"
    out += path(spout, fill=url_(uid + "_spout"))
    out += ellipse(20, 64, 8, 4, fill="#1a6e66", sw=2.5, transform="rotate(-40 20 64)")
    # air nozzle for the pipe, low on the right
    out += rect(204, 162, 26, 16, r=4, fill=STEEL, sw=2.5)
    out += rect(224, 158, 8, 24, r=3, fill=STEEL_DARK, sw=2.5)
    # foot and body
    out += ellipse(140, 203, 52, 9, fill=POT_DARK)
    out += ellipse(140, 140, 84, 64, fill=url_(uid + "_pot"))
    for cx, cy, r in ((104, 122, 7), (146, 104, 6), (186, 130, 7), (126, 170, 7), (168, 176, 6),
                      (84, 160, 5), (200, 164, 5)):
        out += circle(cx, cy, r, fill="#ffffff", stroke="none", sw=0, opacity=0.85)
    out += path("M82,120 C88,100 104,88 120,82", stroke="#ffffff", sw=7, opacity=0.5)
    # lid and knob
    out += path("M96,82 C100,58 180,58 184,82 Z", fill="#3fc2b5")
    out += ellipse(140, 82, 46, 9, fill=POT_LIGHT)
    out += circle(140, 52, 11, fill=YELLOW)
    out += shine(134, 46, 7, 4, opacity=0.8)
    return out


def url_(gid):
    return "url(#%s)" % gid


# ---------------------------------------------------------------- cups on the table

CUP_W, CUP_H = 168, 118
MOUTH = (68, 26, 46, 11)  # centre x, y, radii of the cup's opening


def cup_shape():
    cx, cy, rx, _ = MOUTH
    return ("M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % P(
        cx - rx, cy, cx + rx, cy, cx + rx - 2, cy + 46, cx + 22, cy + 66, cx, cy + 66,
        cx - 22, cy + 66, cx - rx + 2, cy + 46, cx - rx, cy))


def table_cup():
    """The cup's near side, its saucer and handle; the opening is left clear
    so the inside (a picture of its own, behind) and the water show."""
    cx, cy, rx, ry = MOUTH
    out = ellipse(cx + 2, 100, 66, 12, fill="#ffffff")
    out += ellipse(cx + 2, 98, 38, 6, fill="#e9eef2", sw=2)
    handle = "M106,40 C142,36 142,80 100,78"
    out += path(handle, stroke=INK, sw=14) + path(handle, stroke="#ffffff", sw=8)
    # body with the mouth cut out (even-odd)
    hole = "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % P(
        cx - rx + 5, cy, rx - 5, ry - 3, cx + rx - 5, cy, rx - 5, ry - 3, cx - rx + 5, cy)
    rim = "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % P(
        cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)
    out += '<path d="%s %s" fill="#ffffff" fill-rule="evenodd" stroke="%s" stroke-width="3"/>' % (
        cup_shape(), hole, INK)
    out += '<path d="%s %s" fill="#f4f7f9" fill-rule="evenodd" stroke="%s" stroke-width="3"/>' % (
        rim, hole, INK)
    band = "M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % P(
        cx - rx + 1, cy + 16, cx + rx - 1, cy + 16, cx + rx - 1, cy + 22, cx + rx - 3, cy + 26,
        cx + rx - 4, cy + 30, cx - rx + 4, cy + 30, cx - rx + 3, cy + 26, cx - rx + 1, cy + 22,
        cx - rx + 1, cy + 16)
    out += path(band, fill=PINK, sw=2)
    out += path("M34,60 C38,74 46,82 56,86", stroke="#c9d3da", sw=4)
    return out


def cup_inside():
    cx, cy, rx, ry = MOUTH
    out = linear("ci", [(0, "#b9c6cf"), (1, "#eef2f5")])
    out += ellipse(cx, cy, rx - 4, ry - 2, fill="url(#ci)", stroke="none", sw=0)
    return out


def cup_water():
    """The water in a cup, seen from just above: placed at (68, 87) of the
    cup, inside its opening."""
    out = radial("cw", [(0, WATER_LIGHT), (0.7, WATER_MID), (1, WATER_DEEP)], 0.4, 0.35, 0.7)
    out += ellipse(42, 8, 38, 6, fill="url(#cw)", stroke="#2a6fb0", sw=2, opacity=0.9)
    out += path("M22,7 Q34,4 46,6", stroke="#ffffff", sw=2.5, opacity=0.85)
    return out


# ---------------------------------------------------------------- pump

PUMP_W, PUMP_H = 348, 164
DIAL = (81, 73, 50)  # centre and radius of the gauge, in the pump picture
TRACK_Y = 82


def pump_body():
    out = linear("pb", [(0, "#76b8f6"), (1, BLUE_DARK)])
    # carrying handle
    out += rect(118, 4, 112, 30, r=14, fill="none", sw=9)
    out += rect(118, 4, 112, 30, r=14, fill="none", stroke=STEEL_DARK, sw=4)
    # air outlet on the right, where the pipe goes in
    out += rect(322, 48, 24, 22, r=5, fill=STEEL, sw=2.5)
    out += rect(8, 22, 322, 128, r=24, fill="url(#pb)")
    out += shine(28, 30, 220, 8, opacity=0.35)
    out += rect(30, 146, 40, 14, r=4, fill=INK) + rect(268, 146, 40, 14, r=4, fill=INK)
    # the slot the green button runs in, with arrows pointing right
    out += rect(194, TRACK_Y - 11, 118, 22, r=11, fill="#22406e", sw=2.5)
    for i, x in enumerate((226, 250, 274)):
        out += path("M%s,%s l10,8 l-10,8" % P(x, TRACK_Y + 20), stroke="#ffffff", sw=4,
                    opacity=0.5 + 0.2 * i)
    return out


def pump_gauge():
    """The gauge's face and its green-to-red scale, over the pump body."""
    cx, cy, r = DIAL
    out = circle(cx, cy, r + 6, fill=STEEL, sw=3)
    out += circle(cx, cy, r, fill="#ffffff", sw=2.5)

    def arc(a0, a1, colour):
        # angles as the needle turns: 0 up, positive clockwise
        p0 = (cx + (r - 8) * math.sin(math.radians(a0)), cy - (r - 8) * math.cos(math.radians(a0)))
        p1 = (cx + (r - 8) * math.sin(math.radians(a1)), cy - (r - 8) * math.cos(math.radians(a1)))
        large = 1 if a1 - a0 > 180 else 0
        return path("M%s,%s A%s,%s 0 %d 1 %s,%s" % (P(p0[0], p0[1], r - 8, r - 8) + (large,) +
                                                      P(p1[0], p1[1])), stroke=colour, sw=8)
    out += arc(-115, -40, GREEN) + arc(-40, 40, YELLOW) + arc(40, 115, RED)
    for i in range(11):
        a = math.radians(-115 + i * 23)
        out += line(cx + (r - 14) * math.sin(a), cy - (r - 14) * math.cos(a),
                    cx + (r - 22) * math.sin(a), cy - (r - 22) * math.cos(a), sw=2.5)
    return out


def needle_picture():
    """Red needle, pointing up from its hub; turns on a point 10% above its
    foot (the hub)."""
    w, h = 16, 70
    hub = h * 0.9
    out = path("M%s,%s L%s,%s L%s,%s Z" % P(w / 2 - 5, hub, w / 2, 4, w / 2 + 5, hub),
               fill=RED, sw=2)
    out += circle(w / 2, hub, 6, fill=INK, sw=0)
    out += circle(w / 2, hub, 2.5, fill=STEEL, stroke="none", sw=0)
    write(OUT, "phase4_imgSetAirIn1", w, h, out)


def green_button():
    out = radial("gbtn", [(0, "#9ef08f"), (0.6, GREEN), (1, GREEN_DARK)], 0.4, 0.35, 0.7)
    out += circle(21, 21, 17, fill="url(#gbtn)", sw=3)
    out += shine(12, 10, 12, 7, opacity=0.7)
    write(OUT, "phase4_imgSetAirButton", 42, 42, out)


# ---------------------------------------------------------------- pipe

PIPE_BOX = (570, 200, 274, 354)  # left, bottom, width, height on the layout; centre (707, 377)


def table_pipe():
    left, bottom, w, h = PIPE_BOX

    def at(x, y):
        return x - left, bottom + h - y

    pts = [at(598, 232), at(700, 228), at(776, 226), at(822, 276), at(806, 332), at(786, 364)]
    d = "M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % P(
        pts[0][0], pts[0][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1], pts[3][0] + 6,
        pts[3][1] + 26, pts[3][0], pts[3][1], pts[3][0] - 6, pts[3][1] - 30, pts[4][0] + 4,
        pts[4][1] + 20, pts[5][0], pts[5][1])
    out = path(d, stroke=INK, sw=20)
    out += path(d, stroke="#bfe8f7", sw=13)
    out += path(d, stroke="#ffffff", sw=3.5, opacity=0.8)
    # a grey collar at the teapot end
    ex, ey = pts[5]
    out += rect(ex - 11, ey - 8, 22, 16, r=4, fill=STEEL, sw=2.5,
                transform="rotate(-30 %s %s)" % P(ex, ey))
    write(OUT, "phase4_imgMovePipe", w, h, out)


# ---------------------------------------------------------------- close-up of the teapot
# Drawn in one layout-sized space, y down (layout y = 768 - Y); each picture
# is cut out around the point where the scene puts it.

HOLE = (684, 768 - 392, 52, 14)  # opening of the teapot, world coordinates
BODY = (684, 768 - 300, 140, 108)


def cut(name, centre, w, h, body):
    cx, cy = centre[0], 768 - centre[1]
    write(OUT, name, w, h, group(body, transform="translate(%s %s)" % P(w / 2 - cx, h / 2 - cy)))


def hole_path(shrink=0):
    x, y, rx, ry = HOLE
    rx, ry = rx - shrink, ry - shrink * 0.3
    return "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % P(x - rx, y, rx, ry, x + rx, y, rx,
                                                                  ry, x - rx, y)


def body_path():
    x, y, rx, ry = BODY
    return "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % P(x - rx, y, rx, ry, x + rx, y, rx,
                                                                  ry, x - rx, y)


def close_body(with_hole_rim):
    x, y, rx, ry = BODY
    out = linear("cb", [(0, POT_LIGHT), (1, POT_DARK)])
    out += ellipse(x, y + ry - 4, 86, 13, fill=POT_DARK)
    out += '<path d="%s %s" fill="url(#cb)" fill-rule="evenodd" stroke="%s" stroke-width="4"/>' % (
        body_path(), hole_path(), INK)
    for dx, dy, r in ((-96, -20, 11), (-40, -52, 9), (30, -48, 10), (92, -18, 11), (-70, 40, 11),
                      (-6, 12, 12), (64, 44, 11), (112, 28, 8), (-116, 18, 8), (4, 74, 9)):
        out += circle(x + dx, y + dy, r, fill="#ffffff", stroke="none", sw=0, opacity=0.85)
    out += path("M%s,%s C%s,%s %s,%s %s,%s" % P(x - 124, y - 10, x - 118, y - 50, x - 90, y - 78,
                                                x - 60, y - 90), stroke="#ffffff", sw=9,
                opacity=0.45)
    if with_hole_rim:
        out += path(hole_path(), fill="none", stroke="#3fc2b5", sw=8)
        out += path(hole_path(), fill="none", stroke=INK, sw=3)
    return out


def close_spout_and_handle():
    x, y, rx, ry = BODY
    out = linear("csp", [(0, POT_LIGHT), (1, TEAL)], 0, 0, 1, 0)
    # kept within x 870, inside the close-up card's frame
    handle = "M%s,%s C%s,%s %s,%s %s,%s" % P(x + 118, y - 58, x + 192, y - 66, x + 194, y + 60,
                                             x + 112, y + 52)
    out += path(handle, stroke=INK, sw=30) + path(handle, stroke=TEAL, sw=20)
    spout = "M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % P(
        x - 132, y + 40, x - 176, y + 14, x - 190, y - 50, x - 222, y - 100, x - 202, y - 114,
        x - 168, y - 70, x - 150, y - 36, x - 126, y - 20)
    out += path(spout, fill="url(#csp)", sw=4)
    out += ellipse(x - 212, y - 107, 13, 6, fill="#1a6e66", sw=3,
                   transform="rotate(-40 %s %s)" % P(x - 212, y - 107))
    return out


def close_up():
    # the whole teapot, opening rim included
    cut("phase4OnPanel_PopUpImg1", (634, 323), 560, 330,
        close_spout_and_handle() + close_body(True))
    # the dark inside of the opening, seen over the rim
    x, y, rx, ry = HOLE
    inside = linear("hin", [(0, "#0f4f49"), (1, "#2a8f84")])
    inside += path(hole_path(), fill="url(#hin)", stroke="none", sw=0)
    cut("phase4_jugTop", (684, 323), 340, 320, inside)
    # the body again, in front of the water, so water shows only in the opening
    cut("phase4_jugBottom", (684, 323), 340, 320, close_body(True))
    # the water: a blue column with a shining surface; it rises into the opening
    wa = linear("wpot", [(0, WATER_LIGHT), (1, WATER_DEEP)])
    water = wa + rect(2, 10, 96, 30, fill="url(#wpot)", stroke="none", sw=0)
    water += ellipse(50, 12, 46, 9, fill=WATER_MID, stroke="#2a6fb0", sw=2)
    water += path("M24,10 Q40,6 58,8", stroke="#ffffff", sw=3, opacity=0.9)
    write(OUT, "phase4_jugInWater", 100, 40, water)
    # lid: a dome with a yellow knob, wide enough to hide the opening
    lid = linear("lid", [(0, POT_LIGHT), (1, TEAL)])
    lid += ellipse(65, 42, 60, 12, fill=TEAL, sw=3)
    lid += path("M14,42 C18,14 112,14 116,42 Z", fill="url(#lid)", sw=3)
    lid += circle(65, 14, 10, fill=YELLOW, sw=3)
    lid += shine(58, 8, 8, 5, opacity=0.8)
    lid += path("M30,34 C34,26 44,22 54,20", stroke="#ffffff", sw=4, opacity=0.55)
    write(OUT, "phase4_jugCap", 130, 60, lid)


# ---------------------------------------------------------------- water jug

JUG_BOX = 240  # the pouring jug's frames are square; the jug turns on their centre
JUG_BODY = ("M-50,-74 L46,-74 C56,-30 60,30 54,62 Q52,74 40,74 L-38,74 Q-50,74 -52,62 "
            "C-58,30 -58,-30 -50,-74 Z")
LIP = (64, -84)  # the jug's spout tip, around its centre


def jug(uid, tilt, level):
    """The glass jug tipped `tilt` degrees clockwise around its centre
    (120, 120); its water surface stays level at height `level` (world y)."""
    c = JUG_BOX / 2
    turn = "translate(%s %s) rotate(%s)" % P(c, c, tilt)
    handle = "M-50,-50 C-96,-48 -98,36 -52,40"
    shape = path(handle, stroke=INK, sw=17) + path(handle, stroke=ORANGE, sw=10)
    shape += path(JUG_BODY, fill=GLASS)
    shape += path("M22,-74 L%s,%s Q58,-70 48,-52 Z" % P(*LIP), fill=GLASS, sw=3)
    out = group(shape, transform=turn)
    out += '<clipPath id="%s_in"><path d="%s" transform="%s"/></clipPath>' % (uid, JUG_BODY, turn)
    out += water_defs(uid + "_w")
    out += group(rect(0, level, JUG_BOX, JUG_BOX, fill="url(#%s_w)" % uid, stroke="none", sw=0) +
                 path("M0,%s H%s" % P(level, JUG_BOX), stroke="#ffffff", sw=3, opacity=0.85),
                 clip_path="url(#%s_in)" % uid)
    glints = path(JUG_BODY) + path("M-34,-56 C-40,-20 -40,30 -32,58", stroke="#ffffff", sw=7,
                                    opacity=0.6)
    glints += ellipse(-2, -74, 48, 6, fill="#eefafe", sw=2.5)
    out += group(glints, transform=turn)
    return out


def lip_at(tilt):
    a = math.radians(tilt)
    x, y = LIP
    return JUG_BOX / 2 + x * math.cos(a) - y * math.sin(a), JUG_BOX / 2 + x * math.sin(a) + y * math.cos(a)


JUG_TILTS = (0, 8, 18, 30, 42, 54, 62, 68)
FULL = JUG_BOX / 2 - 30  # water level of the full jug standing upright


def jugs():
    write(OUT, "phase4OnPanel_PopUpImg2", JUG_BOX, JUG_BOX, jug("wj", 0, FULL))
    for f, tilt in enumerate(JUG_TILTS, start=1):
        level = max(FULL, lip_at(tilt)[1] + 2)
        write(OUT, "phase4_jugAnim%d" % f, JUG_BOX, JUG_BOX, jug("ja%d" % f, tilt, level))


def pour_stream():
    """Water from the tipped jug's lip into the teapot's opening: the jug
    stands at (554, 467), the picture at (690, 410), 140 x 100."""
    w, h, cx, cy = 140, 100, 690, 410
    lx, ly = lip_at(JUG_TILTS[-1])
    lip = (554 - JUG_BOX / 2 + lx - (cx - w / 2), (768 - 467) - JUG_BOX / 2 + ly - (768 - cy - h / 2))
    hole = (HOLE[0] - (cx - w / 2), HOLE[1] - (768 - cy - h / 2))
    control = (hole[0] - 4, lip[1] - 6)
    for f in range(2, 8):
        progress = min(1.0, (f - 1) / 2.0)
        body = jet("pw%d" % f, (lip, control, hole), 16 if f < 7 else 10, progress, f * 1.4)
        if progress >= 1.0:
            body += splash(hole[0], hole[1] - 2, 12, f * 1.2)
        write(OUT, "phase4_jugWaterAnim%d" % f, w, h, body)


# ---------------------------------------------------------------- drawer icons

def icon(name, drawing, box, scale, w, h):
    bw, bh = box
    body = place(drawing, (w - bw * scale) / 2, (h - bh * scale) / 2, scale=scale)
    write(OUT, name, w, h, body)


def main():
    # Drawer windows are about 100 wide: the icons fit them whole.
    icon("phase4OnPanel_img1", teapot("i_tp"), (175, 150), 0.6, 106, 92)
    icon("phase4OnPanel_img2", air_pump_machine("i_pump"), (178, 124), 0.58, 104, 74)
    icon("phase4OnPanel_img3", cup("i_cup1"), (135, 105), 0.76, 104, 82)
    icon("phase4OnPanel_img4", cup("i_cup2"), (135, 105), 0.76, 104, 82)
    icon("phase4OnPanel_img5", tube("i_tube"), (158, 112), 0.64, 102, 74)

    write(OUT, "phase4_imgMoveJug", TEAPOT_W, TEAPOT_H, table_teapot())
    write(OUT, "phase4_imgSetCup", CUP_W, CUP_H, table_cup())
    write(OUT, "phase4_imgSetCupBack", CUP_W, CUP_H, cup_inside())
    write(OUT, "phase4_imgSetCupInWater", 84, 16, cup_water())

    write(OUT, "phase4_imgSetAir", PUMP_W, PUMP_H, pump_body())
    write(OUT, "phase4_imgSetAirMitter", PUMP_W, PUMP_H, pump_gauge())
    needle_picture()
    green_button()
    table_pipe()

    # The gushes, in their pictures' own coordinates (see the module note).
    cup_gush("phase4_imgSetCupWaterAnim1", 200, 140, (180, 21), (88, 80), (132, 2), 15, 7)
    cup_gush("phase4_imgSetCupWaterAnim2", 300, 160, (273, 76), (35, 135), (150, -60), 21, 8)

    close_up()
    jugs()
    pour_stream()


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
