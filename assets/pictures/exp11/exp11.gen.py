"""Pictures of the nut and ring experiment: a glass beaker of water, a red
ring that stands on its edge on the beaker's mouth, steel nuts, and the card
that closes the first trial.

Layout of the table (canvas units, y up) that fixes the sizes:
- the four beaker pictures (shadow, back, water, front) are centred at
  (520, 265) on a 240 x 330 canvas: the mouth's rim is at y 400, the glass
  stands on the table at y 120 and its inside bottom is at y 132;
- the ring is centred at (520, 483) with an outer radius of 84, so it stands
  on the rim and its top is at y 567;
- a nut is 34 tall: the first sits on the ring's top at (518, 586), the
  second on the first at (520, 619); fallen, they lie on the bottom on their
  side, centred near y 165-178.
"""

import math
import sys

from shell_svg import (GREEN, GREEN_DARK, INK, RED, RED_DARK, STEEL, STEEL_DARK, STEEL_LIGHT,
                       WATER, circle, ellipse, fmt, group, linear, line, path, place, polygon,
                       radial, rect, shine, star, twinkle, url, write)

BEAKER_W, BEAKER_H = 240, 330
CX = 120               # the beaker's axis
RIM_Y = 30             # table y 400
BASE_Y = 310           # table y 120
INNER_Y = 298          # table y 132
WATER_Y = 88           # table y 342
RIM_RX, RIM_RY = 72, 11
WALL = 5

RING_SIZE = 180
RING_OUT, RING_IN = 84, 69

NUT_W, NUT_H = 72, 40

GLASS_TINT = "#d9f2fb"
WATER_DEEP = "#3fa7e0"


def p(*vals):
    return tuple(fmt(float(v)) for v in vals)


# ---------------------------------------------------------------- beaker

def body_outline(inset=0.0):
    """The glass's silhouette below the rim: straight sides, a small pouring
    lip on the left, rounded corners at the bottom."""
    x0, x1 = CX - RIM_RX + inset, CX + RIM_RX - inset
    top, bottom, r = RIM_Y, BASE_Y - inset, 18
    return ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s" % p(
        x0, top, x0, bottom - r, x0, bottom, x0 + r, bottom, x1 - r, bottom, x1, bottom, x1,
        bottom - r, x1, top))


def beaker_shadow():
    out = radial("sh", [(0, "#3a2410", 0.42), (0.7, "#3a2410", 0.18), (1, "#3a2410", 0)])
    out += ellipse(CX + 6, BASE_Y + 4, 104, 15, fill=url("sh"), stroke="none", sw=0)
    return out


def beaker_back(uid):
    """Behind the water: the glass seen through, the far half of the rim and
    the inside of the bottom."""
    out = linear(uid + "_g", [(0, "#bfe6f5", 0.45), (0.5, GLASS_TINT, 0.2), (1, "#a8dcef", 0.5)],
                 0, 0, 1, 0)
    out += path(body_outline() + " Z", fill=url(uid + "_g"), stroke="none", sw=0)
    out += ellipse(CX, RIM_Y, RIM_RX - 2, RIM_RY - 2, fill="#eefafe", stroke="none", sw=0,
                   opacity=0.7)
    out += path("M%s,%s A%s,%s 0 0 1 %s,%s" % p(CX - RIM_RX, RIM_Y, RIM_RX, RIM_RY, CX + RIM_RX,
                                               RIM_Y), stroke=INK, sw=2.5, opacity=0.8)
    out += ellipse(CX, INNER_Y - 4, RIM_RX - 12, 7, fill="#b5e2f3", stroke=INK, sw=1.5,
                   opacity=0.6)
    return out


def water(uid):
    """The water: see-through blue from its surface to the bottom, so a nut
    that sinks stays in sight."""
    x0, x1 = CX - RIM_RX + WALL, CX + RIM_RX - WALL
    bottom, r = INNER_Y, 14
    d = ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % p(
        x0, WATER_Y, x0, bottom - r, x0, bottom, x0 + r, bottom, x1 - r, bottom, x1, bottom, x1,
        bottom - r, x1, WATER_Y))
    out = linear(uid + "_w", [(0, WATER, 0.4), (1, WATER_DEEP, 0.45)], 0, 0, 0, 1)
    out += path(d, fill=url(uid + "_w"), stroke="none", sw=0)
    out += ellipse(CX, WATER_Y, x1 - CX, 9, fill="#c4ecfc", stroke="#2f86c0", sw=2, opacity=0.9)
    out += path("M%s,%s Q%s,%s %s,%s" % p(CX - 40, WATER_Y + 1, CX - 10, WATER_Y + 6, CX + 30,
                                          WATER_Y + 2), stroke="#ffffff", sw=3, opacity=0.8)
    for bx, by, br in ((CX + 38, 200, 5), (CX + 46, 170, 3.5), (CX - 44, 240, 4),
                       (CX + 30, 262, 3)):
        out += circle(bx, by, br, fill="#ffffff", stroke="#2f86c0", sw=1.2, opacity=0.7)
    return out


def beaker_front(uid):
    """In front of the water: the glass's outline, the near half of the rim,
    the scale marks and the shine. Clear in the middle."""
    out = path(body_outline(), stroke=INK, sw=3.5)
    out += path(body_outline(WALL), stroke="#7cc3df", sw=2, opacity=0.8)
    # the near half of the rim, thick like the lip of a glass
    out += path("M%s,%s A%s,%s 0 0 0 %s,%s" % p(CX - RIM_RX, RIM_Y, RIM_RX, RIM_RY, CX + RIM_RX,
                                               RIM_Y), stroke=INK, sw=3.5)
    out += path("M%s,%s A%s,%s 0 0 0 %s,%s" % p(CX - RIM_RX + 4, RIM_Y + 3, RIM_RX - 4, RIM_RY - 2,
                                               CX + RIM_RX - 4, RIM_Y + 3), stroke="#ffffff",
                sw=2.5, opacity=0.8)
    # the pouring lip
    out += path("M%s,%s Q%s,%s %s,%s" % p(CX - RIM_RX, RIM_Y, CX - RIM_RX - 10, RIM_Y - 2,
                                          CX - RIM_RX - 14, RIM_Y - 10), stroke=INK, sw=3.5)
    # scale marks on the right
    for i, y in enumerate(range(70, 290, 36)):
        w = 22 if i % 2 == 0 else 13
        out += line(CX + RIM_RX - 8 - w, y, CX + RIM_RX - 8, y, stroke=INK, sw=2.2, opacity=0.55)
    # shine on the glass
    out += shine(CX - RIM_RX + 12, RIM_Y + 24, 9, 210, opacity=0.6)
    out += shine(CX - RIM_RX + 26, RIM_Y + 40, 4, 120, opacity=0.45)
    out += twinkle(CX - RIM_RX + 18, RIM_Y + 18, 9, opacity=0.9)
    return out


def whole_beaker(uid, shadow=True):
    out = beaker_shadow() if shadow else ""
    return out + beaker_back(uid) + water(uid) + beaker_front(uid)


# ---------------------------------------------------------------- ring

def ring_picture(uid, cx, cy, r_out, r_in):
    """A bright red ring standing on its edge, facing us."""
    out = linear(uid + "_r", [(0, "#ff9a85"), (0.45, RED), (1, RED_DARK)], 0, 0, 1, 1)
    d = ("M%s,%s A%s,%s 0 1 1 %s,%s Z M%s,%s A%s,%s 0 1 0 %s,%s Z" % p(
        cx, cy - r_out, r_out, r_out, cx - 0.01, cy - r_out, cx, cy - r_in, r_in, r_in,
        cx + 0.01, cy - r_in))
    out += path(d, fill=url(uid + "_r"), stroke=INK, sw=3, fill_rule="evenodd")
    mid = (r_out + r_in) / 2.0
    out += path("M%s,%s A%s,%s 0 0 1 %s,%s" % p(
        cx - mid * math.cos(math.radians(20)), cy - mid * math.sin(math.radians(20)), mid, mid,
        cx - mid * math.sin(math.radians(15)), cy - mid * math.cos(math.radians(15))),
        stroke="#ffffff", sw=4, opacity=0.7)
    out += path("M%s,%s A%s,%s 0 0 1 %s,%s" % p(
        cx + mid * math.cos(math.radians(10)), cy + mid * math.sin(math.radians(10)), mid, mid,
        cx + mid * math.sin(math.radians(20)), cy + mid * math.cos(math.radians(20))),
        stroke=RED_DARK, sw=4, opacity=0.6)
    return out


# ---------------------------------------------------------------- nut

def nut_picture(uid, cx, cy, rx, ry, depth):
    """A steel hex nut seen a little from above: its six-sided top with the
    threaded hole, and its side faces below."""
    top = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
           for a in range(0, 360, 60)]
    out = linear(uid + "_s", [(0, STEEL_DARK), (0.35, STEEL_LIGHT), (0.6, STEEL),
                              (1, STEEL_DARK)], 0, 0, 1, 0)
    out += linear(uid + "_t", [(0, STEEL_LIGHT), (0.6, STEEL), (1, "#a9b4bf")], 0, 0, 1, 1)
    # the side: the three near faces of the prism
    near = [top[0], top[1], top[2], top[3]]
    side = near + [(x, y + depth) for x, y in reversed(near)]
    out += polygon(side, fill=url(uid + "_s"), sw=2.5)
    for x, y in near[1:3]:
        out += line(x, y, x, y + depth, stroke=INK, sw=1.8, opacity=0.8)
    out += polygon(top, fill=url(uid + "_t"), sw=2.5)
    out += ellipse(cx, cy, rx * 0.4, ry * 0.4, fill="#4d5560", stroke=INK, sw=2)
    out += path("M%s,%s A%s,%s 0 0 0 %s,%s" % p(cx - rx * 0.36, cy + ry * 0.05, rx * 0.36,
                                               ry * 0.3, cx + rx * 0.36, cy + ry * 0.05),
                stroke="#9aa4ae", sw=1.5)
    out += shine(cx - rx * 0.75, cy + ry * 0.9, rx * 0.3, max(3, depth * 0.4), opacity=0.6)
    return out


def small_nut(uid):
    # 72 x 40 canvas: a 34 tall nut with a little room round its outline
    return nut_picture(uid, NUT_W / 2.0, 14, 32, 10, 14)


# ---------------------------------------------------------------- the card between trials

def tick(x, y, s):
    return path("M%s,%s L%s,%s L%s,%s" % p(x - 30 * s, y, x - 8 * s, y + 24 * s, x + 34 * s,
                                          y - 26 * s), stroke=GREEN_DARK, sw=18 * s) + \
        path("M%s,%s L%s,%s L%s,%s" % p(x - 30 * s, y, x - 8 * s, y + 24 * s, x + 34 * s,
                                       y - 26 * s), stroke=GREEN, sw=10 * s)


def trial_card(w, h, s):
    """A pale veil over the table with a card at scale s: one nut fell into
    the beaker (ticked), and now two nuts on the ring."""
    veil = rect(0, 0, w, h, fill="#fff6df", stroke="none", sw=0, opacity=0.72)
    cw, ch = 640, 330
    return veil + place(card(cw, ch), (w - cw * s) / 2.0, (h - ch * s) / 2.0, scale=s)


def card(cw, ch):
    x0 = y0 = 0
    out = ""
    out += rect(x0, y0, cw, ch, r=40, fill="#fffdf5", stroke=INK, sw=5)
    # left: the beaker with its nut at the bottom, and a tick
    left = whole_beaker("cl", shadow=False)
    left += place(small_nut("cln"), CX - 14, INNER_Y - 2, rotate=-90)
    out += place(left, x0 + 40, y0 + 22, scale=0.85)
    out += tick(x0 + 250, y0 + 90, 1.0)
    # the arrow to the next trial
    ax, ay = x0 + cw / 2.0 + 20, y0 + ch / 2.0 + 10
    out += polygon([(ax - 50, ay - 16), (ax + 10, ay - 16), (ax + 10, ay - 40), (ax + 60, ay),
                    (ax + 10, ay + 40), (ax + 10, ay + 16), (ax - 50, ay + 16)],
                   fill="#ffb347", sw=4)
    # right: the next trial set up, two stacked nuts on the ring on the beaker
    right = place(whole_beaker("crb", shadow=False), 90 - CX, 130 + RING_OUT - RIM_Y)
    right += ring_picture("cr", 90, 130, RING_OUT, RING_IN)
    right += place(small_nut("cr1"), 90 - NUT_W / 2.0, 130 - RING_OUT - 33)
    right += place(small_nut("cr2"), 90 - NUT_W / 2.0, 130 - RING_OUT - 66)
    out += place(right, x0 + cw - 200, y0 + 40, scale=0.56)
    out += star(x0 + cw - 50, y0 + 60, 26)
    return out


# ---------------------------------------------------------------- main

def main():
    # Drawer tools, small enough for their drawers.
    # Both stand a little right of their canvas's middle, clear of the
    # drawer's left edge, and low enough for the drawer's top.
    write(OUT, "p11_btn_bottle", 96, 112,
          place(whole_beaker("bb", shadow=False), 56 - CX * 0.36, 110 - BASE_Y * 0.36,
                scale=0.36))
    write(OUT, "p11_btn_ring", 104, 90, ring_picture("br", 62, 46, 40, 31))
    write(OUT, "p11_btn_nut_bolt", 96, 78, nut_picture("bn", 48, 30, 42, 22, 20))

    # In the hand: the same things at their size on the table.
    write(OUT, "p11_hand_bottler", BEAKER_W, BEAKER_H, whole_beaker("hb", shadow=False))
    write(OUT, "p11_hand_ring", RING_SIZE, RING_SIZE,
          ring_picture("hr", RING_SIZE / 2, RING_SIZE / 2, RING_OUT, RING_IN))
    write(OUT, "p11_hand_nut_bolt", NUT_W, NUT_H, small_nut("hn"))

    # On the table.
    write(OUT, "p11_move_shadoe", BEAKER_W, BEAKER_H, beaker_shadow())
    write(OUT, "p11_move_back", BEAKER_W, BEAKER_H, beaker_back("mb"))
    write(OUT, "p11_move_water", BEAKER_W, BEAKER_H, water("mw"))
    write(OUT, "p11_move_top", BEAKER_W, BEAKER_H, beaker_front("mt"))
    write(OUT, "p11_move_ring", RING_SIZE, RING_SIZE,
          ring_picture("mr", RING_SIZE / 2, RING_SIZE / 2, RING_OUT, RING_IN))
    write(OUT, "p11_move_bolt", NUT_W, NUT_H, small_nut("mn"))

    # Between the trials: full screen, and the wide screens' 568 x 320.
    write(OUT, "p11_Transrant_Image_1", 1024, 768, trial_card(1024, 768, 1.0))
    write(OUT, "p11_i5_tran2", 568, 320,
          trial_card(568, 320, 0.6))


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
