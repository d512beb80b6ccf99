"""Pictures of the balloon that does not pop: a red balloon that grows over
five pump strokes, a hand pump that strokes, a glass bowl of golden oil, a
long needle, and the balloon with the needle right through it near its neck.

Layout of the table (canvas units, y up) that fixes the sizes:
- the balloon pictures are centred at (535, 366); the neck's rolled lip is at
  y 505 and the full body reaches down to y 231;
- the fitted pump is centred at (518, 563) with its nozzle on the balloon's
  axis (x 535) going into the neck; its hose leaves the barrel's side and
  runs up out of the picture (hose centred at (518, 843));
- the oil bowl is centred at (300, 250), its oil surface at y 287;
- the needle is 270 long: standing at (307, 410) its point is in the oil,
  resting at (555, 600) its point touches the balloon near the neck, and at
  y 350 it has gone right through (point at 215).
The pop pictures (centred at (545, 366)) lie over the balloon while the
needle goes in: the rubber puckers round it and the point shows through.
"""

import sys

from shell_objects import hand_pump, needle as needle_icon, oil as oil_bottle, red_balloon
from shell_svg import (INK, RED, RED_DARK, STEEL, STEEL_DARK, STEEL_LIGHT, YELLOW, ellipse, fmt,
                       group, linear, line, path, place, polygon, radial, rect, shine, twinkle, url,
                       write)

BALLOON_W, BALLOON_H = 300, 330  # canvas of every balloon picture
AXIS_X = 150                     # the neck's axis (table x 535)
LIP_Y = 26                       # rolled lip (table y 505)
NECK_BOTTOM = 60                 # where the body starts (table y 471)
NEEDLE_X = 170                   # the needle's line through the balloon (table x 555)

OIL = "#f2b632"
OIL_DARK = "#c98516"
OIL_LIGHT = "#ffe07a"


def p(*vals):
    return tuple(fmt(float(v)) for v in vals)


# ---------------------------------------------------------------- balloon

def body_path(rx, ry, top):
    """A balloon body hanging from the neck: round, a little narrower at the
    top where it meets the neck, with a small teat at the bottom."""
    cx = AXIS_X
    bottom = top + 2 * ry
    mid = top + ry * 1.05
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
            "C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % p(
                cx - 12, top,
                cx - rx * 0.7, top + ry * 0.05, cx - rx, mid - ry * 0.55, cx - rx, mid,
                cx - rx, mid + ry * 0.6, cx - rx * 0.5, bottom, cx, bottom,
                cx + rx * 0.5, bottom, cx + rx, mid + ry * 0.6, cx + rx, mid,
                cx + rx, mid - ry * 0.55, cx + rx * 0.7, top + ry * 0.05, cx + 12, top))


def neck(uid, stretched, knot):
    """The rubber neck with its rolled lip. Over the pump's nozzle it is
    stretched wider; once the pump is off it is tied in a knot."""
    cx = AXIS_X
    out = ""
    if knot:
        # tied off: a little knot with the rolled lip flared above it
        out += path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % p(cx - 6, NECK_BOTTOM + 2, cx - 4,
                                                      NECK_BOTTOM - 14, cx + 4, NECK_BOTTOM - 14,
                                                      cx + 6, NECK_BOTTOM + 2), fill=RED_DARK,
                    sw=2.5)
        out += ellipse(cx, NECK_BOTTOM - 16, 10, 7, fill=RED_DARK)
        out += path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % p(cx - 4, NECK_BOTTOM - 22, cx - 14,
                                                            LIP_Y + 6, cx - 10, LIP_Y + 2,
                                                            cx + 16, LIP_Y + 4, cx + 4,
                                                            NECK_BOTTOM - 22), fill=RED, sw=2.5)
        return out
    half = 13 if stretched else 9
    out += path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % p(cx - half, LIP_Y + 4, cx - 8, NECK_BOTTOM + 4,
                                                  cx + 8, NECK_BOTTOM + 4, cx + half, LIP_Y + 4),
                fill=url(uid + "_neck"))
    out += rect(cx - half - 4, LIP_Y - 4, 2 * half + 8, 12, r=6, fill=RED_DARK)
    out += shine(cx - half + 1, LIP_Y + 12, 4, 20, opacity=0.5)
    return out


def body(uid, rx, ry, wrinkles):
    top = NECK_BOTTOM - 2
    out = radial(uid + "_b", [(0, "#ffd7d0"), (0.22, "#ff6b5c"), (0.7, RED), (1, RED_DARK)],
                 0.36, 0.3, 0.8)
    out += path(body_path(rx, ry, top), fill=url(uid + "_b"))
    bottom = top + 2 * ry
    # the teat at the bottom, where the rubber is thick
    out += ellipse(AXIS_X, bottom - 1, max(4, rx * 0.08), 4, fill=RED_DARK, sw=2)
    if wrinkles:
        for i in range(wrinkles):
            y = top + ry * (0.5 + 0.45 * i)
            out += path("M%s,%s q%s,%s %s,%s" % p(AXIS_X - rx * 0.5, y, rx * 0.25, -6, rx * 0.55,
                                                  2), stroke=RED_DARK, sw=2.5, opacity=0.7)
    # the shine that makes it round: a big soft window and a small spark
    hx, hy = AXIS_X - rx * 0.45, top + ry * 0.55
    out += ellipse(hx, hy, rx * 0.18, ry * 0.3, fill="#ffffff", stroke="none", sw=0, opacity=0.55,
                   transform="rotate(25 %s %s)" % p(hx, hy))
    out += ellipse(hx + rx * 0.12, hy + ry * 0.5, rx * 0.06, ry * 0.07, fill="#ffffff",
                   stroke="none", sw=0, opacity=0.7)
    return out


# Body radii of the eight frames: 1 lying limp on the table, 2 with the pump
# on, 3-7 during the five strokes, 8 full.
FRAMES = {1: (40, 46), 2: (42, 48), 3: (58, 64), 4: (74, 80), 5: (88, 94), 6: (100, 104),
          7: (108, 112), 8: (115, 117)}


def limp_balloon(uid):
    """Frame 1: the empty balloon lying on its side on the table, right where
    the child put it (the middle of the picture)."""
    rx, ry = FRAMES[1]
    mid_y = NECK_BOTTOM + ry
    out = ellipse(AXIS_X, BALLOON_H / 2 + 38, 70, 9, fill="#000000", stroke="none", sw=0,
                  opacity=0.12)
    upright = balloon_picture(uid, 1, shadow=False)
    return out + group(upright, transform="translate(%s %s) scale(1.1 0.7) rotate(-78) "
                       "translate(%s %s)" % p(AXIS_X, BALLOON_H / 2 + 8, -AXIS_X, -mid_y))


def balloon_picture(uid, n, shadow=True):
    rx, ry = FRAMES[n]
    out = linear(uid + "_neck", [(0, RED_DARK), (0.4, "#ff7a6b"), (1, RED_DARK)], 0, 0, 1, 0)
    # a soft shadow on the table under a limp balloon
    if shadow:
        out += ellipse(AXIS_X, NECK_BOTTOM + 2 * ry + 6, rx * 0.9, 8, fill="#000000",
                       stroke="none", sw=0, opacity=0.12)
    out += neck(uid, stretched=n > 1 and n < 8, knot=n == 8)
    out += body(uid, rx, ry, wrinkles=2 if n <= 2 else 0)
    return out


def needle_shape(uid, x, top, length, sheen=True):
    """An upright needle: the eye at the top with a loop of red thread, the
    point at the bottom. Its lower part shines golden with oil."""
    w = 14
    out = linear(uid + "_n", [(0, STEEL_DARK), (0.45, STEEL_LIGHT), (1, STEEL_DARK)], 0, 0, 1, 0)
    bottom = top + length
    shaft = ("M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % p(
        x - w / 2, top + 8, x - w / 2, top - 2, x + w / 2, top - 2, x + w / 2, top + 8,
        x + w / 2 - 1, bottom - 40, x, bottom, x - w / 2 + 1, bottom - 40,
        x - w / 2, top + 8, x - w / 2, top + 8, x - w / 2, top + 8))
    out += path("M%s,%s C%s,%s %s,%s %s,%s" % p(x, top + 9, x + 26, top - 4, x + 30, top + 30,
                                              x + 10, top + 44), stroke=RED, sw=3.5)
    out += path(shaft, fill=url(uid + "_n"), sw=2.5)
    out += ellipse(x, top + 9, 2.2, 6, fill=INK, sw=0)
    out += line(x - 1.5, top + 22, x - 1.5, bottom - 50, stroke="#ffffff", sw=1.5, opacity=0.9)
    if sheen:
        # a golden coat of oil on its lower part, with a drop at the point
        coat = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % p(x - w / 2 - 1, bottom - 115, x + w / 2 + 1,
                                                  bottom - 115, x + w / 2, bottom - 40, x,
                                                  bottom + 1)
        out += path(coat + " M%s,%s L%s,%s" % p(x, bottom + 1, x - w / 2, bottom - 40),
                    fill=OIL, stroke="none", sw=0, opacity=0.45)
        out += line(x + 2.5, bottom - 110, x + 1, bottom - 25, stroke=OIL_LIGHT, sw=2.5,
                    opacity=0.9)
        out += ellipse(x + 1, bottom - 2, 3.5, 4.5, fill=OIL, sw=1.5)
    return out


NEEDLE_W, NEEDLE_LEN = 64, 270


def pierced_balloon():
    """The full balloon with the needle right through it near the neck: in at
    the top, out at the bottom, the rubber whole. Inside, the needle shows
    faintly through the skin."""
    uid = "pierced"
    rx, ry = FRAMES[8]
    top, length = 14, 302  # eye well above the body, point out below it
    out = ""
    # needle behind the balloon, seen where it sticks out
    out += needle_shape(uid + "_back", NEEDLE_X, top, length)
    out += linear(uid + "_neck", [(0, RED_DARK), (0.4, "#ff7a6b"), (1, RED_DARK)], 0, 0, 1, 0)
    out += neck(uid, stretched=False, knot=True)
    out += body(uid, rx, ry, wrinkles=0)
    # faint shaft through the skin
    body_top = NECK_BOTTOM + 4
    body_bottom = NECK_BOTTOM - 2 + 2 * ry
    out += line(NEEDLE_X, body_top + 6, NEEDLE_X, body_bottom - 6, stroke="#7a1a14", sw=5,
                opacity=0.35)
    # the rubber hugging the needle where it goes in and out
    for y in (body_top, body_bottom - 2):
        out += ellipse(NEEDLE_X, y, 10, 4, fill=RED_DARK, sw=2)
        for dx in (-1, 1):
            out += line(NEEDLE_X + dx * 7, y + 3, NEEDLE_X + dx * 15, y + 9, stroke=RED_DARK,
                        sw=2.5)
    # the point sticking out below, and a spark of surprise
    out += twinkle(NEEDLE_X + 60, body_bottom - 30, 12, fill=YELLOW)
    out += twinkle(AXIS_X - 95, NECK_BOTTOM + 30, 10, fill=YELLOW)
    return out


def pop_picture(stage):
    """Over the balloon while the needle goes in (centred 10 right of the
    balloon): the rubber puckers round the needle at the top; at stage 2 the
    point pushes out a little dome at the bottom, about to come through."""
    cx = NEEDLE_X - 10  # this picture sits 10 further right than the balloon
    ry = FRAMES[8][1]
    body_top = NECK_BOTTOM + 4
    body_bottom = NECK_BOTTOM - 2 + 2 * ry
    out = ""
    # pucker lines round the entry
    for dx, dy in ((-14, 8), (14, 8), (-8, 16), (8, 16)):
        out += line(cx + dx * 0.4, body_top + 2, cx + dx, body_top + dy, stroke=RED_DARK, sw=2.5)
    out += ellipse(cx, body_top, 8, 4, fill=RED_DARK, sw=2)
    # the shaft seen through the skin
    end = body_bottom - (4 if stage == 2 else 24)
    out += line(cx, body_top + 6, cx, end, stroke="#7a1a14", sw=5, opacity=0.4)
    if stage == 2:
        out += ellipse(cx, body_bottom + 2, 9, 7, fill="#ff6b5c", sw=2.5)
        out += shine(cx - 4, body_bottom - 1, 4, 4, opacity=0.8)
        for dx in (-18, 18):
            out += line(cx + dx * 0.5, body_bottom + 10, cx + dx, body_bottom + 16,
                        stroke=INK, sw=2.5)
    return out


# ---------------------------------------------------------------- pump

PUMP_W, PUMP_H = 140, 240
PUMP_AXIS = PUMP_W / 2 + 17  # the nozzle is on the balloon's axis


def pump_picture(uid, pressed):
    """A hand pump standing on the balloon: T-handle, orange barrel, nozzle
    at the bottom. Pressed, the handle is down on the barrel and puffs of air
    show the stroke."""
    ax = PUMP_AXIS
    out = linear(uid + "_barrel", [(0, "#c2621a"), (0.25, "#ffc07a"), (0.55, "#f7942f"),
                                   (1, "#c2621a")], 0, 0, 1, 0)
    handle_y = 52 if pressed else 8
    out += rect(ax - 4, handle_y + 14, 8, 80 - handle_y, fill=STEEL)
    out += rect(ax - 46, handle_y, 92, 20, r=10, fill=RED)
    out += shine(ax - 38, handle_y + 4, 60, 5, opacity=0.5)
    # barrel with a cap, and the hose fitting on its side
    out += rect(ax + 26, 82, 16, 22, r=4, fill=STEEL)
    out += rect(ax - 28, 76, 56, 104, r=10, fill=url(uid + "_barrel"))
    out += rect(ax - 32, 72, 64, 14, r=6, fill=RED_DARK)
    out += shine(ax - 19, 92, 7, 72, opacity=0.5)
    # nozzle, going into the balloon's neck
    out += polygon([(ax - 16, 178), (ax + 16, 178), (ax + 7, 214), (ax - 7, 214)], fill=STEEL)
    out += rect(ax - 6, 212, 12, 26, r=3, fill=STEEL_DARK)
    if pressed:
        for dx in (-1, 1):
            for k in range(2):
                x = ax + dx * (40 + 10 * k)
                out += path("M%s,%s q%s,%s %s,%s" % p(x, handle_y - 2 - 6 * k, dx * 8, -10, 0,
                                                      -22), stroke=INK, sw=3, opacity=0.6)
    return out


HOSE_W, HOSE_H = 140, 500


def pump_hose():
    """The pump's hose: from the fitting on the barrel's side it runs up and
    out of the top of the table. Only its lower end is ever in sight."""
    x0 = 120
    d = "M%s,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s" % p(x0, 500, x0, 440, 128, 400, 110, 340,
                                                      80, 200, 95, 0)
    out = path(d, stroke=INK, sw=16)
    out += path(d, stroke="#5d6472", sw=10)
    out += path(d, stroke="#9aa3b0", sw=3, opacity=0.8)
    out += rect(x0 - 9, 440, 18, 60, r=5, fill=STEEL)
    out += shine(x0 - 5, 446, 4, 46, opacity=0.6)
    return out


# ---------------------------------------------------------------- oil bowl

BOWL_W, BOWL_H = 200, 170
RIM_Y, RIM_RX, RIM_RY = 30, 90, 17
OIL_Y = 48


def bowl_wall():
    cx = BOWL_W / 2
    foot = BOWL_H - 22
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % p(
        cx - RIM_RX, RIM_Y, cx - RIM_RX + 4, foot - 40, cx - RIM_RX * 0.45, foot, cx, foot,
        cx + RIM_RX * 0.45, foot, cx + RIM_RX - 4, foot - 40, cx + RIM_RX, RIM_Y))


def oil_bowl_back():
    """The far half of the glass bowl and the golden surface of the oil; a
    soft shadow on the table under its foot."""
    cx = BOWL_W / 2
    out = linear("ob_oil", [(0, OIL_LIGHT), (1, OIL)])
    out += ellipse(cx, BOWL_H - 16, 72, 10, fill="#000000", stroke="none", sw=0, opacity=0.15)
    out += ellipse(cx, BOWL_H - 24, 34, 7, fill="#bfe6f7", sw=2.5)
    out += path(bowl_wall() + " Z", fill="#dff4fb", opacity=0.9)
    out += ellipse(cx, RIM_Y, RIM_RX, RIM_RY, fill="#e9f8ff", sw=2.5)
    out += ellipse(cx, OIL_Y, RIM_RX - 8, RIM_RY - 4, fill=url("ob_oil"), sw=2)
    out += ellipse(cx - 26, OIL_Y - 3, 22, 4, fill="#ffffff", stroke="none", sw=0, opacity=0.6)
    return out


def oil_bowl_front():
    """The near half: the oil seen through the glass, and the near lip. The
    needle's point stands behind it, in the oil."""
    cx = BOWL_W / 2
    out = linear("of_oil", [(0, OIL), (1, OIL_DARK)])
    # oil below its surface, inside the near wall
    inner = ("M%s,%s A%s,%s 0 0 0 %s,%s " % p(cx - RIM_RX + 8, OIL_Y, RIM_RX - 8, RIM_RY - 4,
                                             cx + RIM_RX - 8, OIL_Y))
    foot = BOWL_H - 22
    inner += "C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % p(
        cx + RIM_RX - 12, foot - 40, cx + RIM_RX * 0.42, foot - 6, cx, foot - 6,
        cx - RIM_RX * 0.42, foot - 6, cx - RIM_RX + 12, foot - 40, cx - RIM_RX + 8, OIL_Y)
    out += path(inner, fill=url("of_oil"), stroke="none", sw=0, opacity=0.88)
    out += path(bowl_wall(), fill="none")
    near_lip = "M%s,%s A%s,%s 0 0 0 %s,%s" % p(cx - RIM_RX, RIM_Y, RIM_RX, RIM_RY, cx + RIM_RX,
                                              RIM_Y)
    out += path(near_lip, stroke="#ffffff", sw=6, opacity=0.7)
    out += path(near_lip, stroke=INK, sw=3)
    # a drop on the front so it reads as oil
    out += path("M%s,%s C%s,%s %s,%s %s,%s A%s,%s 0 0 1 %s,%s C%s,%s %s,%s %s,%s Z" % p(
        cx, 82, cx + 9, 94, cx + 12, 100, cx + 12, 106, 12, 12, cx - 12, 106, cx - 12, 100,
        cx - 9, 94, cx, 82), fill=OIL_LIGHT, sw=2.5)
    out += shine(cx - 6, 98, 4, 8, opacity=0.8)
    return out


def oil_bowl_shine():
    """Glints on the glass, over everything in the bowl."""
    cx = BOWL_W / 2
    out = path("M%s,%s C%s,%s %s,%s %s,%s" % p(cx - RIM_RX + 14, RIM_Y + 20, cx - RIM_RX + 16,
                                              RIM_Y + 50, cx - RIM_RX * 0.6, BOWL_H - 42,
                                              cx - RIM_RX * 0.35, BOWL_H - 34),
               stroke="#ffffff", sw=6, opacity=0.6)
    out += shine(cx + RIM_RX * 0.5, RIM_Y + 26, 7, 24, opacity=0.55)
    return out


def oil_bowl_whole():
    return oil_bowl_back() + oil_bowl_front() + oil_bowl_shine()


# ---------------------------------------------------------------- drawer buttons

def main():
    # Drawer buttons: what the child takes, small enough for the drawer.
    write(OUT, "phase7_button_balloon", 90, 130, place(red_balloon("bb"), 0, 0, scale=0.68))
    write(OUT, "phase7_button_oil", 92, 120, place(oil_bottle("bo"), 0, 0, scale=0.95))
    write(OUT, "phase7_button_pump", 82, 126, place(hand_pump("bp"), 0, 0, scale=0.68))
    write(OUT, "phase7_button_pot", 104, 108, place(needle_icon("bn"), 0, 0, scale=0.6))

    # In the hand: the limp balloon, and the bowl of oil.
    write(OUT, "phase7_hand_balloon", 130, 150,
          place(balloon_picture("hb", 1), -85, -10))
    write(OUT, "phase7_hand_oil", 170, 145, place(oil_bowl_whole(), 0, 0, scale=0.85))

    write(OUT, "phase7_balloon_animation1", BALLOON_W, BALLOON_H, limp_balloon("f1"))
    for n in range(2, 9):
        write(OUT, "phase7_balloon_animation%d" % n, BALLOON_W, BALLOON_H,
              balloon_picture("f%d" % n, n))
    write(OUT, "phase7_move_balloon", BALLOON_W, BALLOON_H, pierced_balloon())
    write(OUT, "phase7_pop1", BALLOON_W, BALLOON_H, pop_picture(1))
    write(OUT, "phase7_pop2", BALLOON_W, BALLOON_H, pop_picture(2))

    write(OUT, "phase7_move_off", PUMP_W, PUMP_H, pump_picture("poff", False))
    write(OUT, "phase7_move_on", PUMP_W, PUMP_H, pump_picture("pon", True))
    write(OUT, "phase7_move_thred", HOSE_W, HOSE_H, pump_hose())

    write(OUT, "phase7_move_stick", NEEDLE_W, NEEDLE_LEN + 8,
          needle_shape("st", NEEDLE_W / 2, 4, NEEDLE_LEN))
    write(OUT, "phase7_move_oil", BOWL_W, BOWL_H, oil_bowl_back())
    write(OUT, "phase7_move_oil_top", BOWL_W, BOWL_H, oil_bowl_front())
    write(OUT, "phase7_move_shdow", BOWL_W, BOWL_H, oil_bowl_shine())


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
