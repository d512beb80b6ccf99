"""Pictures of the extinguisher experiment: four candles with flickering
flames and the smoke of a flame put out, a blue gas lighter and its flame as
it strikes, a clear jar (drawn as a back, a front and a glow so that the
baking soda falls inside it), the spoon and its spoonfuls, the box of baking
soda, the vinegar bottle that tips and pours, the vinegar rising in the jar,
the foam, and the jar of gas standing and tipped over a candle.

Sizes follow where the scene puts things (layout canvas, 1024 x 768): the
candles stand at y 215 with their wicks near y 300, the jar stands at
(515, 490) with its inside bottom near y 400 and its mouth near y 585, the
lighter lies beside a candle with its nozzle 100 left of its centre.
"""

import math
import sys

from shell_objects import CHROME, baking_soda, metal_gradient, vinegar
from shell_svg import (BLUE, BLUE_DARK, GLASS, INK, ORANGE, RED, RED_DARK, STEEL, STEEL_DARK,
                       STEEL_LIGHT, YELLOW, blur_filter, circle, ellipse, fmt, group, line,
                       linear, path, place, polygon, radial, rect, shine, text, twinkle, url,
                       write)

# ---------------------------------------------------------------- candles

CANDLE_W, CANDLE_H = 70, 190   # the flame stands at (35, 200) from its lower left
WAX_TOP, WAX_BOTTOM = 24, 172


def candle(uid, lit):
    """A cream candle on a yellow dish; lit, its top has melted a little and
    glows, and the wick is black."""
    out = linear(uid + "_wax", [(0, "#fff8ec"), (0.55, "#fde6cc"), (1, "#e4b48a")], 0, 0, 1, 0)
    # the dish
    out += ellipse(35, 178, 32, 9, fill="#e0a81e")
    out += ellipse(35, 174, 32, 9, fill=YELLOW)
    out += ellipse(35, 173, 22, 5, fill="#f5c02c", stroke="none", sw=0)
    # the wax stick with a rounded top rim
    out += rect(17, WAX_TOP, 36, WAX_BOTTOM - WAX_TOP, r=5, fill=url(uid + "_wax"))
    out += ellipse(35, WAX_TOP + 3, 18, 5, fill="#fff3e0", sw=2.5)
    if lit:
        out += radial(uid + "_warm", [(0, "#ffd874", 0.85), (1, "#ffd874", 0)])
        out += ellipse(35, WAX_TOP + 8, 22, 16, fill=url(uid + "_warm"), stroke="none", sw=0)
        out += ellipse(35, WAX_TOP + 3, 12, 3, fill="#ffe9a8", stroke="none", sw=0)
        # a drop running down from the melted top
        out += path("M45,%s Q49,%s 47,%s Q45,%s 44,%s" % (
            WAX_TOP + 4, WAX_TOP + 18, WAX_TOP + 30, WAX_TOP + 36, WAX_TOP + 26),
            fill="#fff3e0", sw=2)
    else:
        out += path("M20,%s Q26,%s 29,%s Q31,%s 33,%s" % (
            WAX_TOP + 6, WAX_TOP + 18, WAX_TOP + 6, WAX_TOP + 22, WAX_TOP + 6),
            fill="#fff3e0", sw=2)
    out += shine(22, WAX_TOP + 20, 6, 110, opacity=0.6)
    out += line(35, WAX_TOP + 1, 35, 8, stroke="#2e2018" if lit else INK, sw=3)
    return out


def flame(uid, lean, stretch):
    """A candle flame whose foot sits on the wick at (25, 62) of a 50 x 80
    picture; `lean` tips its point sideways, `stretch` makes it taller."""
    w, h = 50, 80
    foot_y = 62
    top_y = foot_y - 46 * stretch
    tip_x = 25 + lean
    out = radial(uid + "_glow", [(0, "#fff1a0", 0.75), (1, "#ffd23f", 0)])
    out += ellipse(25, foot_y - 20, 24, 30, fill=url(uid + "_glow"), stroke="none", sw=0)
    outer = "M%s,%s C%s,%s %s,%s 25,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        tip_x, top_y, tip_x + 14, top_y + 20, 40, foot_y - 8, foot_y,
        10, foot_y - 8, tip_x - 14, top_y + 20, tip_x, top_y))
    out += path(outer, fill=ORANGE, sw=2.5)
    in_top = foot_y - 28 * stretch
    inner = "M%s,%s C%s,%s 33,%s 25,%s C17,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        25 + lean * 0.6, in_top, 25 + lean * 0.6 + 8, in_top + 12, foot_y - 6, foot_y - 3,
        foot_y - 6, 25 + lean * 0.6 - 8, in_top + 12, 25 + lean * 0.6, in_top))
    out += path(inner, fill="#fff3a0", stroke="none", sw=0)
    out += ellipse(25, foot_y - 4, 4, 3, fill="#6fb6ff", stroke="none", sw=0, opacity=0.8)
    return w, h, out


def smoke(uid, flip):
    """A grey wisp curling up from a wick at the foot of a 90 x 190 picture,
    its puffs growing and fading as they rise; `flip` curls it the other way."""
    w, h = 90, 190
    s = -1 if flip else 1
    out = blur_filter(uid + "_soft", 1.2)
    puffs = ""
    for k in range(12):
        t = k / 11.0
        y = 182 - t * 160
        x = 45 + s * 16 * math.sin(t * 5.2)
        r = 4 + 13 * t
        puffs += circle(x, y, r, fill="#d3d8dc", stroke="#8f989f", sw=2,
                        opacity=0.9 - 0.45 * t)
        puffs += circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill="#f4f6f7", stroke="none",
                        sw=0, opacity=0.8 - 0.4 * t)
    out += group(puffs, filter=url(uid + "_soft"))
    return w, h, out


def candle_icon(uid, facing_right):
    """A candle lying ready in a drawer, a little smaller than on the table."""
    w, h = 70, 150
    body = place(candle(uid, False), 0, 0, scale=0.78)
    out = group(body, transform="translate(8 2)")
    if facing_right:
        out = group(out, transform="translate(%s 0) scale(-1 1)" % w)
    return w, h, out


# ---------------------------------------------------------------- the gas lighter

LIGHTER_W, LIGHTER_H = 240, 90   # nozzle tip at the left edge, 35 above the bottom


def lighter_drawing(uid):
    """A long blue gas lighter: a steel nozzle to the left, the handle with
    a trigger and a yellow button to the right."""
    y = LIGHTER_H - 35  # nozzle axis
    out = metal_gradient(uid + "_noz", CHROME, horizontal=False)
    out += linear(uid + "_body", [(0, "#7fb6ff"), (0.45, BLUE), (1, BLUE_DARK)], 0, 0, 0, 1)
    out += rect(3, y - 6, 130, 12, r=5, fill=url(uid + "_noz"))
    out += rect(2, y - 8, 12, 16, r=3, fill=STEEL_DARK)
    for vx in (40, 80):
        out += line(vx, y - 5, vx, y + 5, stroke=STEEL_DARK, sw=2, opacity=0.6)
    # trigger under the handle
    out += path("M150,%s L146,%s Q146,%s 153,%s L162,%s L166,%s Z" % (
        y + 8, y + 28, y + 33, y + 33, y + 33, y + 8), fill=BLUE_DARK)
    # handle
    out += path("M124,%s L128,%s Q134,%s 150,%s L214,%s Q236,%s 236,%s L236,%s Q236,%s 214,%s "
                "L150,%s Q134,%s 124,%s Z" % (
                    y - 10, y - 24, y - 34, y - 36, y - 40, y - 40, y - 20, y - 4, y + 14,
                    y + 12, y + 10, y + 10, y + 10), fill=url(uid + "_body"))
    out += rect(176, y - 50, 26, 14, r=5, fill=YELLOW)
    out += shine(150, y - 30, 70, 6, opacity=0.55)
    for gx in (206, 214, 222):
        out += line(gx, y - 26, gx, y, stroke=BLUE_DARK, sw=2.5, opacity=0.7)
    return out


def lighter_icon(uid):
    """The lighter standing diagonally in its drawer."""
    w, h = 140, 140
    out = group(lighter_drawing(uid),
                transform="translate(70 70) rotate(-50) scale(0.56) translate(-120 -45)")
    return w, h, out


def lighter_flame(uid, step):
    """The lighter's flame as it strikes, in a 70 x 50 picture whose right
    edge meets the nozzle tip at (55, 25): step 1 a spark, 2 a small blue
    tongue, 3 to 5 a growing, flickering flame, 6 the steady flame."""
    w, h = 70, 50
    tip = (56, 25)
    out = ""
    if step == 1:
        out += twinkle(50, 24, 10, fill=YELLOW)
        out += twinkle(42, 16, 6, fill="#ffffff")
        out += twinkle(44, 33, 5, fill=ORANGE)
        return w, h, out
    length = {2: 18, 3: 30, 4: 44, 5: 50, 6: 42}[step]
    lift = {2: 1, 3: 3, 4: 5, 5: 8, 6: 5}[step]
    half = {2: 5, 3: 8, 4: 10, 5: 11, 6: 10}[step]
    x0, y0 = tip
    x1, y1 = x0 - length, y0 - lift
    outer = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        x0, y0 - half * 0.6, x0 - length * 0.4, y0 - half * 1.5, x1 + 8, y1 - 4, x1, y1,
        x1 + 8, y1 + 6, x0 - length * 0.4, y0 + half * 1.3, x0, y0 + half * 0.6))
    out += radial(uid + "_g", [(0, "#fff1a0", 0.7), (1, "#ffd23f", 0)])
    out += ellipse(x0 - length * 0.5, y0, length * 0.6 + 6, half + 10, fill=url(uid + "_g"),
                   stroke="none", sw=0)
    out += path(outer, fill=ORANGE if step > 2 else "#7fc4ff", sw=2)
    if step > 2:
        inner_len = length * 0.55
        out += ellipse(x0 - inner_len / 2 - 2, y0 - lift * 0.3, inner_len / 2, half * 0.55,
                       fill="#fff3a0", stroke="none", sw=0)
    out += ellipse(x0 - 5, y0, 6, half * 0.5 + 1, fill="#6fb6ff", stroke="none", sw=0,
                   opacity=0.9)
    return w, h, out


# ---------------------------------------------------------------- the jar

JAR_W, JAR_H = 200, 230
JAR_L, JAR_R = 22, 178      # the glass walls
JAR_TOP, JAR_FLOOR = 22, 214
RIM_RY = 12


def jar_outline():
    """The jar's silhouette: a short neck with a thread, round shoulders,
    straight sides and a rounded foot."""
    t, f, l, r = JAR_TOP, JAR_FLOOR, JAR_L, JAR_R
    pts = [("M", 42, t), ("L", 42, t + 18), ("Q", 42, t + 30, l + 6, t + 36),
           ("Q", l, t + 40, l, t + 56), ("L", l, f - 24), ("Q", l, f, l + 24, f),
           ("L", r - 24, f), ("Q", r, f, r, f - 24), ("L", r, t + 56),
           ("Q", r, t + 40, r - 6, t + 36), ("Q", 158, t + 30, 158, t + 18), ("L", 158, t)]
    d = " ".join(c[0] + " ".join("%s,%s" % (fmt(float(c[k])), fmt(float(c[k + 1])))
                                 for k in range(1, len(c), 2)) for c in pts)
    return d + " Z"


def jar_back(uid):
    """The far wall: faint blue glass, the far half of the mouth and the
    floor, seen through the front."""
    out = linear(uid + "_g", [(0, "#e4f6fc", 0.75), (1, "#b9e2f1", 0.75)], 0, 0, 1, 0)
    out += path(jar_outline(), fill=url(uid + "_g"), stroke="none", sw=0)
    out += ellipse(100, JAR_FLOOR - 10, 70, 10, fill="#a9d8ec", stroke="#7fb8cf", sw=2,
                   opacity=0.8)
    out += path("M42,%s A58,%s 0 0 1 158,%s" % (JAR_TOP, RIM_RY, JAR_TOP), stroke="#7fb8cf",
                sw=3)
    return out


def jar_front(uid):
    """The near wall: clear glass with glints, the thread, the near half of
    the mouth and the outline."""
    out = path(jar_outline(), fill="#e8f8fd", stroke="none", sw=0, opacity=0.18)
    for y in (JAR_TOP + 8, JAR_TOP + 16):
        out += path("M44,%s Q100,%s 156,%s" % (y, y + 6, y), stroke="#7fb8cf", sw=2,
                    opacity=0.8)
    out += path("M42,%s A58,%s 0 0 0 158,%s" % (JAR_TOP, RIM_RY, JAR_TOP), stroke=INK, sw=3)
    out += path("M42,%s A58,%s 0 0 1 158,%s" % (JAR_TOP, RIM_RY, JAR_TOP), stroke=INK, sw=2,
                opacity=0.5)
    out += path(jar_outline(), stroke=INK, sw=3)
    out += shine(JAR_L + 12, JAR_TOP + 60, 11, 110, opacity=0.65)
    out += shine(JAR_R - 20, JAR_TOP + 70, 6, 60, opacity=0.5)
    out += path("M%s,%s Q100,%s %s,%s" % (JAR_L + 26, JAR_FLOOR - 6, JAR_FLOOR + 2,
                                           JAR_R - 26, JAR_FLOOR - 6),
                stroke="#ffffff", sw=3, opacity=0.6)
    return out


def jar_glow(uid):
    """A soft light around the jar that makes it shine on the table."""
    out = blur_filter(uid + "_b", 6)
    out += path(jar_outline(), stroke="#fff6c8", sw=14, opacity=0.7, filter=url(uid + "_b"))
    out += ellipse(100, JAR_FLOOR + 6, 80, 8, fill="#000000", stroke="none", sw=0, opacity=0.12)
    return out


def whole_jar(uid, shadow):
    out = jar_back(uid + "b") + jar_front(uid + "f")
    if shadow:
        out = ellipse(100, JAR_FLOOR + 6, 84, 9, fill="#000000", stroke="none", sw=0,
                      opacity=0.18) + out
    return out


def gas_inside(uid):
    """The carbon dioxide in the jar: a little liquid left at the bottom and
    pale grey swirls of gas above it, with a chalk tag that names it."""
    out = "<clipPath id='%s_in'><path d='%s'/></clipPath>" % (uid, jar_outline())
    liquid = rect(0, JAR_FLOOR - 34, JAR_W, 40, fill="#f3df8a", stroke="none", sw=0,
                  opacity=0.75)
    liquid += path("M0,%s Q50,%s 100,%s T200,%s" % (JAR_FLOOR - 34, JAR_FLOOR - 40,
                                                    JAR_FLOOR - 34, JAR_FLOOR - 34),
                   stroke="#ffffff", sw=2.5, opacity=0.8)
    for cx, cy, r in ((60, JAR_FLOOR - 40, 6), (82, JAR_FLOOR - 44, 4), (130, JAR_FLOOR - 41, 5),
                      (148, JAR_FLOOR - 46, 3.5)):
        liquid += circle(cx, cy, r, fill="#ffffff", stroke="#c9b266", sw=1.5, opacity=0.9)
    swirls = ""
    for i, y in enumerate((84, 120, 152)):
        swirls += path("M%s,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s" % tuple(fmt(float(v)) for v in (
            40, y, 60, y - 14, 80, y + 14, 100, y, 130, y - 14, 160, y)),
            stroke="#b8c3cc", sw=6, opacity=0.55)
    out += group(swirls + liquid, clip_path="url(#%s_in)" % uid)
    out += rect(62, 96, 76, 36, r=8, fill="#2f6a4f", stroke=INK, sw=2.5)
    out += text(100, 122, "CO", 20, fill="#ffffff", sw=0)
    out += text(123, 128, "2", 12, fill="#ffffff", sw=0)
    return out


def gas_jar(uid):
    return whole_jar(uid, False) + gas_inside(uid + "_gas")


def jar_over_candle(uid):
    """The jar of gas tipped to the left over a flame: its mouth, at (35, 121)
    of the picture (125 left of its centre), pours a pale stream of gas down
    over the flame beside it."""
    w, h = 320, 230
    jar = gas_jar(uid + "_j")
    out = group(jar, transform="translate(127 105) rotate(-100) translate(-100 -115)")
    pour = "M40,86 C16,108 4,144 6,194 L44,196 C40,162 44,134 52,116 Z"
    out += path(pour, fill="#dbe6ee", stroke="#a9b8c4", sw=2, opacity=0.75)
    for dx, dy in ((16, 136), (26, 166), (36, 128)):
        out += path("M%s,%s q-6,10 0,20" % (dx, dy), stroke="#ffffff", sw=3, opacity=0.9)
    return w, h, out


# ---------------------------------------------------------------- inside the jar

def vinegar_fill(uid):
    """The vinegar inside the jar, in a picture as tall as the jar's inside
    (the bar reveals it from the bottom); only its lower part is liquid."""
    w, h = 154, 186
    level = 90  # the liquid's top, ending at the surface's last height
    out = linear(uid + "_v", [(0, "#fbe9a6", 0.55), (1, "#e9c65a", 0.7)], 0, 0, 0, 1)
    shape = "M0,%s L154,%s L154,%s Q154,%s 130,%s L24,%s Q0,%s 0,%s Z" % (
        level, level, h - 24, h, h, h, h, h - 24)
    out += path(shape, fill=url(uid + "_v"), stroke="none", sw=0)
    for cx, cy, r in ((40, 140, 4), (96, 120, 3), (120, 160, 5), (70, 170, 3)):
        out += circle(cx, cy, r, fill="#ffffff", stroke="none", sw=0, opacity=0.6)
    return w, h, out


def vinegar_top(uid):
    w, h = 154, 28
    out = ellipse(77, 14, 75, 11, fill="#f7dc7e", stroke="#c9a33e", sw=2, opacity=0.85)
    out += ellipse(60, 11, 34, 4, fill="#ffffff", stroke="none", sw=0, opacity=0.6)
    return w, h, out


def foam(uid):
    """Bubbling foam filling the jar and frothing over the vinegar, a little
    to the right in its picture so that it sits in the middle of the jar."""
    w, h = 170, 170
    out = ""
    bubbles = []
    # dense froth on top, smaller bubbles rising through the liquid below
    for i in range(11):
        bubbles.append((28 + i * 12.5, 34 + (i * 7) % 12, 12 + (i * 5) % 6))
    for i in range(9):
        bubbles.append((34 + i * 14, 58 + (i * 11) % 16, 9 + (i * 3) % 5))
    for i, (cx, cy, r) in enumerate(((50, 100, 6), (86, 92, 5), (120, 104, 7), (70, 126, 5),
                                     (108, 134, 4), (140, 124, 5), (60, 150, 4),
                                     (96, 156, 6), (130, 150, 4))):
        bubbles.append((cx, cy, r))
    out += path("M24,60 Q28,24 60,22 Q90,8 118,22 Q150,22 156,60 L156,80 L24,80 Z",
                fill="#fffdf4", stroke="none", sw=0, opacity=0.85)
    for cx, cy, r in bubbles:
        out += circle(cx, cy, r, fill="#ffffff", stroke="#b9c7cf", sw=2, opacity=0.9)
        out += circle(cx - r * 0.35, cy - r * 0.35, max(1.5, r * 0.25), fill="#ffffff",
                      stroke="none", sw=0)
    return w, h, out


SPOONFUL_W = 140


def soda_heap(uid, height):
    """Baking soda lying on the jar's floor, a little right of its picture's
    middle; the second spoonful's heap is taller and covers the first."""
    w, h = SPOONFUL_W, height + 16
    base = h - 8
    cx = 90
    half = 26 + height * 0.9
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        cx - half, base, cx - half * 0.6, base - height, cx - half * 0.2, base - height - 4, cx,
        base - height - 4, cx + half * 0.2, base - height - 4, cx + half * 0.6, base - height,
        cx + half, base))
    out = path(d, fill="#ffffff", stroke=INK, sw=2.5)
    for i in range(6):
        out += circle(cx - half * 0.6 + i * half * 0.24, base - 4 - (i * 5) % 10, 1.8,
                      fill="#c9d6e0", stroke="none", sw=0)
    return w, h, out


def soda_in_air(uid):
    """The spoonful on its way down: a falling puff of white powder."""
    w, h = 70, 70
    out = ""
    for cx, cy, r in ((35, 22, 14), (26, 36, 11), (44, 38, 12), (34, 52, 9), (24, 58, 5),
                      (46, 60, 6), (36, 64, 4)):
        out += circle(cx, cy, r, fill="#ffffff", stroke="#b9c7cf", sw=2, opacity=0.95)
    return w, h, out


def soda_in_spoon(uid):
    w, h = 60, 30
    d = "M6,24 C12,10 22,6 30,6 C38,6 48,10 54,24 Z"
    out = path(d, fill="#ffffff", stroke=INK, sw=2.5)
    for i in range(4):
        out += circle(18 + i * 8, 18 - (i % 2) * 5, 1.6, fill="#c9d6e0", stroke="none", sw=0)
    return w, h, out


def big_spoon(uid):
    """A steel spoon whose bowl lies low on the left (100 left of and 50 below
    the picture's centre) and whose handle rises to the right."""
    w, h = 260, 150
    bowl = (30, 125)
    end = (250, 18)
    ang = math.degrees(math.atan2(end[1] - bowl[1], end[0] - bowl[0]))
    length = math.hypot(end[0] - bowl[0], end[1] - bowl[1])
    grad = linear(uid + "_sp", [(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)], 0, 0, 0, 1)
    handle = path("M26,-5 L%s,-9 Q%s,0 %s,9 L26,5 Z" % (
        fmt(length - 14), fmt(length + 4), fmt(length - 14)), fill=url(uid + "_sp"), sw=3)
    head = ellipse(0, 0, 32, 19, fill=url(uid + "_sp"))
    head += ellipse(-3, -3, 22, 11, fill="#ffffff", stroke="none", sw=0, opacity=0.5)
    out = grad + group(handle + head, transform="translate(%s %s) rotate(%s)" % (
        bowl[0], bowl[1], fmt(ang)))
    return w, h, out


# ---------------------------------------------------------------- vinegar and baking soda

def vinegar_panel(uid):
    w, h = 66, 150
    return w, h, place(vinegar(uid), 3, 2, scale=0.66)


# The tipping bottle, frame by frame: its angle to the left and where its
# middle is in the 280 x 300 picture. From the third frame on its mouth
# stays at (55, 125), just above the jar's mouth, where the stream begins;
# kept low so that the wide screens, which lift the jar, still show it.
BOTTLE_FRAMES = {1: (0, (185, 170)), 2: (30, (170, 165)), 3: (60, (129, 168)),
                 4: (85, (140, 132)), 5: (110, (135, 96))}


def pouring_bottle(uid, step):
    """The vinegar bottle beside the jar, then tipping over its mouth."""
    w, h = 280, 300
    angle, (cx, cy) = BOTTLE_FRAMES[step]
    bottle = place(vinegar(uid), 0, 0, scale=0.9)
    out = group(bottle, transform="translate(%s %s) rotate(%s) translate(-40.5 -85.5)" % (
        cx, cy, -angle))
    return w, h, out


def vinegar_stream(uid, step):
    """Vinegar falling from the bottle's mouth (at the top of a 50 x 250
    picture) into the jar: 1 the stream begins, 2 it reaches the bottom,
    3 it splashes."""
    w, h = 50, 250
    top = 62
    bottom = {1: 150, 2: 246, 3: 246}[step]
    out = linear(uid + "_s", [(0, "#fbe9a6", 0.95), (1, "#e9c65a", 0.9)], 0, 0, 1, 0)
    d = "M19,%s Q14,%s 18,%s L31,%s Q34,%s 30,%s Z" % (
        top, (top + bottom) / 2, bottom, bottom, (top + bottom) / 2, top)
    out += path(d, fill=url(uid + "_s"), stroke="#c9a33e", sw=2.5)
    out += line(22, top + 10, 21, bottom - 10, stroke="#ffffff", sw=2, opacity=0.8)
    if step == 3:
        for cx, cy, r in ((10, 232, 4), (40, 228, 5), (16, 216, 3), (36, 212, 3)):
            out += circle(cx, cy, r, fill="#fbe9a6", stroke="#c9a33e", sw=1.5)
    return w, h, out


def soda_box(uid, state):
    """The box of baking soda in its drawer: 1 closed, 2 opened with the white
    powder showing, 3 opened with a spoonful scooped out of it."""
    w, h = 100, 150
    box = place(baking_soda(uid), 4, 14, scale=0.76)
    out = box
    if state >= 2:
        # the lid flap folded back and the powder inside
        out += polygon([(15, 37), (24, 8), (90, 8), (84, 37)], fill="#ff9a5e", sw=2.5)
        out += path("M16,36 Q30,24 50,28 Q70,22 84,36 Z", fill="#ffffff", sw=2.5)
        if state == 3:
            out += ellipse(50, 31, 14, 5, fill="#dfe8ee", stroke="#b9c7cf", sw=2)
            for cx, cy in ((30, 48), (70, 52), (44, 60)):
                out += circle(cx, cy, 2.5, fill="#ffffff", stroke="#b9c7cf", sw=1)
    return w, h, out


def jar_icon(uid):
    """The empty jar in its drawer, with its shadow."""
    w, h = 120, 140
    return w, h, place(whole_jar(uid, True), 0, 0, scale=0.6)


# ---------------------------------------------------------------- writing

def main():
    write(OUT, "phase8_movecandle1", CANDLE_W, CANDLE_H, candle("c1", False))
    write(OUT, "phase8_movecandle2", CANDLE_W, CANDLE_H, candle("c2", True))
    for n, (lean, stretch) in ((1, (0, 1.0)), (2, (-5, 1.12)), (3, (5, 0.9))):
        write(OUT, "phase8_moveflame-%d" % n, *flame("f%d" % n, lean, stretch))
    for n in (1, 2):
        write(OUT, "phase8_movesmoke %d" % n, *smoke("s%d" % n, n == 2))
    write(OUT, "phase8_panalcandle left", *candle_icon("pl", False))
    write(OUT, "phase8_panalcandle right", *candle_icon("pr", True))

    write(OUT, "phase8_movelighter", LIGHTER_W, LIGHTER_H, lighter_drawing("li"))
    write(OUT, "phase8_panallighter", *lighter_icon("lp"))
    for n in range(1, 7):
        write(OUT, "phase8_ligterstep (%d)" % n, *lighter_flame("lf%d" % n, n))

    write(OUT, "phase8_move_jar-Back", JAR_W, JAR_H, jar_back("jb"))
    write(OUT, "phase8_move_jar-front", JAR_W, JAR_H, jar_front("jf"))
    write(OUT, "phase8_move_jar-outer-glow", JAR_W, JAR_H, jar_glow("jg"))
    write(OUT, "phase8_jar-without-shadow", JAR_W, JAR_H, whole_jar("jw", False))
    write(OUT, "phase8_panaljar", *jar_icon("jp"))
    write(OUT, "phase8_jug-strait", JAR_W, JAR_H, gas_jar("gj"))
    write(OUT, "phase8_move_jar-over-candle", *jar_over_candle("jo"))

    write(OUT, "phase8_move_jar_vinegar-fill", *vinegar_fill("vf"))
    write(OUT, "phase8_move_jar_vinegar--top", *vinegar_top("vt"))
    write(OUT, "phase8_move_jarbubble", *foam("fo"))
    write(OUT, "phase8_move_jarsoda-2", *soda_heap("h2", 22))
    write(OUT, "phase8_move_jarsoda-1", *soda_heap("h1", 40))
    write(OUT, "phase8_move_jarsoda-in-air", *soda_in_air("ha"))
    write(OUT, "phase8_soda-IN-SPOON", *soda_in_spoon("hs"))
    write(OUT, "phase8_move_Spoon", *big_spoon("sp"))

    write(OUT, "phase8_panalvinegar-bottle", *vinegar_panel("vp"))
    for n in range(1, 6):
        write(OUT, "phase8_vinegar_step %d" % n, *pouring_bottle("vb%d" % n, n))
    for n in range(1, 4):
        write(OUT, "phase8_vinegar_fall-%d" % n, *vinegar_stream("vs%d" % n, n))
    for n in (1, 2, 3):
        write(OUT, "phase8_panalbaking-soda-%d" % n, *soda_box("bs%d" % n, n))


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
