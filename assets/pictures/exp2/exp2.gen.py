"""Pictures of the mint gum and soda experiment: a glass bottle of cold cola
built from layers (shadow, soda, foam, glass, cap), the gums that hang under
the cap and then lie on the bottom, the close-up board where four mints are
stacked, threaded and clipped, and the two foam fountains as frame sequences.

Most pictures are placed by the game at fixed points of the 1024 x 768
layout, and several are meant to line up with one another (the gums hang in
the bottle's neck, the clip sits on the cap, the thread runs through the
stacked gums). So each picture is drawn in layout coordinates: `Box` maps a
layout point (y up) to the picture's own pixel (y down) for a picture of a
given size centred where the game puts it.
"""

import math
import random
import sys

from shell_objects import mint_gum, paper_clip, thread_spool
from shell_svg import (BLUE, BLUE_DARK, CREAM, INK, RED, RED_DARK, SKY, STEEL, STEEL_DARK,
                       STEEL_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, circle, ellipse, fmt,
                       group, linear, path, place, radial, rect, shine, star, twinkle, url,
                       write)


class Box:
    """A picture of w x h pixels whose centre the game puts at layout (cx, cy)."""

    def __init__(self, cx, cy, w, h):
        self.cx, self.cy, self.w, self.h = cx, cy, w, h

    def x(self, lx):
        return lx - self.cx + self.w / 2.0

    def y(self, ly):
        return self.cy - ly + self.h / 2.0

    def at(self, lx, ly):
        return self.x(lx), self.y(ly)


def d(fmt_string, *values):
    return fmt_string % tuple(fmt(float(v)) for v in values)


# ---------------------------------------------------------------- colours
SODA = "#4a200c"
SODA_LIGHT = "#7a3c18"
FOAM = "#f0d3a4"
FOAM_LIGHT = "#fff3de"
FOAM_DARK = "#c48f52"
MINT = "#ffffff"
MINT_SIDE = "#dfeeee"
MINT_EDGE = "#a9cfcf"
THREAD = RED
THREAD_DARK = RED_DARK

# ---------------------------------------------------------------- the bottle
# The bottle stands at layout (514, 296); its pictures are 170 x 340, so its
# mouth is at layout y 452 under the cap at (513, 467), and its bottom rests
# at y 132. Soda fills it up to the foot of the neck (layout y 374), leaving
# the neck clear for the hanging gums.
BOTTLE = Box(514, 296, 170, 340)
MOUTH_TOP, NECK_FOOT, SHOULDER, WAIST, BASE = 14, 80, 140, 225, 334
SODA_TOP = 92


def bottle_d(inset=0.0):
    """Outline of a contoured cola bottle in the bottle box, `inset` inside."""
    i = inset
    cx = 85.0
    nw, bw, ww = 19 - i, 70 - i, 62 - i
    top, base = MOUTH_TOP + i, BASE - i
    left = d("M%s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
             "L%s,%s Q%s,%s %s,%s",
             cx - nw, top, cx - nw, NECK_FOOT,
             cx - nw, NECK_FOOT + 30, cx - bw, NECK_FOOT + 26, cx - bw, SHOULDER,
             cx - bw, SHOULDER + 40, cx - ww, WAIST - 30, cx - ww, WAIST,
             cx - ww, WAIST + 30, cx - bw, WAIST + 40, cx - bw, 300,
             cx - bw, base - 16, cx - bw, base, cx - bw + 18, base)
    right = d(" L%s,%s Q%s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
              "C%s,%s %s,%s %s,%s L%s,%s Z",
              cx + bw - 18, base, cx + bw, base, cx + bw, base - 16,
              cx + bw, 300, cx + bw, WAIST + 40, cx + ww, WAIST + 30, cx + ww, WAIST,
              cx + ww, WAIST - 30, cx + bw, SHOULDER + 40, cx + bw, SHOULDER,
              cx + bw, NECK_FOOT + 26, cx + nw, NECK_FOOT + 30, cx + nw, NECK_FOOT,
              cx + nw, top)
    return left + right


def clipped(uid, inset, body):
    """`body` shown only inside the bottle."""
    return ('<clipPath id="%s"><path d="%s"/></clipPath>' % (uid, bottle_d(inset)) +
            group(body, clip_path=url(uid)))


def bubbles(rng, x0, y0, x1, y1, n, rmin, rmax, fill="#ffffff", opacity=0.7, sw=0):
    out = ""
    for _ in range(n):
        out += circle(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmin, rmax),
                      fill=fill, stroke="none" if not sw else "#ffffff", sw=sw,
                      opacity=opacity)
    return out


def soda(uid):
    """Dark cola up to the foot of the neck, see-through enough that the gums
    on the bottom still show, with rising bubbles."""
    rng = random.Random(21)
    body = linear(uid + "_g", [(0, SODA_LIGHT), (0.45, SODA), (1, "#2a0e02")], 0, 0, 1, 0)
    body += rect(0, SODA_TOP, 170, 340, fill=url(uid + "_g"), stroke="none", sw=0,
                 opacity=0.66)
    body += rect(0, SODA_TOP, 170, 5, fill="#c98a52", stroke="none", sw=0, opacity=0.8)
    for _ in range(26):
        x, y = rng.uniform(25, 145), rng.uniform(SODA_TOP + 14, 320)
        r = rng.uniform(1.5, 4)
        body += circle(x, y, r, fill="none", stroke="#f0c89a", sw=1.3, opacity=0.75)
    return clipped(uid + "_c", 5, body)


def foam(uid):
    """Light-brown foam filling the whole bottle, packed with bubbles."""
    rng = random.Random(5)
    body = linear(uid + "_g", [(0, FOAM_LIGHT), (0.5, FOAM), (1, FOAM_DARK)], 0, 0, 1, 0)
    body += rect(0, 0, 170, 340, fill=url(uid + "_g"), stroke="none", sw=0)
    for _ in range(70):
        x, y, r = rng.uniform(15, 155), rng.uniform(10, 335), rng.uniform(3, 9)
        body += circle(x, y, r, fill=FOAM_LIGHT, stroke=FOAM_DARK, sw=1.5, opacity=0.9)
        body += circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#ffffff", stroke="none",
                       sw=0, opacity=0.9)
    return clipped(uid + "_c", 5, body)


def cold_drops(rng, n):
    """Beads of water on cold glass."""
    out = ""
    for _ in range(n):
        x, y = rng.uniform(28, 142), rng.uniform(SHOULDER + 10, 315)
        if 150 < y < 196:
            continue  # not on the label
        r = rng.uniform(2.2, 4.2)
        out += ellipse(x, y, r, r * 1.3, fill="#ffffff", stroke="#9fd6ee", sw=1.2, opacity=0.85)
        out += circle(x - r * 0.3, y - r * 0.4, r * 0.35, fill="#ffffff", stroke="none", sw=0)
    return out


def glass(uid):
    """The bottle itself: clear glass with a red label, a lip, glints and
    beads of cold water."""
    rng = random.Random(8)
    out = path(bottle_d(), fill="#e9f7fc", opacity=0.16, stroke="none", sw=0)
    # a faint shade along the right side so the round body reads
    shade = linear(uid + "_sh", [(0, "#ffffff", 0), (0.7, "#ffffff", 0), (1, "#2a6c8a", 0.25)],
                   0, 0, 1, 0)
    out += shade + path(bottle_d(), fill=url(uid + "_sh"), stroke="none", sw=0)
    label = rect(0, 150, 170, 44, fill=RED, stroke="none", sw=0)
    label += path("M0,178 C40,160 80,190 170,166", stroke="#ffffff", sw=7)
    label += rect(0, 150, 170, 5, fill=RED_DARK, stroke="none", sw=0, opacity=0.7)
    label += rect(0, 189, 170, 5, fill=RED_DARK, stroke="none", sw=0, opacity=0.7)
    out += clipped(uid + "_lab", 0, label)
    out += path(d("M%s,150 H%s M%s,194 H%s", 14, 156, 14, 156), stroke=INK, sw=2.5)
    out += cold_drops(rng, 22)
    out += path(bottle_d(), stroke=INK, sw=3.5)
    # the lip ring at the mouth
    out += rect(85 - 23, MOUTH_TOP - 2, 46, 10, r=4, fill="#d8f0f8", sw=3)
    out += shine(30, SHOULDER + 8, 8, 120, opacity=0.55)
    out += shine(32, 220, 6, 80, opacity=0.35)
    out += shine(72, 26, 5, 46, opacity=0.6)
    return out


def cap_body(uid, hole=False):
    """A red screw cap, 46 wide, around its own centre."""
    out = linear(uid + "_cap", [(0, "#ff7d6e"), (0.35, RED), (1, RED_DARK)], 0, 0, 1, 0)
    out += rect(-23, -12, 46, 26, r=5, fill=url(uid + "_cap"), sw=3)
    for x in range(-16, 20, 6):
        out += path(d("M%s,-8 V10", x), stroke=RED_DARK, sw=2, opacity=0.8)
    out += ellipse(0, -12, 23, 5, fill="#ff8f80", sw=3)
    out += shine(-19, -6, 4, 14, opacity=0.5)
    if hole:
        out += ellipse(0, -12, 3.5, 1.8, fill=INK, stroke="none", sw=0)
    return out


CAP = Box(513, 467, 64, 48)


def cap_picture(kind):
    x, y = CAP.at(513, 467)
    out = place(cap_body("cap%d" % kind, hole=kind == 1), x, y + 2)
    if kind == 1:
        # the thread comes up through the cap to the clip
        out += path(d("M%s,%s V%s", x, y - 10, y - 24), stroke=THREAD, sw=2.2)
    if kind == 3:
        # popping: foam squeezes out under the rim
        for dx, r in ((-22, 6), (-13, 7), (-3, 6), (8, 7), (19, 6)):
            out += circle(x + dx, y + 18, r, fill=FOAM_LIGHT, stroke=FOAM_DARK, sw=2)
        out += path(d("M%s,%s l-6,-6 M%s,%s l6,-6", x - 28, y - 10, x + 28, y - 10),
                    stroke=INK, sw=2.5)
    return out


def bottle_shadow():
    out = radial("bs", [(0, "#3a2210", 0.35), (1, "#3a2210", 0)])
    out += ellipse(110, 330, 100, 14, fill=url("bs"), stroke="none", sw=0)
    return out


def whole_bottle(uid):
    """Soda, glass and cap together: the bottle in the drawer and in the hand.
    Drawn in a 170 x 370 box: the bottle box 30 down, the cap above it."""
    out = place(soda(uid + "s"), 0, 30) + place(glass(uid + "g"), 0, 30)
    out += place(cap_body(uid + "c"), 84, 30 + 340 / 2.0 - 171 + 2)
    return out


# ---------------------------------------------------------------- small gums
def small_mint(cx, cy, w=24, h=11, angle=0.0):
    """A white mint seen from the side: a flat round sweet."""
    body = rect(-w / 2.0, -h / 2.0, w, h, r=h / 2.0, fill=MINT_SIDE, sw=2)
    body += ellipse(0, -h / 2.0 + 2.5, w / 2.0 - 2, 2.5, fill=MINT, stroke="none", sw=0)
    return place(body, cx, cy, rotate=angle)


HANGING = Box(513, 452, 40, 150)
HANG_TOP, HANG_GUMS = 497, (435, 424, 413, 402)


def gums_on_thread():
    x = HANGING.x(513)
    out = path(d("M%s,%s V%s", x, HANGING.y(HANG_TOP), HANGING.y(HANG_GUMS[-1] - 8)),
               stroke=THREAD, sw=2.2)
    for ly in HANG_GUMS:
        out += small_mint(x, HANGING.y(ly))
    out += circle(x, HANGING.y(HANG_GUMS[-1] - 8), 3, fill=THREAD, stroke=THREAD_DARK, sw=1.2)
    return out


def gums_lying():
    b = Box(504, 159, 80, 40)
    out = ""
    for lx, ly, a in ((478, 150, -8), (500, 148, 6), (523, 151, -4), (511, 160, 24)):
        out += small_mint(b.x(lx), b.y(ly), angle=a)
    return out


def thread_lying():
    b = Box(510, 183, 70, 40)
    return path(d("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s",
                  b.x(482), b.y(170), b.x(492), b.y(196), b.x(505), b.y(166),
                  b.x(512), b.y(184), b.x(520), b.y(200), b.x(532), b.y(174),
                  b.x(540), b.y(190)), stroke=THREAD, sw=2.5)


# ---------------------------------------------------------------- clips
def clip_shape(length, sw=5.0):
    """A paper clip lying flat along x, around its own centre: the three
    nested loops of the wire, blue with a dark edge and a glint."""
    wire = "M14,28 L14,86 A9,9 0 0 0 32,86 L32,14 A15,15 0 0 0 2,14 L2,94 A21,21 0 0 0 44,94 L44,26"
    s = length / 117.0
    inner = (path(wire, stroke=INK, sw=(sw + 4) / s) + path(wire, stroke=BLUE, sw=sw / s) +
             path(wire, stroke="#ffffff", sw=1.4 / s, opacity=0.7))
    return group(place(group(inner, transform="translate(-23 -57)"), 0, 0, scale=s, rotate=90))


def clip_on_cap():
    b = Box(530, 495, 72, 50)
    return place(clip_shape(58, sw=3), b.x(533), b.y(489))


# ---------------------------------------------------------------- the close-up
STACK_X = 524
GUM_Y = (491, 447, 406, 364)  # layout centres of the stacked gums
GUM_W, GUM_H = 124, 56
LID_Y, LID_W, LID_H = 538, 112, 36  # the lid's body on top of the stack
THREAD_TOP, THREAD_BOTTOM = 590, 330
CLIP_AT, CLIP_LEN = (562, 568), 112


def big_mint(uid, w, h):
    """A mint gum seen slightly from above: a round white sweet, a rim of
    pale green and a little shine, around its own centre."""
    ry = h * 0.28
    side_top, side_bottom = -h / 2.0 + ry, h / 2.0 - ry
    out = radial(uid + "_t", [(0, "#ffffff"), (0.8, "#f4fbfb"), (1, "#d9ecec")], 0.45, 0.4, 0.6)
    side = d("M%s,%s V%s A%s,%s 0 0 0 %s,%s V%s Z", -w / 2.0, side_top, side_bottom, w / 2.0,
             ry, w / 2.0, side_bottom, side_top)
    out += path(side, fill=MINT_SIDE, sw=3)
    out += path(d("M%s,%s A%s,%s 0 0 0 %s,%s", -w / 2.0 + 6, side_bottom - 2, w / 2.0 - 6,
                  ry - 3, w / 2.0 - 6, side_bottom - 2), stroke=MINT_EDGE, sw=3, opacity=0.8)
    out += ellipse(0, side_top, w / 2.0, ry, fill=url(uid + "_t"), sw=3)
    out += ellipse(-w * 0.16, side_top - ry * 0.25, w * 0.14, ry * 0.3, fill="#ffffff",
                   stroke="none", sw=0, opacity=0.9)
    return out


def big_lid(uid, w, h):
    """The bottle's red cap, close up, around its own centre."""
    out = linear(uid + "_l", [(0, "#ff8a7a"), (0.35, RED), (1, RED_DARK)], 0, 0, 1, 0)
    out += rect(-w / 2.0, -h / 2.0 + 6, w, h - 6, r=8, fill=url(uid + "_l"), sw=3)
    for i in range(1, 12):
        x = -w / 2.0 + i * w / 12.0
        out += path(d("M%s,%s V%s", x, -h / 2.0 + 12, h / 2.0 - 4), stroke=RED_DARK, sw=2.5,
                    opacity=0.75)
    out += ellipse(0, -h / 2.0 + 6, w / 2.0, 8, fill="#ff9a8c", sw=3)
    out += ellipse(0, -h / 2.0 + 6, 4, 2, fill=INK, stroke="none", sw=0)
    out += shine(-w / 2.0 + 6, -h / 2.0 + 14, 5, h - 22, opacity=0.5)
    return out


def needle(x0, y0, x1, y1):
    """A small sewing needle from (x0, y0) (its eye) to its point (x1, y1)."""
    out = path(d("M%s,%s L%s,%s", x0, y0, x1, y1), stroke=INK, sw=6)
    out += path(d("M%s,%s L%s,%s", x0, y0, x1, y1), stroke=STEEL, sw=3.5)
    out += ellipse(x0, y0 + 3, 1.3, 3, fill="#ffffff", stroke="none", sw=0)
    return out


def on_mat(body, w, h, mat_y, rx=54, ry=17):
    """A piece waiting on the close-up card, sitting on a small dark green
    felt mat so that, dimmed until its turn, it still stands out."""
    mat = linear("mat%d_%d" % (w, h), [(0, "#4f9a72"), (1, "#2f6e4f")])
    mat += ellipse(w / 2.0, mat_y, rx, ry, fill="url(#mat%d_%d)" % (w, h), sw=3)
    mat += ellipse(w / 2.0, mat_y, rx - 7, ry - 5, fill="none", stroke="#cfeedd", sw=1.5,
                   opacity=0.6, stroke_dasharray="6 5")
    return mat + body


def dashed(body_fn):
    """An outline to fill in: a pale shape with a dashed white edge."""
    return (body_fn(fill="#6fb6d8", stroke="none", sw=0, opacity=0.35) +
            body_fn(fill="none", stroke="#ffffff", sw=4, stroke_dasharray="10 7"))


def outline_gums():
    """Where the four gums go: one column, a dashed line between places."""
    b = Box(533, 458, 170, 260)
    x = b.x(STACK_X)
    top, bottom = b.y(GUM_Y[0] + GUM_H / 2.0), b.y(GUM_Y[-1] - GUM_H / 2.0)
    out = dashed(lambda **kw: rect(x - GUM_W / 2.0, top, GUM_W, bottom - top, r=22, **kw))
    for upper, lower in zip(GUM_Y, GUM_Y[1:]):
        y = b.y((upper + lower) / 2.0)
        out += path(d("M%s,%s H%s", x - GUM_W / 2.0 + 10, y, x + GUM_W / 2.0 - 10), stroke="#ffffff",
                    sw=3, opacity=0.8, stroke_dasharray="8 7")
    return out


def outline_lid():
    b = Box(537, 459, 170, 220)
    x, y = b.at(STACK_X, LID_Y)
    return dashed(lambda **kw: rect(x - LID_W / 2.0, y - LID_H / 2.0, LID_W, LID_H, r=8, **kw))


def outline_thread():
    b = Box(541, 462, 120, 300)
    x = b.x(STACK_X)
    line_d = d("M%s,%s V%s", x, b.y(THREAD_TOP), b.y(THREAD_BOTTOM))
    return (path(line_d, stroke="#6fb6d8", sw=12, opacity=0.35) +
            path(line_d, stroke="#ffffff", sw=4, stroke_dasharray="10 7"))


def outline_clip():
    b = Box(533, 460, 200, 260)
    x, y = b.at(*CLIP_AT)
    return dashed(lambda **kw: rect(x - CLIP_LEN / 2.0 - 4, y - 20, CLIP_LEN + 8, 40, r=20,
                                    **kw))


def hand_lid():
    b = Box(524, 508, 150, 110)
    x, y = b.at(STACK_X, LID_Y)
    return place(big_lid("hl", LID_W, LID_H + 6), x, y)


def tray_lid():
    return place(big_lid("tl", 104, 44), 60, 40)


def hand_thread():
    """A piece of red thread with a needle at its end."""
    out = path("M40,8 C18,34 56,58 34,86 C16,108 46,124 38,138", stroke=THREAD, sw=3.5)
    out += path("M40,8 C18,34 56,58 34,86", stroke="#ff9c90", sw=1.2, opacity=0.8)
    out += needle(38, 136, 36, 166)
    return out


def placed_thread():
    """The thread through the lid and every gum, knotted under the last."""
    b = Box(532, 458, 60, 280)
    x = b.x(STACK_X)
    out = path(d("M%s,%s V%s", x, b.y(THREAD_TOP), b.y(THREAD_BOTTOM)), stroke=INK, sw=6)
    out += path(d("M%s,%s V%s", x, b.y(THREAD_TOP), b.y(THREAD_BOTTOM)), stroke=THREAD, sw=3.5)
    out += circle(x, b.y(THREAD_BOTTOM), 6, fill=THREAD, stroke=INK, sw=2.5)
    out += circle(x, b.y(THREAD_TOP), 4, fill=THREAD, stroke=INK, sw=2)
    return out


def hand_clip():
    b = Box(564, 568, 140, 80)
    x, y = b.at(*CLIP_AT)
    return place(clip_shape(CLIP_LEN, sw=5), x, y)


def tray_clip():
    return place(paper_clip("tc"), 0, 0, scale=0.8)


# ---------------------------------------------------------------- fountains
def foam_blob(rng, cx, cy, r, n, uid):
    """A cauliflower of foam: overlapping round puffs with a shine on each."""
    out = ""
    puffs = [(cx, cy, r)]
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.3, 0.3)
        rr = r * rng.uniform(0.45, 0.7)
        puffs.append((cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.6, rr))
    for x, y, rr in puffs:
        out += circle(x, y, rr, fill=FOAM, sw=3)
    for x, y, rr in puffs:
        out += circle(x, y, rr - 2.5, fill=FOAM, stroke="none", sw=0)
        out += circle(x - rr * 0.3, y - rr * 0.3, rr * 0.45, fill=FOAM_LIGHT, stroke="none",
                      sw=0)
        out += circle(x - rr * 0.42, y - rr * 0.42, rr * 0.14, fill="#ffffff", stroke="none",
                      sw=0)
    return out


def droplet(x, y, r, angle):
    """A drop of foamy soda flying along `angle` (degrees, 0 = up)."""
    body = path(d("M0,%s C%s,%s %s,%s 0,%s C%s,%s %s,%s 0,%s Z", -r * 2.1, r * 0.9, -r * 0.6,
                  r, r, r, -r, r, -r * 0.6, -r * 0.9, -r * 2.1), fill=FOAM, sw=2.2)
    body += circle(-r * 0.3, -r * 0.1, r * 0.3, fill="#ffffff", stroke="none", sw=0)
    return place(body, x, y, rotate=angle)


def smooth(points):
    """A path through the points, its corners rounded off with quadratic
    curves through the midpoints."""
    out = d("M%s,%s", *points[0])
    for (x0, y0), (x1, y1) in zip(points[1:-1], points[2:]):
        out += d(" Q%s,%s %s,%s", x0, y0, (x0 + x1) / 2.0, (y0 + y1) / 2.0)
    return out + d(" L%s,%s", *points[-1])


def shared_foam_gradient(gid, x0, x1):
    """One gradient across the whole jet, so the jet and its bumps match."""
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="0" '
            'x2="%s" y2="0"><stop offset="0" stop-color="%s"/><stop offset="0.4" '
            'stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            % (gid, fmt(float(x0)), fmt(float(x1)), FOAM_LIGHT, FOAM, FOAM_DARK))


def jet(bx, by, height, sway, phase, uid, rng):
    """The rising column of foam: narrow at the mouth, wobbling and widening
    upwards, lumpy with bubbles along its sides, streaked with white."""
    n = 12
    left, right, spine = [], [], []
    for i in range(n + 1):
        t = i / float(n)
        y = by - height * t
        cx = bx + sway * t * t + 4 * math.sin(phase * 1.3 + t * 6)
        half = 18 + height * 0.1 * t + 3 * math.sin(phase + t * 9)
        left.append((cx - half, y))
        right.append((cx + half, y))
        spine.append((cx, y, half))
    outline = smooth(left + right[::-1]) + " Z"
    gid = uid + "_jet"
    out = shared_foam_gradient(gid, bx - 60, bx + 60)
    lumps = []
    for _ in range(int(height / 16) + 2):
        cx, y, half = spine[rng.randint(1, n - 1)]
        side = rng.choice((-1, 1))
        lumps.append((cx + side * half * 0.9, y + rng.uniform(-8, 8), rng.uniform(5, 9)))
    # outlines first, then the fills over them, so the lumps and the jet
    # read as one body of foam
    out += path(outline, fill=url(gid), sw=3)
    for x, y, r in lumps:
        out += circle(x, y, r, fill=url(gid), sw=3)
    out += path(outline, fill=url(gid), stroke="none", sw=0)
    for x, y, r in lumps:
        out += circle(x, y, r - 2.5, fill=url(gid), stroke="none", sw=0)
    for k in (-0.5, 0.05, 0.45):
        streak = [(cx + k * half, y) for cx, y, half in spine[1:-1]]
        out += path(smooth(streak), stroke="#ffffff", sw=3, opacity=0.55)
    for _ in range(int(height / 10)):
        cx, y, half = spine[rng.randint(1, n - 1)]
        out += circle(cx + rng.uniform(-half * 0.7, half * 0.7), y + rng.uniform(-6, 6),
                      rng.uniform(2, 4.5), fill=FOAM_LIGHT, stroke=FOAM_DARK, sw=1.2)
    top_x, top_y, _ = spine[-1]
    return out, top_x, top_y


def spray(x, y, reach, drop, phase):
    """Arcs of foam thrown out of the top of the jet on both sides."""
    out = ""
    for side in (-1, 1):
        for k, lift in ((0.55, 34), (1.0, 22)):
            far = reach * k
            end_y = y + drop * k + 6 * math.sin(phase + k * 4)
            arc = d("M%s,%s Q%s,%s %s,%s", x, y, x + side * far * 0.5, y - lift, x + side * far,
                    end_y)
            out += path(arc, stroke=INK, sw=13) + path(arc, stroke=FOAM, sw=8)
            out += path(arc, stroke=FOAM_LIGHT, sw=2.5, opacity=0.9)
    return out


# The first fountain: (height of the jet, sideways sway at its top) per
# frame. It bursts up, stands tall and lively, then sinks a little.
RISE = {1: (26, 0), 2: (80, 2), 3: (140, -4), 4: (192, 5), 5: (222, -6), 6: (232, 7),
        7: (236, -6), 8: (234, 6), 9: (237, -7), 10: (233, 5), 11: (235, -5), 12: (226, 6),
        13: (210, -4), 14: (186, 3), 15: (160, -2)}
FIRST = Box(514, 615, 380, 330)
MOUTH = (514, 455)


def first_fountain(f):
    rng = random.Random(100 + f)
    height, sway = RISE[f]
    phase = f * 1.7
    bx, by = FIRST.at(*MOUTH)
    out = ""
    body, top_x, top_y = jet(bx, by, height, sway, phase, "f%d" % f, rng)
    head = 14 + height * 0.1
    if f >= 3:
        out += spray(top_x, top_y, 60 + height * 0.35, 40 + height * 0.2, phase)
    out += body
    out += foam_blob(rng, top_x, top_y - head * 0.2, head, 7, "f%d" % f)
    # drops thrown out of the head fly out and fall back: each has its own
    # start, so from frame to frame they travel
    if f >= 3:
        drops = random.Random(7)
        for i in range(18):
            side = -1 if i % 2 else 1
            speed = drops.uniform(80, 160)
            angle = math.radians(drops.uniform(15, 70)) * side
            t = ((f - 3) * 0.2 + i * 0.13) % 1.2
            x = top_x + math.sin(angle) * speed * t
            y = top_y - math.cos(angle) * speed * t + 170 * t * t
            r = drops.uniform(5, 8)
            if y > by - 10 or y < r * 2.5 or not r * 2 < x < FIRST.w - r * 2:
                continue
            vy = -math.cos(angle) * speed + 340 * t
            heading = math.degrees(math.atan2(math.sin(angle) * speed, -vy))
            out += droplet(x, y, r, heading)
    return out


SECOND = Box(512, 589, 400, 420)


def second_fountain(f):
    """Foam boiling over the mouth and running down the neck, and a rain of
    drops falling back around the bottle. Drawn in front of everything."""
    k = f - 16  # 0 (a small dome) .. 8
    rng = random.Random(200 + f)
    bx, by = SECOND.at(*MOUTH)
    out = ""
    # foam pouring over the neck: a sheet down its front and runs down its
    # sides, spreading over the shoulder
    if k > 0:
        for x_at, half, start, grow in ((-20, 8, 10, 8), (20, 8, 6, 9), (0, 13, 4, 4)):
            x0 = bx + x_at
            side = -1 if x_at < 0 else (1 if x_at > 0 else 0)
            length = min(start + grow * k, 72)
            spread = side * max(0.0, length - 50) * 0.6
            dd = d("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z",
                   x0 - half, by - 4, x0 - half, by + length * 0.6, x0 + spread - half + 1,
                   by + length, x0 + spread, by + length, x0 + spread + half - 1, by + length,
                   x0 + half, by + length * 0.6, x0 + half, by - 4)
            out += path(dd, fill=FOAM, sw=2.5)
            out += path(d("M%s,%s C%s,%s %s,%s", x0 - half * 0.4, by, x0 - half * 0.4,
                          by + length * 0.5, x0 + spread - half * 0.3, by + length - 4),
                        stroke=FOAM_LIGHT, sw=2.5)
    dome = 18 + min(k, 4) * 3
    out += foam_blob(rng, bx, by - dome * 0.4, dome, 6, "s%d" % f)
    # drops raining down on both sides
    if k > 0:
        rain = random.Random(17)
        for i in range(22):
            side = -1 if i % 2 else 1
            x_off = rain.uniform(40, 175) * side
            phase = rain.uniform(0, 1)
            t = (phase + k * 0.12) % 1.0
            y = 20 + t * 300
            r = rain.uniform(5, 8)
            if y > by + 40:
                continue
            out += droplet(bx + x_off + side * t * 30, y, r, 180 - side * 15)
    return out


# ---------------------------------------------------------------- main
def main():
    # the drawers: a bottle and a packet of mint gum
    write(OUT, "phase2_OnPanel1", 76, 166, place(whole_bottle("t"), 0, 0, scale=0.44))
    write(OUT, "phase2_OnPanel3", 130, 108, mint_gum("pk"))
    write(OUT, "Phase2_onHandBottal", 170, 370, whole_bottle("h"))

    # the bottle on the table, layer by layer
    write(OUT, "phase2_bottalShadow", 220, 340, bottle_shadow())
    write(OUT, "phase2_bottalCoke", 170, 340, soda("coke"))
    write(OUT, "phase2_bottalSake", 170, 340, foam("sake"))
    write(OUT, "phase2_bottle", 170, 340, glass("glass"))
    for kind in (1, 2, 3):
        write(OUT, "phase2_bottalCap%d" % kind, CAP.w, CAP.h, cap_picture(kind))
    write(OUT, "Phase2_playAreaClip", 72, 50, clip_on_cap())
    write(OUT, "phase2_playarea_mintos_with_thread", HANGING.w, HANGING.h, gums_on_thread())
    write(OUT, "phase2_playarea_mintos", 80, 40, gums_lying())
    write(OUT, "phase2_playarea_thread", 70, 40, thread_lying())

    # the close-up
    write(OUT, "Phase2_panelshadow1", 170, 260, outline_gums())
    write(OUT, "Phase2_panelshadow2", 170, 220, outline_lid())
    write(OUT, "Phase2_panelshadow3", 120, 300, outline_thread())
    write(OUT, "Phase2_panelshadow4", 200, 260, outline_clip())
    # the pieces waiting on the card (its background is shared with the
    # teapot's close-up and drawn with it)
    write(OUT, "Phase2_panel_Image1", 134, 100,
          on_mat(place(big_mint("tg", 104, 60), 67, 40), 134, 100, 74, rx=64, ry=22))
    write(OUT, "Phase2_panel_Image2", 134, 100,
          on_mat(place(tray_lid(), 7, 12), 134, 100, 74, rx=64, ry=22))
    write(OUT, "Phase2_panel_Image3", 134, 130,
          on_mat(place(thread_spool("ts"), 7, 0), 134, 130, 106, rx=64, ry=22))
    write(OUT, "Phase2_panel_Image4", 134, 124,
          on_mat(place(tray_clip(), 19, 0), 134, 124, 100, rx=56, ry=20))
    write(OUT, "Phase2_panelInPlayArea1", GUM_W + 6, GUM_H + 6,
          place(big_mint("hg", GUM_W, GUM_H), (GUM_W + 6) / 2.0, (GUM_H + 6) / 2.0))
    write(OUT, "Phase2_panelInPlayArea2", 150, 110, hand_lid())
    write(OUT, "Phase2_panelInPlayArea3", 76, 172, hand_thread())
    write(OUT, "Phase2_panelInPlayArea4", 140, 80, hand_clip())
    write(OUT, "Phase2_panelInPlayArea5", 60, 280, placed_thread())

    # the fountains: 1-15 the jet, 16-24 the foam boiling over
    for f in range(1, 16):
        write(OUT, "Phase2_cokeAnimation%d" % f, FIRST.w, FIRST.h, first_fountain(f))
    for f in range(16, 25):
        write(OUT, "Phase2_cokeAnimation%d" % f, SECOND.w, SECOND.h, second_fountain(f))


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
