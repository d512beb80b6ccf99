"""Pictures of the chips-can rocket: a tall chips can stood on its lid with a
small hole in its metal end, a balloon of hydrogen tied on a little gas pump
whose tube runs into the can, a long gas lighter and its flame, the flame at
the can's hole, and the chips that burst out when the can shoots up.

Layout of the table (canvas units, y up) that fixes the sizes:
- the can (130 x 210, anchored at its bottom middle) stands at (504, 160):
  its metal end is at the top with the hole at (504, 356);
- the balloon, the pump (off and on) and the pump's tube are 160 x 300
  pictures (the tube 220 x 300) centred together at (611, 325): the pump's box
  stands on the table at y 193, its red button at (620, 290), the balloon's
  neck and its H2 tag at (615, 317), the balloon above up to y 467;
- the lighter (260 x 80) slides to (374, 377) tilted 15 degrees; its nozzle
  tip then sits at (497, 352), where the lighter's flame (centred at
  (501, 350)) burns, right by the hole;
- the can's flame (centred at (507, 383)) rises from the hole.
"""

import math
import sys

from shell_svg import (BLUE, BLUE_DARK, CREAM, GREEN, INK, ORANGE, RED, RED_DARK, STEEL,
                       STEEL_DARK, STEEL_LIGHT, WOOD_DARK, YELLOW, circle, ellipse, fmt, group,
                       line, linear, path, radial, rect, shine, text, twinkle, url, write)

SKY_BALLOON = "#7cc8f2"  # the hydrogen balloon of the equipment screen
SKY_BALLOON_DARK = "#2f7fc0"
CAN_RED = ("#ff8c7a", RED, RED_DARK)
LID = "#ffd23f"
LID_DARK = "#e0a92c"
CHIP = "#ffd36b"
CHIP_DARK = "#e3a43a"


def p(*vals):
    return tuple(fmt(float(v)) for v in vals)


# ---------------------------------------------------------------- the can

CAN_W, CAN_H = 130, 210


def can_drawing(uid):
    """The can stood upside down: the yellow plastic lid on the table, the
    red body with a band of chips, the metal end at the top with its hole."""
    x0, x1 = 12, 118
    top, bottom = 14, 196  # centres of the end ellipses
    ry = 11
    out = linear(uid + "_body", [(0, CAN_RED[2]), (0.2, CAN_RED[1]), (0.4, CAN_RED[0]),
                                 (0.6, CAN_RED[1]), (1, CAN_RED[2])], 0, 0, 1, 0)
    # the lid, a little wider than the can, under everything
    out += path("M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s Z" % p(
        x0 - 4, bottom - 8, x0 - 4, bottom + 2, (x1 - x0) / 2 + 4, ry + 2, x1 + 4, bottom + 2,
        x1 + 4, bottom - 8), fill=LID_DARK)
    out += ellipse((x0 + x1) / 2, bottom - 8, (x1 - x0) / 2 + 4, ry + 2, fill=LID)
    # the body
    out += path("M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z" % p(
        x0, top, x0, bottom - 10, (x1 - x0) / 2, ry, x1, bottom - 10, x1, top,
        (x1 - x0) / 2, ry, x0, top), fill=url(uid + "_body"))
    # a yellow band with three chips drawn on it (no lettering)
    band_top, band_bottom = 80, 138
    out += path("M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % p(
        x0 + 1, band_top, (x1 - x0) / 2, ry, x1 - 1, band_top, x1 - 1, band_bottom,
        (x1 - x0) / 2, ry, x0 + 1, band_bottom), fill=YELLOW, stroke="none", sw=0)
    out += path("M%s,%s A%s,%s 0 0 0 %s,%s" % p(x0, band_top, (x1 - x0) / 2, ry, x1, band_top),
                sw=2.5)
    out += path("M%s,%s A%s,%s 0 0 0 %s,%s" % p(x0, band_bottom, (x1 - x0) / 2, ry, x1,
                                               band_bottom), sw=2.5)
    for cx, cy, rot in ((44, 112, -15), (68, 106, 10), (90, 114, -5)):
        out += group(chip_shape(uid + "_b%d" % cx, 1.0, 0.55), transform="translate(%s %s) "
                     "rotate(%s)" % p(cx, cy, rot))
    # the metal end with the small hole
    out += linear(uid + "_end", [(0, STEEL_LIGHT), (1, STEEL)], 0, 0, 1, 1)
    out += ellipse((x0 + x1) / 2, top, (x1 - x0) / 2, ry, fill=url(uid + "_end"))
    out += ellipse((x0 + x1) / 2, top, (x1 - x0) / 2 - 7, ry - 4, fill="none", stroke=STEEL_DARK,
                   sw=2)
    out += ellipse((x0 + x1) / 2, top, 6, 3.5, fill="#2a1a10", sw=2)
    out += shine(22, 36, 8, 150, opacity=0.4)
    return out


def can():
    write(OUT, "p10_move_chips", CAN_W, CAN_H, can_drawing("can"))


def can_panel():
    """The can in its drawer: the same can, a little smaller."""
    w, h = 110, 180
    body = group(can_drawing("pcan"), transform="translate(%s %s) scale(0.82)" % p(
        (w - CAN_W * 0.82) / 2, h - CAN_H * 0.82 - 2))
    write(OUT, "p10_panel_box", w, h, body)


def can_shadow():
    """Behind the can's lid, a little to its right (the can's own units put
    this picture's middle at (51, 25))."""
    body = ellipse(124, 49, 78, 9, fill="#000000", stroke="none", sw=0, opacity=0.22)
    write(OUT, "phase10_chips_shadow", 200, 60, body)


# ---------------------------------------------------------------- chips

def chip_shape(uid, scale, wave):
    """A curved crisp centred on (0, 0): a golden saddle with a lighter rim
    and a few darker toasted spots."""
    rx, ry = 20 * scale, 13 * scale
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % p(
        -rx, 0, -rx * 0.6, -ry * (1 + wave), rx * 0.6, -ry * (1 - wave), rx, 0,
        rx * 0.6, ry * (1 + wave), -rx * 0.6, ry * (1 - wave), -rx, 0))
    out = radial(uid + "_c", [(0, "#fff0b0"), (0.6, CHIP), (1, CHIP_DARK)], 0.4, 0.4, 0.7)
    out += path(d, fill=url(uid + "_c"), sw=2.5 * max(scale, 0.6))
    out += path("M%s,%s Q%s,%s %s,%s" % p(-rx * 0.6, -ry * 0.2, 0, -ry * (0.6 + wave), rx * 0.6,
                                         -ry * 0.1), stroke="#fff6d0", sw=2 * scale, opacity=0.9)
    for sx, sy in ((-0.3, 0.25), (0.25, 0.3), (0.05, -0.05)):
        out += circle(sx * rx, sy * ry, 1.6 * scale, fill=CHIP_DARK, stroke="none", sw=0)
    return out


def chips():
    for n, (rot, wave, scale) in {1: (-12, 0.35, 0.82), 2: (20, 0.5, 0.78), 3: (-35, 0.25, 0.86)}.items():
        body = group(chip_shape("chip%d" % n, scale, wave), transform="translate(20 15) rotate(%s)"
                     % fmt(float(rot)))
        write(OUT, "p10_move_%d" % n, 40, 30, body)


# ---------------------------------------------------------------- balloon, pump and tube

ASM_W, ASM_H = 160, 300      # the balloon and pump pictures, centred at (611, 325)
NECK_X = 90                  # the balloon's neck over the pump's nozzle
NECK_Y = 152                 # where the body meets the neck
BOX = (40, 183, 140, 282)    # the pump's box: left, top, right, bottom
BUTTON = (89, 205)           # the red press button on its front


def balloon_body(uid, k, limp=0.0):
    """The hydrogen balloon tied on the nozzle; k scales it from full (1) to
    almost empty. A limp balloon droops to one side and wrinkles."""
    rx, ry = 62 * k, 70 * k
    cy = NECK_Y - ry * 1.02
    cx = NECK_X + limp * 16
    out = radial(uid + "_b", [(0, "#ffffff"), (0.25, SKY_BALLOON), (1, SKY_BALLOON_DARK)],
                 0.35, 0.3, 0.75)
    body = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
            "C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % p(
                NECK_X - 7, NECK_Y,
                cx - rx * 0.7, NECK_Y - ry * 0.1, cx - rx, cy + ry * 0.55, cx - rx, cy,
                cx - rx, cy - ry * 0.6, cx - rx * 0.5, cy - ry, cx, cy - ry,
                cx + rx * 0.5, cy - ry, cx + rx, cy - ry * 0.6, cx + rx, cy,
                cx + rx, cy + ry * 0.55, cx + rx * 0.7, NECK_Y - ry * 0.1, NECK_X + 7, NECK_Y))
    out += path(body, fill=url(uid + "_b"))
    if limp:
        for i in range(2):
            y = cy - ry * 0.3 + i * ry * 0.5
            out += path("M%s,%s q%s,%s %s,%s" % p(cx - rx * 0.5, y, rx * 0.3, -4, rx * 0.7, 1),
                        stroke=SKY_BALLOON_DARK, sw=2, opacity=0.8)
    hx, hy = cx - rx * 0.42, cy - ry * 0.45
    out += ellipse(hx, hy, max(3, rx * 0.16), max(4, ry * 0.26), fill="#ffffff", stroke="none",
                   sw=0, opacity=0.6, transform="rotate(28 %s %s)" % p(hx, hy))
    # the neck, tied over the nozzle
    out += path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % p(NECK_X - 7, NECK_Y - 1, NECK_X - 9, 172,
                                                  NECK_X + 9, 172, NECK_X + 7, NECK_Y - 1),
                fill=SKY_BALLOON_DARK, sw=2.5)
    out += rect(NECK_X - 11, 162, 22, 6, r=3, fill="#1f5f96", sw=2)
    return out


# frames of the balloon emptying into the can: its size, and how limp it is
BALLOON_FRAMES = [
    ("p10_move_0006_1", 1.0, 0), ("p10_move_0005_2", 0.9, 0), ("p10_move_0004_3", 0.8, 0),
    ("p10_move_0003_4", 0.7, 0), ("p10_move_0002_5", 0.61, 0), ("p10_move_0001_6", 0.53, 0),
    ("p10_anim_1", 0.46, 0.2), ("p10_anim_2", 0.4, 0.4), ("p10_anim_3", 0.35, 0.6),
    ("p10_anim_4", 0.31, 0.8), ("p10_anim_5", 0.28, 1.0),
]


def balloons():
    for name, k, limp in BALLOON_FRAMES:
        write(OUT, name, ASM_W, ASM_H, balloon_body(name, k, limp))


def pump_drawing(uid, on):
    """A little blue gas pump with a white nozzle on top, a gauge and a big
    red press button; pressed, the button sinks and the lamp turns green."""
    l, t, r, b = BOX
    out = linear(uid + "_box", [(0, "#6fb0f4"), (1, BLUE_DARK)])
    out += rect(NECK_X - 6, 166, 12, t - 160, r=3, fill="#ffffff")  # nozzle
    out += rect(l, t, r - l, b - t, r=14, fill=url(uid + "_box"))
    out += rect(l + 10, b - 4, 20, 8, r=3, fill=INK) + rect(r - 30, b - 4, 20, 8, r=3, fill=INK)
    out += shine(l + 10, t + 8, r - l - 40, 6, opacity=0.4)
    # the gauge, its needle over on "full" or down on "empty"
    gx, gy = l + 26, b - 30
    out += circle(gx, gy, 15, fill="#ffffff", sw=2.5)
    a = math.radians(30 if on else 150)
    out += line(gx, gy, gx + 11 * math.cos(a), gy - 11 * math.sin(a), stroke=RED, sw=3)
    # the lamp
    out += circle(r - 22, b - 30, 8, fill=GREEN if on else "#5f6f80", sw=2.5)
    if on:
        out += circle(r - 22, b - 30, 13, fill="none", stroke="#b9f5a8", sw=3, opacity=0.8)
    # the press button
    bx, by = BUTTON
    out += ellipse(bx, by + 10, 22, 8, fill="#1f4f8a", sw=2.5)
    if on:
        out += ellipse(bx, by + 8, 19, 7, fill=RED_DARK, sw=2.5)
    else:
        out += path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % p(
            bx - 19, by + 8, bx - 19, by - 2, 19, 10, bx + 19, by - 2, bx + 19, by + 8),
            fill=RED, sw=2.5)
        out += ellipse(bx, by - 2, 19, 7, fill="#ff7a6b", sw=2.5)
        out += shine(bx - 10, by - 5, 10, 3, opacity=0.7)
    return out


def pumps():
    write(OUT, "p10_move_0007_off", ASM_W, ASM_H, pump_drawing("off", False))
    write(OUT, "p10_move_0008_on", ASM_W, ASM_H, pump_drawing("on", True))


def pipe():
    """The clear tube from the pump's side down into the can's lid; the can
    stands over its end. 30 units wider on the left than the pump pictures."""
    ox = 30  # this picture's x of the pump pictures' x 0
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % p(
        ox + BOX[0] + 4, 262, ox + 20, 262, ox + 40, 292, ox + 10, 290,
        ox - 6, 289, -10, 282, 0, 276)
    out = path(d, stroke=INK, sw=11) + path(d, stroke="#cfeefb", sw=6)
    out += path(d, stroke="#ffffff", sw=1.5, opacity=0.9)
    out += rect(ox + BOX[0] - 4, 255, 10, 14, r=3, fill=STEEL)
    write(OUT, "p10_move_0009_pipe", ASM_W + 2 * ox, ASM_H, out)


def label_drawing():
    """A round white tag with H2 on it: the gas in the balloon."""
    out = circle(22, 22, 19, fill="#ffffff", sw=3)
    out += text(19, 31, "H", 22, fill=BLUE_DARK, sw=0)
    out += text(32, 35, "2", 13, fill=BLUE_DARK, sw=0)
    return out


def label():
    write(OUT, "p10_move_0000_(H)", 44, 44, label_drawing())


def shadows():
    body = ellipse(85, 18, 78, 12, fill="#000000", stroke="none", sw=0, opacity=0.2)
    write(OUT, "p10_move_shadow", 170, 36, body)
    body = ellipse(85, 18, 58, 10, fill="#000000", stroke="none", sw=0, opacity=0.2)
    write(OUT, "p10_move_shadow2", 170, 36, body)


def balloon_panel():
    """The hydrogen balloon in the drawer; its H2 tag is laid over its lower
    body at (76, 56) from the bottom left."""
    w, h = 150, 200
    s = 0.8
    ox, oy = 76 - NECK_X * s, 144 - 135 * s
    write(OUT, "p10_panel_ballon", w, h, group(balloon_body("pan", 1.0), transform=
                                               "translate(%s %s) scale(%s)" % p(ox, oy, s)))


def dummy():
    """The pump button's touch area: never drawn, only its size counts."""
    write(OUT, "p10_dummy", 100, 60, rect(0, 0, 100, 60, fill="#ffffff", stroke="none", sw=0,
                                          opacity=0))


def refresh_sign():
    """Two arrows chasing each other round, pressed faintly into the table."""
    out = ""
    for a0 in (0, 180):
        a1 = a0 + 140
        x0, y0 = 30 + 20 * math.cos(math.radians(a0)), 30 + 20 * math.sin(math.radians(a0))
        x1, y1 = 30 + 20 * math.cos(math.radians(a1)), 30 + 20 * math.sin(math.radians(a1))
        out += path("M%s,%s A20,20 0 0 1 %s,%s" % p(x0, y0, x1, y1), stroke=WOOD_DARK, sw=6)
        ah = math.radians(a1 + 90)
        tip = (x1 + 8 * math.cos(ah), y1 + 8 * math.sin(ah))
        side = math.radians(a1)
        out += path("M%s,%s L%s,%s L%s,%s Z" % p(
            x1 + 8 * math.cos(side), y1 + 8 * math.sin(side), tip[0], tip[1],
            x1 - 8 * math.cos(side), y1 - 8 * math.sin(side)), fill=WOOD_DARK, stroke=WOOD_DARK,
            sw=2)
    write(OUT, "p10_panel_refresh-icon-md", 60, 60, group(out, opacity=0.35))


# ---------------------------------------------------------------- lighter and flames

def lighter_drawing(uid):
    """A long gas lighter pointing right: red handle with a trigger and a
    yellow safety slide, a long steel nozzle ending at (255, 32)."""
    out = linear(uid + "_noz", [(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)])
    out += rect(118, 26, 136, 12, r=5, fill=url(uid + "_noz"))
    out += rect(246, 24, 10, 16, r=3, fill=STEEL_DARK)
    out += path("M76,52 L72,74 Q72,78 78,78 L90,78 L94,52 Z", fill=RED_DARK)  # trigger
    out += path("M6,30 Q6,18 20,18 L112,18 Q128,18 128,30 L128,42 Q128,52 114,52 L20,56 "
                "Q6,56 6,44 Z", fill=RED)
    out += rect(40, 10, 26, 10, r=4, fill=YELLOW)
    out += shine(16, 24, 90, 6, opacity=0.5)
    for x in (24, 32, 40):
        out += line(x, 30, x, 48, stroke=RED_DARK, sw=2.5, opacity=0.7)
    return out


def lighter():
    write(OUT, "p10_new_lighter (2)", 260, 80, lighter_drawing("lt"))


def lighter_panel():
    s = 0.75
    write(OUT, "p10_panel_lighter", 200, 70, group(lighter_drawing("plt"), transform=
                                                   "translate(3 5) scale(%s)" % fmt(s)))


def flame(uid, w, h, base, height, width, lean, flicker):
    """A teardrop flame rising from `base`: orange outside, yellow, then a
    white-blue heart at its foot."""
    bx, by = base
    out = ""
    layers = [(1.0, ORANGE, 0.95), (0.68, YELLOW, 1), (0.36, "#fffbe6", 1)]
    for i, (k, colour, op) in enumerate(layers):
        hh, ww = height * k * (1 + flicker * (0.12 if i == 0 else 0.05)), width * k
        tip = (bx + lean * hh * 0.25, by - hh)
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % p(
            bx, by, bx - ww * 1.1, by - hh * 0.15, tip[0] - ww * 0.2, by - hh * 0.6, tip[0],
            tip[1], tip[0] + ww * 0.35, by - hh * 0.6, bx + ww * 1.1, by - hh * 0.15, bx, by)
        out += path(d, fill=colour, stroke=RED_DARK if i == 0 else "none", sw=2 if i == 0 else 0,
                    opacity=op)
    out += ellipse(bx, by - 3, width * 0.25, 3, fill="#7fc8ff", stroke="none", sw=0, opacity=0.8)
    return out


def flames():
    # the lighter's flame: small, at the nozzle tip near this picture's middle
    write(OUT, "p10_move_p5_lighter_flame-(7)1", 50, 64,
          flame("lf1", 50, 64, (21, 40), 36, 10, 0.3, 0))
    write(OUT, "p10_move_p5_lighter_flame-(7)2", 50, 64,
          flame("lf2", 50, 64, (21, 40), 38, 9, -0.3, 1))
    # the can's flame: tall, from the hole 27 below this picture's middle
    glow = radial("cfg", [(0, YELLOW, 0.55), (1, YELLOW, 0)], 0.5, 0.5, 0.5)
    for n, (lean, flick) in {"": (0.25, 0), "2": (-0.3, 1)}.items():
        body = glow + ellipse(40, 70, 36, 28, fill=url("cfg"), stroke="none", sw=0)
        body += flame("cf" + n, 80, 110, (40, 82), 70 + 6 * flick, 16, lean, flick)
        body += twinkle(62 - 40 * flick, 26 + 10 * flick, 6, fill="#fff3b0")
        write(OUT, "p10_move_flam" + n, 80, 110, body)


if __name__ == "__main__":
    OUT = sys.argv[1] if len(sys.argv) > 1 else "."
    can()
    can_panel()
    can_shadow()
    chips()
    balloons()
    pumps()
    pipe()
    label()
    shadows()
    balloon_panel()
    dummy()
    refresh_sign()
    lighter()
    lighter_panel()
    flames()
