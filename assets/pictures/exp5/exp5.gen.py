"""Pictures of the light-beam experiment: a clear plastic bottle with a small
hole near its foot and a blue screw cap, a glass jug of lightly coloured
(turquoise) water that tips over and pours, a green laser pointer, the dark
of the room, and the sixteen pictures of the green beam bending in the water.

Everything on the table is drawn in the table's own units (1 unit = 1 pixel
at 1024 x 768). The pictures that stand where the bottle stands share one
frame: 440 x 540 (beam pictures 440 x 640) centred on (512, 364), so a
point of the table is found in each of them the same way.

The bottle: foot at y 120, body x 417..607 up to y 495, shoulder up to the
neck at y 565, neck x 487..537 up to its lip at y 600, where the cap
(centred on 612.55) screws on. The hole is on the right, low down, away
from the laser, which slides up and down the left side at x 335.
When the laser is on, water runs out of the hole in an arc onto the table;
the beam goes into the water, bends down to the hole and follows the
stream, glowing, to where it lands.
"""

import math
import sys

from shell_svg import (BLUE, BLUE_DARK, GREEN, GREEN_DARK, INK, RED, STEEL, STEEL_DARK,
                       STEEL_LIGHT, blur_filter, circle, ellipse, fmt, group, linear, path,
                       place, radial, rect, shine, url, write)

# ---------------------------------------------------------------- geometry (table units, y up)
BOTTLE_CENTRE = (512.0, 364.0)
FRAME_W, FRAME_H = 440, 540
BEAM_W, BEAM_H = 440, 640
FOOT, BODY_TOP, NECK_BOTTOM, LIP = 120.0, 495.0, 565.0, 600.0
BODY_L, BODY_R, NECK_L, NECK_R = 417.0, 607.0, 487.0, 537.0
HOLE = (599.0, 178.0)
FULL = 575.0  # water level of the full bottle, in the neck

# Water in the bottle, filling up frame by frame.
WATER_LEVELS = (150, 235, 325, 415, 500, FULL)

# The laser's track (its centre) and where its beam leaves it.
TRACK_Y = (197.23, 235.17, 278.13, 317.04, 354.98, 399.89, 437.83, 475.76, 516.7, 556.59,
           570.61, 586.58, 602.55, 623.54, 640.49, 661.4)
BEAM_START_X = 398.0
STREAM_LAND = (706.0, 101.0)

TINT = "#9be6da"      # lightly coloured water
TINT_DARK = "#56c2b4"
LASER_GREEN = "#39ff4a"
LASER_CORE = "#eaffe6"


def frame_xy(x, y, w=FRAME_W, h=FRAME_H):
    """A table point in a picture of size w x h centred on the bottle."""
    return x - (BOTTLE_CENTRE[0] - w / 2.0), (BOTTLE_CENTRE[1] + h / 2.0) - y


def pts(points, w=FRAME_W, h=FRAME_H):
    return [frame_xy(x, y, w, h) for x, y in points]


def d_of(cmds):
    """A path from ("M", (x, y)), ("L", p), ("Q", c, p), ("C", c1, c2, p) and ("Z",)."""
    out = []
    for c in cmds:
        out.append(c[0] + " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in c[1:]))
    return " ".join(out)


def bottle_cmds(tf):
    """Outline of the bottle; tf maps a table point into the picture."""
    return [("M", tf(NECK_L, LIP)), ("L", tf(NECK_L, NECK_BOTTOM)),
            ("C", tf(NECK_L, 540), tf(BODY_L, 530), tf(BODY_L, BODY_TOP)),
            ("L", tf(BODY_L, FOOT + 16)), ("Q", tf(BODY_L, FOOT), tf(BODY_L + 16, FOOT)),
            ("L", tf(BODY_R - 16, FOOT)), ("Q", tf(BODY_R, FOOT), tf(BODY_R, FOOT + 16)),
            ("L", tf(BODY_R, BODY_TOP)), ("C", tf(BODY_R, 530), tf(NECK_R, 540),
                                          tf(NECK_R, NECK_BOTTOM)),
            ("L", tf(NECK_R, LIP)), ("Z",)]


def bottle(uid, tf, lit=False):
    """The clear bottle. It is mostly see-through so the water behind it
    (drawn under it) shows; ridges, glints and the little hole say
    'plastic bottle'."""
    d = d_of(bottle_cmds(tf))
    out = linear(uid + "_glass", [(0, "#ffffff", 0.6), (0.35, "#e6f7fd", 0.3),
                                  (0.8, "#c9ecfa", 0.38), (1, "#8fcfee", 0.6)], 0, 0, 1, 0)
    out += path(d, fill=url(uid + "_glass"), stroke="none", sw=0)
    if lit:
        # green light caught in the plastic
        out += radial(uid + "_glow", [(0, LASER_GREEN, 0.35), (0.7, LASER_GREEN, 0.12),
                                      (1, LASER_GREEN, 0)])
        out += path(d, fill=url(uid + "_glow"), stroke="none", sw=0)
    # ridges round the body
    for y in (455, 250):
        (x0, y0), (x1, y1) = tf(BODY_L, y), tf(BODY_R, y)
        sag = abs(tf(0, 0)[1] - tf(0, 10)[1])
        out += path("M%s,%s Q%s,%s %s,%s" % tuple(fmt(float(v)) for v in (
            x0, y0, (x0 + x1) / 2, y0 + sag, x1, y1)), stroke=INK, sw=2.2, opacity=0.35)
    out += path(d, stroke="#b7fbb0" if lit else INK, sw=3.5)
    if lit:
        out += path(d, stroke=INK, sw=1.5, opacity=0.6)
    # the lip ring the cap screws onto
    (lx0, ly0), (lx1, ly1) = tf(NECK_L - 5, LIP + 2), tf(NECK_R + 5, LIP - 8)
    out += rect(lx0, ly0, lx1 - lx0, ly1 - ly0, r=3, fill="#e8f7fd", sw=2.5)
    # glints down the left of the body and the neck
    (gx, gy0), (_, gy1) = tf(BODY_L + 16, 470), tf(BODY_L + 16, FOOT + 40)
    s = abs(tf(1, 0)[0] - tf(0, 0)[0])
    out += shine(gx, gy0, 10 * s, gy1 - gy0, opacity=0.7)
    (nx, ny0), (_, ny1) = tf(NECK_L + 7, LIP - 6), tf(NECK_L + 7, NECK_BOTTOM - 5)
    out += shine(nx, ny0, 6 * s, ny1 - ny0, opacity=0.6)
    # the little hole low on the right
    hx, hy = tf(*HOLE)
    out += circle(hx, hy, 4.5 * s, fill="#1f4a66", sw=max(1.5, 2 * s))
    return out


def big_tf(x, y):
    return frame_xy(x, y)


def water_in_bottle(uid, level, tf):
    """The bottle's water up to `level`, clipped to the inside of the bottle."""
    d = d_of(bottle_cmds(tf))
    (_, top), (_, bottom) = tf(0, level), tf(0, FOOT - 5)
    out = linear(uid + "_w", [(0, "#c9f3ec"), (0.5, TINT), (1, TINT_DARK)], 0, 0, 1, 0)
    out += "<clipPath id='%s_clip'><path d='%s'/></clipPath>" % (uid, d)
    body = rect(0, top, FRAME_W, bottom - top, fill=url(uid + "_w"), stroke="none", sw=0,
                opacity=0.92)
    surface = path("M0,%s H%d" % (fmt(top), FRAME_W), stroke="#ffffff", sw=3, opacity=0.85)
    bubbles = ""
    for i, (x, y, r) in enumerate(((470, 180, 5), (540, 260, 4), (500, 330, 6), (575, 410, 4),
                                   (455, 470, 5), (520, 540, 3))):
        if y < level - 12:
            bx, by = tf(x, y)
            bubbles += circle(bx, by, r, fill="#ffffff", stroke="none", sw=0, opacity=0.5)
    out += group(body + surface + bubbles, clip_path="url(#%s_clip)" % uid)
    return out


def cap(uid, w, h):
    """A blue screw cap with ridges, seen from the side."""
    out = linear(uid + "_c", [(0, "#7cc0ff"), (0.5, BLUE), (1, BLUE_DARK)], 0, 0, 1, 0)
    out += rect(3, 6, w - 6, h - 9, r=6, fill=url(uid + "_c"), sw=3)
    out += rect(1.5, 2, w - 3, 9, r=4, fill="#a7d6ff", sw=3)
    for i in range(7):
        x = 10 + i * (w - 20) / 6.0
        out += path("M%s,%d V%d" % (fmt(x), 14, h - 7), stroke=BLUE_DARK, sw=2.5, opacity=0.8)
    out += shine(8, 14, 5, h - 24, opacity=0.55)
    return out


# ---------------------------------------------------------------- the jug (its own units)
# Drawn around the middle of its body, y down, spout top left.
JUG_BODY = [("M", (-50, -66)), ("C", (-46, -20), (-56, 40), (-52, 62)),
            ("Q", (-50, 72), (-38, 72)), ("L", (38, 72)), ("Q", (50, 72), (52, 62)),
            ("C", (56, 40), (46, -20), (50, -66)), ("Z",)]
JUG_SPOUT_TIP = (-70, -80)


def rot(p, deg, about=(0.0, 0.0)):
    """Turns a point by `deg` degrees, counter-clockwise as seen (y down)."""
    a = math.radians(-deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a),
            about[1] + x * math.sin(a) + y * math.cos(a))


def jug(uid, at, tilt=0.0, water_y=None, mirror=False):
    """A glass jug with an orange handle. `at`: where its body's middle is
    drawn; `tilt`: degrees, counter-clockwise (it pours to the left);
    `water_y`: the water surface in picture units, level whatever the tilt
    (None: the upright jug two thirds full)."""
    def tf(p):
        q = rot(p, tilt)
        if mirror:
            q = (-q[0], q[1])
        return (at[0] + q[0], at[1] + q[1])

    def d(cmds):
        return d_of([(c[0],) + tuple(tf(p) for p in c[1:]) for c in cmds])

    body = d(JUG_BODY)
    if water_y is None:
        water_y = tf((0, -22))[1]
    out = path(d([("M", (46, -44)), ("C", (92, -44), (96, 36), (48, 40))]), stroke=INK, sw=17)
    out += path(d([("M", (46, -44)), ("C", (92, -44), (96, 36), (48, 40))]), stroke="#f7942f",
                sw=10)
    out += path(body, fill="#eefafe", opacity=0.85, stroke="none", sw=0)
    out += "<clipPath id='%s_clip'><path d='%s'/></clipPath>" % (uid, body)
    water = linear(uid + "_w", [(0, "#c9f3ec"), (0.5, TINT), (1, TINT_DARK)], 0, 0, 1, 0)
    out += water
    out += group(rect(-400, water_y, 1200, 800, fill=url(uid + "_w"), stroke="none", sw=0,
                      opacity=0.95) +
                 path("M-400,%s H800" % fmt(water_y), stroke="#ffffff", sw=3, opacity=0.85),
                 clip_path="url(#%s_clip)" % uid)
    out += path(body, sw=3.5)
    # rim and spout
    out += path(d([("M", (-50, -66)), ("Q", (-62, -70), JUG_SPOUT_TIP),
                   ("Q", (-58, -62), (-47, -54))]), fill="#eefafe", sw=3)
    out += path(d([("M", (-50, -66)), ("Q", (0, -74), (50, -66))]), sw=3)
    out += path(d([("M", (-50, -66)), ("Q", (0, -58), (50, -66))]), sw=2.5)
    # glint
    out += path(d([("M", (-34, -44)), ("C", (-38, -10), (-38, 30), (-32, 56))]),
                stroke="#ffffff", sw=7, opacity=0.65)
    return out


def soft_shadow(uid, body, blur=5):
    """A soft dark copy of a drawing, for the drop shadow behind a tool."""
    return blur_filter(uid + "_blur", blur) + group(body, filter=url(uid + "_blur"),
                                                    opacity=0.45)


def silhouette(d):
    return path(d, fill="#3b2414", stroke="#3b2414", sw=4)


# ---------------------------------------------------------------- the laser pointer
def laser_pointer(uid, w, h, on=False):
    """A fat green-and-black laser pen pointing right; with `on`, its tip
    glows and a short bright beam leaves it."""
    s = h / 50.0
    out = ""
    tip_x = w - 22 * s
    cy = h / 2.0
    if on:
        out += radial(uid + "_halo", [(0, LASER_GREEN, 0.9), (0.5, LASER_GREEN, 0.35),
                                      (1, LASER_GREEN, 0)])
        out += circle(tip_x + 4 * s, cy, 20 * s, fill=url(uid + "_halo"), stroke="none", sw=0)
        out += rect(tip_x, cy - 3 * s, w - tip_x, 6 * s, r=3 * s, fill=LASER_GREEN, stroke="none",
                    sw=0, opacity=0.9)
        out += rect(tip_x, cy - 1.2 * s, w - tip_x, 2.4 * s, r=1.2 * s, fill=LASER_CORE,
                    stroke="none", sw=0)
    out += linear(uid + "_pen", [(0, "#6b7480"), (0.35, "#2d333b"), (1, "#14181d")])
    out += linear(uid + "_band", [(0, "#a8f59a"), (0.4, GREEN), (1, GREEN_DARK)])
    # body, a green band, the metal head and the lens
    out += rect(4 * s, cy - 12 * s, tip_x - 20 * s - 4 * s, 24 * s, r=12 * s,
                fill=url(uid + "_pen"), sw=3)
    out += rect(20 * s, cy - 12 * s, 18 * s, 24 * s, fill=url(uid + "_band"), sw=2.5)
    out += linear(uid + "_head", [(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)])
    out += path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(fmt(float(v)) for v in (
        tip_x - 22 * s, cy - 13 * s, tip_x, cy - 8 * s, tip_x, cy + 8 * s, tip_x - 22 * s,
        cy + 13 * s)), fill=url(uid + "_head"), sw=3)
    out += rect(tip_x - 2 * s, cy - 6 * s, 5 * s, 12 * s, r=2 * s,
                fill=LASER_GREEN if on else "#2f6d3a", sw=2)
    # the switch: pressed in and lit when on
    bx = (tip_x - 20 * s) * 0.58
    out += rect(bx, cy - (16 if not on else 14) * s, 20 * s, 7 * s, r=3 * s,
                fill=LASER_GREEN if on else RED, sw=2.5)
    out += shine(10 * s, cy - 8 * s, tip_x - 40 * s, 4 * s, opacity=0.35)
    return out


# ---------------------------------------------------------------- the beam
def stream_points(n=24):
    """Centre line of the water running out of the hole: thrown sideways,
    falling faster and faster (a parabola)."""
    x0, y0 = HOLE
    out = []
    for i in range(n + 1):
        t = i / float(n)
        out.append((x0 + (STREAM_LAND[0] - x0) * t, y0 - (y0 - STREAM_LAND[1]) * t * t))
    return out


def poly_d(points):
    return "M" + " L".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)


def beam_entry(y):
    """Where a level beam from the left meets the bottle (and whether there
    is water there)."""
    if y <= BODY_TOP:
        return BODY_L, True
    if y <= NECK_BOTTOM:
        # along the shoulder curve, near enough
        t = (y - BODY_TOP) / (NECK_BOTTOM - BODY_TOP)
        return BODY_L + (NECK_L - BODY_L) * (1 - (1 - t) ** 2), True
    return NECK_L, y <= FULL


def bent_beam(y):
    """Table points of the beam for a laser at height y: level through the
    air, into the water, bending down to the hole and out along the stream."""
    ex, wet = beam_entry(y)
    if not wet:
        return [(BEAM_START_X, y), (BOTTLE_CENTRE[0] + BEAM_W / 2.0, y)], False
    # a curve from the entry point to the hole: it leaves the wall level
    # and turns down the further it goes
    points = [(BEAM_START_X, y), (ex, y)]
    hx, hy = HOLE
    c = (ex + (hx - ex) * 0.75, y - (y - hy) * 0.1)
    for i in range(1, 21):
        t = i / 20.0
        x = (1 - t) ** 2 * ex + 2 * (1 - t) * t * c[0] + t * t * hx
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * c[1] + t * t * hy
        points.append((x, yy))
    points += stream_points()[1:]
    return points, True


def beam_picture(n, y):
    uid = "beam%d" % n
    points, wet = bent_beam(y)
    d = poly_d(pts(points, BEAM_W, BEAM_H))
    out = blur_filter(uid + "_blur", 7)
    out += blur_filter(uid + "_soft", 2.5)
    if wet:
        out += path(d, stroke=LASER_GREEN, sw=22, opacity=0.55, filter=url(uid + "_blur"))
        out += path(d, stroke=LASER_GREEN, sw=9, opacity=0.9, filter=url(uid + "_soft"))
        out += path(d, stroke=LASER_CORE, sw=3)
        # the light caught where it enters and where the water lands
        for (x, yy), r in (((beam_entry(y)[0], y), 16), (STREAM_LAND, 22), (HOLE, 12)):
            px, py = frame_xy(x, yy, BEAM_W, BEAM_H)
            out += radial(uid + "_spot%d" % r, [(0, LASER_CORE, 1), (0.35, LASER_GREEN, 0.8),
                                                (1, LASER_GREEN, 0)])
            out += circle(px, py, r, fill=url(uid + "_spot%d" % r), stroke="none", sw=0)
    else:
        # no water up here: the light goes straight on and fades
        out += linear(uid + "_fade", [(0, LASER_GREEN, 1), (1, LASER_GREEN, 0)], 0, 0, 1, 0)
        out += linear(uid + "_fadec", [(0, LASER_CORE, 1), (1, LASER_CORE, 0)], 0, 0, 1, 0)
        (x0, py), (x1, _) = pts(points, BEAM_W, BEAM_H)
        out += rect(x0, py - 7, x1 - x0, 14, r=7, fill=url(uid + "_fade"), stroke="none", sw=0,
                    opacity=0.5, filter=url(uid + "_soft"))
        out += rect(x0, py - 1.5, x1 - x0, 3, fill=url(uid + "_fadec"), stroke="none", sw=0)
    write(OUT, "Phase5_Lazer_Light_Part_%d" % n, BEAM_W, BEAM_H, out)


def water_stream_out(uid, lit):
    """The water running out of the hole, in the bottle's frame."""
    d = poly_d(pts(stream_points()))
    out = path(d, stroke=INK, sw=13, opacity=0.5)
    out += path(d, stroke="#b6f5a8" if lit else TINT, sw=9)
    out += path(d, stroke="#ffffff", sw=2.5, opacity=0.7)
    lx, ly = frame_xy(*STREAM_LAND)
    out += ellipse(lx + 6, ly + 1, 30, 6, fill="#b6f5a8" if lit else TINT, sw=2.5, opacity=0.9)
    return out


# ---------------------------------------------------------------- pictures
def bottle_pictures():
    write(OUT, "Phase5_Bottle_BIG", FRAME_W, FRAME_H, bottle("bb", big_tf))
    lit = water_stream_out("bl", True) + bottle("bl", big_tf, lit=True)
    write(OUT, "Phase5_Bottle_With_Green_Light_Effect_BIG", FRAME_W, FRAME_H, lit)
    # its shadow on the table, to the right of the foot (drawn over the bottle)
    sx, sy = frame_xy(560, FOOT - 9)
    shade = radial("bs", [(0, "#3b2414", 0.45), (0.7, "#3b2414", 0.2), (1, "#3b2414", 0)])
    shade += ellipse(sx, sy, 130, 12, fill=url("bs"), stroke="none", sw=0)
    write(OUT, "Phase5_Bottle_Sedow_BIG", FRAME_W, FRAME_H, shade)
    write(OUT, "Phase5_Bottle_Cap_BIG", 64, 38, cap("cap", 64, 38))

    # the bottle in the hand and in the drawer, with the same drawing
    for name, scale, w, h in (("Phase5_Bottle_Big_Size", 0.52, 110, 262),
                              ("Phase5_Bottle", 0.34, 72, 170)):
        bw, bh = (BODY_R - BODY_L + 4) * scale, (LIP + 4 - FOOT + 4) * scale
        px, py = (w - bw) / 2.0, (h - bh) / 2.0 + 20 * scale

        def tf(x, y, scale=scale, px=px, py=py):
            return px + (x - BODY_L + 2) * scale, py + (LIP + 4 - y) * scale

        cw, ch = 64 * scale, 38 * scale
        cx, cy = tf(512, 612.55)
        body = bottle(name, tf) + place(cap(name + "_cap", 64, 38), cx - cw / 2, cy - ch / 2,
                                        scale=scale)
        write(OUT, name, w, h, body)
        if name == "Phase5_Bottle":
            write(OUT, "Phase5_Bottle_Sedow", w, h,
                  soft_shadow("bsd", silhouette(d_of(bottle_cmds(tf)))))


def water_pictures():
    for i, level in enumerate(WATER_LEVELS, 1):
        write(OUT, "Phase5_water_Animation_%d" % i, FRAME_W, FRAME_H,
              water_in_bottle("wa%d" % i, level, big_tf))


# The pouring jug: frames turn it about the middle of its body; the spout
# comes over the bottle's neck by the fourth frame and stays while it pours.
POUR_W, POUR_H = 300, 260
POUR_CENTRE = (644.84, 678.45)
SPOUT_POURING = (525.97, 634.51)  # where the stream hangs from
POUR_TILTS = (0, 20, 40, 60, 60, 40)
# water surface below the spout tip, per frame (picture units, y down)
POUR_WATER = (None, 40, 20, -2, 2, 30)


def pour_xy(x, y):
    return x - (POUR_CENTRE[0] - POUR_W / 2.0), (POUR_CENTRE[1] + POUR_H / 2.0) - y


def jug_pictures():
    sx, sy = pour_xy(*SPOUT_POURING)
    tip = rot(JUG_SPOUT_TIP, 60)
    at = (sx - tip[0], sy - tip[1])
    for i, (tilt, below) in enumerate(zip(POUR_TILTS, POUR_WATER), 1):
        tip_y = at[1] + rot(JUG_SPOUT_TIP, tilt)[1]
        water_y = None if below is None else tip_y + below
        write(OUT, "Phase5_Water_Jug_Animation_%d" % i, POUR_W, POUR_H,
              jug("pj%d" % i, at, tilt, water_y))

    # in the drawer (spout left) and in the hand (drawn spout right: the
    # game shows it mirrored, spout towards the bottle)
    # The jug with its spout and handle spans x -70..96, y -80..72. In the
    # drawer it keeps to the right of its picture: the drawer's front lip
    # hides the left.
    write(OUT, "Phase5_Water_Jug", 100, 120, place(jug("ji", (0, 0)), 52, 64, scale=0.52))
    write(OUT, "Phase5_Water_Jug_Sedow", 100, 120,
          soft_shadow("jsd", place(silhouette(d_of(JUG_BODY)), 52, 64, scale=0.52)))
    write(OUT, "Phase5_Water_Jug1", 150, 170, place(jug("jh", (0, 0), mirror=True), 86, 88.5,
                                                    scale=0.85))

    # the stream from the spout down into the bottle: hung by its top right
    w, h = 60, 510
    top = (0.9 * w - 3, 0)
    d = "M%s,%s C%s,%s %s,%s %s,%s L%s,%s" % tuple(fmt(float(v)) for v in (
        top[0], top[1], top[0], 22, w / 2.0 + 10, 26, w / 2.0 + 10, 60, w / 2.0 + 10, h - 10))
    out = path(d, stroke=INK, sw=15, opacity=0.35)
    out += path(d, stroke=TINT, sw=11, opacity=0.95)
    out += path(d, stroke="#ffffff", sw=3, opacity=0.75)
    for y in (120, 260, 400):
        out += ellipse(w / 2.0 + 10, y, 7, 10, fill="#ffffff", stroke="none", sw=0, opacity=0.3)
    write(OUT, "Phase5_Water-Flow-Animation_1", w, h, out)


def laser_pictures():
    # In the drawer the pen keeps to the right, clear of the drawer's lip.
    write(OUT, "Phase5_Lazer", 130, 44, place(laser_pointer("li", 112, 38), 18, 3))
    write(OUT, "Phase5_Lazer_Off", 150, 50, laser_pointer("lo", 150, 50))
    write(OUT, "Phase5_Lazer_On", 150, 50, laser_pointer("ln", 150, 50, on=True))


def dark_picture():
    # Scaled ten times by the game: a deep blue night over the whole window,
    # the wide screens' 568 units across included.
    write(OUT, "Phase5_Transtranprant_Image", 130, 90,
          rect(0, 0, 130, 90, fill="#081028", stroke="none", sw=0, opacity=0.84))


def main():
    bottle_pictures()
    water_pictures()
    jug_pictures()
    laser_pictures()
    dark_picture()
    for n in range(1, 17):
        # Picture n lights as the laser reaches track point n and stays while
        # it slides on towards point n - 1 (on the way up it is dark between
        # points): its beam leaves halfway between the two. 16, never shown
        # by the game, is just above the top.
        y = (TRACK_Y[n] + TRACK_Y[n - 1]) / 2 if n < len(TRACK_Y) else TRACK_Y[-1] + 10
        beam_picture(n, y)


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
