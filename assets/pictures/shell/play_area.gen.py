"""The experiment table: the wooden table top, the frame over it, the two
turning rings in its middle and the three parts of a side drawer, for both
edges, plus the wide-screen table and frame.

Drawer geometry. The drawer pictures are centred on the closed position of
their slot, 38 units in from the screen edge; an open drawer has moved 100
units towards the middle. The fixed front part is a cabinet block reaching 62
units past the slot centre, so a closed drawer shows only its painted front
and knob beyond it, and an open drawer shows its tray, with the tool lying in
it coming out from under the cabinet. Slots are 193 units apart, so the
cabinet blocks stack into one column down each edge.
"""

import math
import sys

from shell_svg import (INK, ORANGE, RED, WOOD, WOOD_DARK, WOOD_DEEP, WOOD_LIGHT, WOOD_PALE,
                       YELLOW, blur_filter, circle, ellipse, group, line, linear, path, radial,
                       rect, shine, star, twinkle, url, write)

# Drawer sizes, in picture units (= layout units at the default profile).
DRAWER_W, DRAWER_H = 192, 172
FRONT_W, FRONT_H = 192, 194
BACK_W, BACK_H = 260, 196
CABINET_REACH = 62  # cabinet edge, past the slot centre


def rng(seed):
    """A small deterministic random sequence, so the wood grain is stable."""
    state = [seed]

    def nxt():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648.0
    return nxt


def planks(uid, width, height, plank_h, seed=7):
    """Horizontal planks of warm wood with grain and seams."""
    r = rng(seed)
    tones = [WOOD_LIGHT, "#e6a864", "#efbb7c", "#e2a25e"]
    out = linear(uid + "_plank", [(0, "#ffffff", 0.18), (0.5, "#ffffff", 0), (1, "#000000", 0.08)])
    y = 0.0
    i = 0
    while y < height:
        out += rect(0, y, width, plank_h, fill=tones[i % len(tones)], stroke="none", sw=0)
        out += rect(0, y, width, plank_h, fill=url(uid + "_plank"), stroke="none", sw=0)
        for _ in range(4):
            gy = y + plank_h * (0.15 + 0.7 * r())
            amp = plank_h * 0.08
            x0 = -20
            d = "M%d,%.1f" % (x0, gy)
            x = x0
            while x < width + 40:
                step = 80 + 120 * r()
                d += " q%.1f,%.1f %.1f,0" % (step / 2, (r() - 0.5) * 2 * amp, step)
                x += step
            out += path(d, stroke=WOOD_DARK, sw=1.5, opacity=0.22)
        for _ in range(2):
            kx = width * r()
            ky = y + plank_h * (0.3 + 0.4 * r())
            out += ellipse(kx, ky, plank_h * 0.16, plank_h * 0.07, fill="none", stroke=WOOD_DARK,
                           sw=1.5, opacity=0.25)
        # seams between the boards of one row
        sx = width * r() * 0.5
        while sx < width:
            out += line(sx, y + 2, sx, y + plank_h - 2, stroke=WOOD_DEEP, sw=2, opacity=0.35)
            sx += width * (0.45 + 0.3 * r())
        out += line(0, y, width, y, stroke=WOOD_DEEP, sw=3, opacity=0.45)
        y += plank_h
        i += 1
    return out


def table(uid, width, height, plank_h):
    out = planks(uid, width, height, plank_h)
    out += radial(uid + "_light", [(0, "#fff3d6", 0.22), (0.55, "#fff3d6", 0.04), (1, "#5a3a22", 0.38)],
                  0.5, 0.5, 0.72)
    out += rect(0, 0, width, height, fill=url(uid + "_light"), stroke="none", sw=0)
    return out


def frame(uid, width, height, band, radius):
    """A wooden frame band around the screen with a bright inner bead."""
    outer = "M0,0 H%d V%d H0 Z" % (width, height)
    inner = ("M%d,%d H%d A%d,%d 0 0 1 %d,%d V%d A%d,%d 0 0 1 %d,%d H%d A%d,%d 0 0 1 %d,%d V%d "
             "A%d,%d 0 0 1 %d,%d Z" % (
                 band + radius, band, width - band - radius, radius, radius, width - band,
                 band + radius, height - band - radius, radius, radius, width - band - radius,
                 height - band, band + radius, radius, radius, band, height - band - radius,
                 band + radius, radius, radius, band + radius, band))
    out = linear(uid + "_wood", [(0, WOOD), (0.5, WOOD_DARK), (1, WOOD)], 0, 0, 1, 1)
    out += blur_filter(uid + "_soft", band * 0.35)
    # soft shadow the frame casts inwards
    out += path(outer + " " + inner, fill=INK, stroke=INK, sw=band * 0.6, opacity=0.35,
                fill_rule="evenodd", filter=url(uid + "_soft"))
    out += path(outer + " " + inner, fill=url(uid + "_wood"), stroke="none", sw=0, fill_rule="evenodd")
    bead = band * 0.28
    out += path(inner, fill="none", stroke=YELLOW, sw=bead)
    out += path(inner, fill="none", stroke=INK, sw=2.5, transform=None)
    out += rect(1.5, 1.5, width - 3, height - 3, fill="none", stroke=INK, sw=3)
    # grain along the band
    out += line(band * 0.45, band * 1.5, band * 0.45, height - band * 1.5, stroke=WOOD_DEEP, sw=1.5,
                opacity=0.4)
    out += line(width - band * 0.45, band * 1.5, width - band * 0.45, height - band * 1.5,
                stroke=WOOD_DEEP, sw=1.5, opacity=0.4)
    out += line(band * 1.5, band * 0.45, width - band * 1.5, band * 0.45, stroke="#ffffff", sw=1.5,
                opacity=0.35)
    for cx, cy in ((band * 0.5, band * 0.5), (width - band * 0.5, band * 0.5),
                   (band * 0.5, height - band * 0.5), (width - band * 0.5, height - band * 0.5)):
        out += circle(cx, cy, band * 0.55, fill=ORANGE, sw=2.5)
        out += circle(cx - band * 0.15, cy - band * 0.15, band * 0.18, fill="#ffffff", stroke="none",
                      sw=0, opacity=0.7)
    return out


def ring_back(uid, size):
    """Soft glowing disc with a dotted track; turns behind the front ring."""
    c = size / 2.0
    out = radial(uid + "_disc", [(0, "#fff6dc", 0), (0.62, "#fff6dc", 0.32), (0.86, "#fff0c8", 0.42),
                                 (1, "#fff0c8", 0)])
    out += circle(c, c, c - 2, fill=url(uid + "_disc"), stroke="none", sw=0)
    out += circle(c, c, c * 0.86, fill="none", stroke="#fff8e6", sw=5, opacity=0.55,
                  stroke_dasharray="4 14")
    out += circle(c, c, c * 0.66, fill="none", stroke=WOOD_DARK, sw=2, opacity=0.25)

    for i in range(24):
        a = math.radians(i * 15)
        r = c * 0.76
        out += circle(c + r * math.cos(a), c + r * math.sin(a), 5 if i % 3 == 0 else 3,
                      fill="#fff8e6", stroke="none", sw=0, opacity=0.6)
    return out


def badge_icon(kind, x, y):
    """Little science signs on the front ring."""
    if kind == "atom":
        body = ""
        for rot in (0, 60, 120):
            body += ellipse(x, y, 16, 6, fill="none", stroke=INK, sw=2,
                            transform="rotate(%d %.1f %.1f)" % (rot, x, y))
        return body + circle(x, y, 3.5, fill=RED, stroke="none", sw=0)
    if kind == "star":
        return star(x, y, 13, fill=YELLOW, sw=2)
    if kind == "drop":
        return path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f A9,9 0 0 1 %.1f,%.1f C%.1f,%.1f %.1f,%.1f "
                    "%.1f,%.1f Z" % (x, y - 14, x + 4, y - 6, x + 9, y - 1, x + 9, y + 4, x - 9, y + 4,
                                      x - 9, y - 1, x - 4, y - 6, x, y - 14),
                    fill="#8fd3f5", sw=2)
    # flask
    return path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (
        x - 4, y - 13, x - 4, y - 4, x - 12, y + 11, x + 12, y + 11, x + 4, y - 4, x + 4, y - 13),
        fill="#b8f0a0", sw=2)


def ring_front(uid, size):
    """A bright band with science signs; turns in front of the soft disc."""

    c = size / 2.0
    r = c * 0.82
    out = circle(c, c, r, fill="none", stroke=INK, sw=18, opacity=0.18)
    out += circle(c, c, r, fill="none", stroke="#fff2cf", sw=12, opacity=0.6)
    out += circle(c, c, r, fill="none", stroke=WOOD_LIGHT, sw=3, opacity=0.7, stroke_dasharray="18 10")
    kinds = ["atom", "star", "drop", "flask"]
    for i in range(8):
        a = math.radians(i * 45 - 90)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        out += circle(x, y, 24, fill="#fff8e6", sw=2.5, opacity=0.85)
        out += group(badge_icon(kinds[i % 4], x, y), opacity=0.85)
    for i in range(8):
        a = math.radians(i * 45 - 67.5)
        out += twinkle(c + c * 0.94 * math.cos(a), c + c * 0.94 * math.sin(a), 7, opacity=0.7)
    return out


# ---------------------------------------------------------------- drawer parts, left edge
# Drawn for the left edge (they open to the right); the right edge mirrors them.

def drawer(uid):
    cx, cy = DRAWER_W / 2.0, DRAWER_H / 2.0
    out = blur_filter(uid + "_sh", 4)
    out += rect(22, 12, 156, 158, r=10, fill=INK, stroke="none", sw=0, opacity=0.3,
                filter=url(uid + "_sh"))
    out += rect(14, 6, 146, 160, r=10, fill=WOOD)
    out += linear(uid + "_floor", [(0, WOOD_PALE), (1, "#f1c083")], 0, 0, 1, 1)
    out += rect(26, 18, 126, 136, r=6, fill=url(uid + "_floor"), sw=2.5)
    for gy in (44, 76, 108, 134):
        out += path("M30,%d q30,-5 60,0 t58,0" % gy, stroke=WOOD_DARK, sw=1.5, opacity=0.25)
    out += rect(27, 19, 124, 8, fill=INK, stroke="none", sw=0, opacity=0.15)
    out += linear(uid + "_paint", [(0, "#ff7a5c"), (1, RED)], 0, 0, 1, 0)
    out += rect(148, 2, 30, 168, r=9, fill=url(uid + "_paint"))
    out += shine(166, 12, 5, 148, opacity=0.45)
    out += rect(176, cy - 5, 8, 10, fill=WOOD_DARK, sw=2)
    out += circle(184, cy, 9, fill=YELLOW)
    out += circle(181, cy - 3, 3, fill="#ffffff", stroke="none", sw=0, opacity=0.8)
    return out


def front_part(uid):
    edge = FRONT_W / 2.0 + CABINET_REACH
    out = linear(uid + "_sh", [(0, INK, 0.4), (1, INK, 0)], 0, 0, 1, 0)
    out += rect(edge - 2, 6, 14, FRONT_H - 12, fill=url(uid + "_sh"), stroke="none", sw=0)
    out += linear(uid + "_wood", [(0, WOOD_DARK), (0.6, WOOD), (1, WOOD_LIGHT)], 0, 0, 1, 0)
    body = "M-10,2 H%.1f Q%.1f,2 %.1f,18 V%.1f Q%.1f,%.1f %.1f,%.1f H-10 Z" % (
        edge - 16, edge, edge, FRONT_H - 18, edge, FRONT_H - 2, edge - 16, FRONT_H - 2)
    out += path(body, fill=url(uid + "_wood"))
    out += rect(42, 18, edge - 58, FRONT_H - 36, r=10, fill="none", stroke=WOOD_DEEP, sw=3,
                opacity=0.55)
    out += rect(44, 20, edge - 62, FRONT_H - 40, r=9, fill="none", stroke=WOOD_PALE, sw=2, opacity=0.6)
    out += line(edge - 6, 20, edge - 6, FRONT_H - 20, stroke="#ffffff", sw=3, opacity=0.35)
    for y in (34, FRONT_H - 34):
        out += circle(edge - 22, y, 5, fill=YELLOW, sw=2)
    return out


def back_part(uid):
    """The soft shadow the cabinet casts on the table beside each slot."""
    edge = BACK_W / 2.0 + CABINET_REACH
    out = linear(uid + "_sh", [(0, INK, 0.32), (1, INK, 0)], 0, 0, 1, 0)
    out += blur_filter(uid + "_b", 5)
    out += rect(edge - 20, 12, 86, BACK_H - 24, r=20, fill=url(uid + "_sh"), stroke="none", sw=0,
                filter=url(uid + "_b"))
    return out


def mirrored(body, width):
    return group(body, transform="translate(%d 0) scale(-1 1)" % width)


def main(outdir):
    write(outdir, "playArea_BG", 1024, 768, table("t", 1024, 768, 96))
    write(outdir, "playArea_BG_Iphone_5", 568, 320, table("t", 568, 320, 40))
    write(outdir, "playArea_Border", 1024, 768, frame("f", 1024, 768, 16, 34))
    write(outdir, "playArea_Iphone_5_Border", 568, 320, frame("f", 568, 320, 10, 18))
    write(outdir, "playArea_Round_Animation_Back", 600, 600, ring_back("rb", 600))
    write(outdir, "playArea_Round_Animation_Front", 560, 560, ring_front("rf", 560))

    write(outdir, "playArea_IPAD_Panle_Back_Part_Right", BACK_W, BACK_H, back_part("b"))
    write(outdir, "playArea_IPAD_Panle_Front_Part_Right", FRONT_W, FRONT_H, front_part("f"))
    write(outdir, "playArea_IPAD_Panle_Center_Part_Right", DRAWER_W, DRAWER_H, drawer("d"))
    write(outdir, "playArea_IPAD_Panle_Back_Part_Left", BACK_W, BACK_H,
          mirrored(back_part("b"), BACK_W))
    write(outdir, "playArea_IPAD_Panle_Front_Part_Left", FRONT_W, FRONT_H,
          mirrored(front_part("f"), FRONT_W))
    write(outdir, "playArea_IPAD_Panle_center-Part_Left", DRAWER_W, DRAWER_H,
          mirrored(drawer("d"), DRAWER_W))


if __name__ == "__main__":
    main(sys.argv[1])
