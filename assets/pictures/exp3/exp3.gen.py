"""Pictures of the flame experiment: five glazed dishes of powder, the
ethanol bottle with its stream, the gas lighter, the dark sheet that falls
over the table when the fires burn, and the drawer icons.

Bowls, by number: 1 copper sulphate (blue crystals, teal dish),
2 strontium chloride (fine white powder, red dish), 3 sodium tetraborate
decahydrate (white sparkling grains, yellow dish), 4 boric acid (white
flakes, green dish), 5 calcium chloride (white pellets, orange dish). The
dish colours and the look of the powders tell them apart without a label.

A bowl is a 175 x 270 picture standing with its centre 77 above the spot
on the table: the dish sits in its lower part (its foot on the spot), the
room above is where the flame rises. The powder and the front of each bowl
are drawn on the same canvas and are placed by the game at (87.5, y) with a
y of its own per bowl; each is drawn shifted by the same amount the other
way, so all parts of a bowl line up.

The bottle picture is drawn as it pours (the game turns it 76 degrees to
hold it nearly upright): its mouth points left and a little down, just
above the powder, and the ethanol stream hangs from it at (118, 80) in the
bottle's picture. The lighter's nozzle ends at the lower left corner of its
picture, where its own flame is placed.
"""

import math
import sys

from shell_svg import (BLUE, GLASS, GREEN, INK, ORANGE, RED, STEEL, STEEL_DARK, STEEL_LIGHT,
                       TEAL, YELLOW, circle, ellipse, fmt, group, line, linear, path, polygon,
                       radial, rect, shine, twinkle, url, write)

BW, BH = 175, 270
CX = 87.5
RIM_Y, RIM_RX, RIM_RY = 142, 64, 15  # the rim's ellipse, in the bowl picture
FOOT_Y = 212  # the dish stands here (on its spot)
POWDER_Y = {1: 135, 2: 127, 3: 130, 4: 134, 5: 139}  # where the game puts powder and front

# (glaze light, glaze, glaze dark) of each dish
DISHES = {
    1: ("#7fe0d6", TEAL, "#17786f"),
    2: ("#ff9a8f", RED, "#a82a22"),
    3: ("#fff09a", YELLOW, "#c99a12"),
    4: ("#a6ef9a", GREEN, "#2f8a33"),
    5: ("#ffc37a", ORANGE, "#b8631a"),
}


def bowl_back(k):
    """The far half of the rim and the dish's white inside."""
    light, glaze, dark = DISHES[k]
    uid = "bb%d" % k
    out = linear(uid + "_in", [(0, "#d9d4c8"), (1, "#fffdf6")])
    out += ellipse(CX, RIM_Y, RIM_RX, RIM_RY, fill=glaze)
    out += ellipse(CX, RIM_Y + 1, RIM_RX - 6, RIM_RY - 4, fill=url(uid + "_in"), sw=2)
    return out


def bowl_front(k, dy):
    """The near wall with its glaze, foot ring and shine, and the near lip."""
    light, glaze, dark = DISHES[k]
    uid = "bf%d" % k
    out = linear(uid + "_g", [(0, dark), (0.3, glaze), (0.55, light), (0.75, glaze), (1, dark)],
                 0, 0, 1, 0)
    l, r = CX - RIM_RX, CX + RIM_RX
    wall = ("M%s,%s A%s,%s 0 0 0 %s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % tuple(
        fmt(float(v)) for v in (l, RIM_Y, RIM_RX, RIM_RY, r, RIM_Y, r - 1, RIM_Y + 44, CX + 40,
                                FOOT_Y - 10, CX + 30, FOOT_Y - 8, CX - 30, FOOT_Y - 8,
                                CX - 40, FOOT_Y - 10, l + 1, RIM_Y + 44, l, RIM_Y)))
    body = ellipse(CX, FOOT_Y - 3, 34, 6, fill=dark)  # foot ring
    body += path(wall, fill=url(uid + "_g"))
    # thick near lip
    lip = "M%s,%s A%s,%s 0 0 0 %s,%s" % tuple(fmt(float(v)) for v in (
        l, RIM_Y, RIM_RX, RIM_RY, r, RIM_Y))
    body += path(lip, stroke=light, sw=6)
    body += path(lip, stroke=INK, sw=3)
    body += shine(CX - 44, RIM_Y + 20, 9, 30, opacity=0.55)
    body += shine(CX + 30, RIM_Y + 26, 6, 12, opacity=0.35)
    # a band of dots round the belly: a friendly glaze pattern
    for i in range(7):
        a = -0.75 + i * 0.25
        x = CX + math.sin(a) * 52
        y = RIM_Y + 34 + math.cos(a) * 4
        body += circle(x, y, 3.2, fill="#ffffff", stroke="none", sw=0, opacity=0.7)
    return out + group(body, transform="translate(0 %s)" % fmt(float(dy)))


# ---------------------------------------------------------------- powders

def heap_path(top):
    """The powder's upper edge as a low mound inside the rim; the lower
    edge follows the rim, where the front hides it."""
    l, r = CX - RIM_RX + 8, CX + RIM_RX - 8
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s A%s,%s 0 0 1 %s,%s Z" % tuple(
        fmt(float(v)) for v in (l, RIM_Y + 2, l + 14, RIM_Y - 6, CX - 26, top, CX, top,
                                CX + 26, top, r - 14, RIM_Y - 6, r, RIM_Y + 2,
                                RIM_RX - 8, RIM_RY - 3, l, RIM_Y + 2)))


def grains(k, wet):
    """The texture that tells the powders apart."""
    out = ""
    rows = [(RIM_Y - 15, 22), (RIM_Y - 8, 36), (RIM_Y - 1, 46), (RIM_Y + 5, 50),
            (RIM_Y + 10, 42)]
    if k == 1:  # copper sulphate: blue crystals, little rhombs
        for j, (y, half) in enumerate(rows):
            for i in range(6):
                x = CX - half + (i + 0.5) * (2 * half / 6.0) + (j % 2) * 4
                s = 5.5 - j * 0.3
                pts = [(x, y - s), (x + s * 0.8, y), (x, y + s * 0.8), (x - s * 0.8, y)]
                out += polygon(pts, fill="#5fb0ff" if (i + j) % 2 else "#2c6fd8",
                               stroke="#1a3f8f", sw=1.2)
                out += line(x - s * 0.3, y - s * 0.3, x, y - s * 0.7, stroke="#ffffff", sw=1.2,
                            opacity=0.8)
    elif k == 2:  # strontium chloride: fine powder, soft speckles
        for j, (y, half) in enumerate(rows):
            for i in range(9):
                x = CX - half + (i + 0.5) * (2 * half / 9.0) + (j % 2) * 3
                out += circle(x, y + (i % 3) - 1, 1.3, fill="#b8b2a8", stroke="none", sw=0,
                              opacity=0.7)
    elif k == 3:  # sodium tetraborate decahydrate: glassy white grains that glint
        for j, (y, half) in enumerate(rows):
            for i in range(7):
                x = CX - half + (i + 0.5) * (2 * half / 7.0) + (j % 2) * 3
                s = 3.6
                out += polygon([(x - s, y), (x - s * 0.3, y - s), (x + s, y - s * 0.4),
                                (x + s * 0.5, y + s * 0.8)], fill="#ffffff", stroke="#a9b6c4",
                               sw=1.2)
        for x, y in ((CX - 20, RIM_Y - 8), (CX + 24, RIM_Y - 2), (CX + 2, RIM_Y + 6)):
            out += twinkle(x, y, 6, fill="#ffffff")
    elif k == 4:  # boric acid: flat pearly flakes
        for j, (y, half) in enumerate(rows):
            for i in range(5):
                x = CX - half + (i + 0.5) * (2 * half / 5.0) + (j % 2) * 6
                out += ('<ellipse cx="%s" cy="%s" rx="7" ry="3" transform="rotate(%s %s %s)" '
                        'fill="#fbfdff" stroke="#9fb3c4" stroke-width="1.2"/>' % (
                            fmt(float(x)), fmt(float(y)), (i * 37 + j * 23) % 60 - 30,
                            fmt(float(x)), fmt(float(y))))
    else:  # calcium chloride: round pellets
        for j, (y, half) in enumerate(rows):
            for i in range(7):
                x = CX - half + (i + 0.5) * (2 * half / 7.0) + (j % 2) * 4
                out += circle(x, y, 4.2, fill="#fdfbf4", stroke="#b7ad9a", sw=1.2)
                out += circle(x - 1.3, y - 1.4, 1.3, fill="#ffffff", stroke="none", sw=0)
    if wet:
        out = '<g opacity="0.85">%s</g>' % out
    return out


POWDER_COLOURS = {1: ("#3f8ff0", "#1f4f9f"), 2: ("#fbfaf6", "#cfc8bb"),
                  3: ("#fdfdf8", "#c9d2dc"), 4: ("#f7fbff", "#c3d0dc"), 5: ("#fcf9ef", "#cfc3aa")}


def powder(k, wet, dy):
    uid = "pw%d%s" % (k, "w" if wet else "d")
    light, dark = POWDER_COLOURS[k]
    top = RIM_Y - 21  # heaped a little above the far rim
    out = "<clipPath id='%s_c'><path d='%s'/></clipPath>" % (uid, heap_path(top))
    out += linear(uid + "_g", [(0, light), (1, dark)])
    body = path(heap_path(top), fill=url(uid + "_g"), stroke="none", sw=0)
    body += group(grains(k, wet), clip_path="url(#%s_c)" % uid)
    if wet:
        # soaked in ethanol: darker, with a glossy film and a few drops
        body += path(heap_path(top), fill="#2a4a7a" if k == 1 else "#9fb8cc",
                     stroke="none", sw=0, opacity=0.35)
        body += ('<ellipse cx="%s" cy="%s" rx="40" ry="6" fill="#e8f6ff" opacity="0.55"/>' % (
            fmt(CX - 4), fmt(float(RIM_Y - 4))))
        body += shine(CX - 30, RIM_Y - 8, 16, 3, opacity=0.9)
        body += shine(CX + 12, RIM_Y - 2, 10, 2.5, opacity=0.8)
    body += path(heap_path(top), stroke=INK, sw=2, opacity=0.45)
    return out + group(body, transform="translate(0 %s)" % fmt(float(dy)))


def whole_bowl(k):
    return bowl_back(k) + powder(k, False, 0) + bowl_front(k, 0)


# ---------------------------------------------------------------- ethanol
# Drawn upright around (0, 0), mouth up, 154 long, then turned to pour.
BOTTLE_W, BOTTLE_H = 401, 226
BOTTLE_TURN = -106  # the mouth points left, 16 degrees down


def bottle_body(uid):
    body_w, neck_w = 62, 22
    d = ("M%s,%s L%s,%s C%s,%s %s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s "
         "L%s,%s C%s,%s %s,%s %s,%s L%s,%s Z" % tuple(fmt(float(v)) for v in (
             -neck_w / 2, -70, -neck_w / 2, -40, -neck_w / 2, -26, -body_w / 2, -24,
             -body_w / 2, -8, -body_w / 2, 68, -body_w / 2, 77, -body_w / 2 + 9, 77,
             body_w / 2 - 9, 77, body_w / 2, 77, body_w / 2, 68, body_w / 2, -8, body_w / 2, -24,
             neck_w / 2, -26, neck_w / 2, -40, neck_w / 2, -70)))
    out = "<clipPath id='%s_clip'><path d='%s'/></clipPath>" % (uid, d)
    out += path(d, fill=GLASS, sw=0, stroke="none", opacity=0.95)
    # nearly full of clear ethanol, so no level shows whichever way it leans
    out += linear(uid + "_liq", [(0, "#bfe9ff"), (0.5, "#e8f8ff"), (1, "#9ad8f7")], 0, 0, 1, 0)
    out += group(rect(-40, -30, 80, 120, fill=url(uid + "_liq"), stroke="none", sw=0) +
                 circle(-12, -10, 4, fill="#ffffff", stroke="none", sw=0, opacity=0.8) +
                 circle(8, 20, 2.5, fill="#ffffff", stroke="none", sw=0, opacity=0.7),
                 clip_path="url(#%s_clip)" % uid)
    # a flame pictogram on a white diamond: "this burns"
    out += polygon([(0, 8), (18, 26), (0, 44), (-18, 26)], fill="#ffffff", stroke=RED, sw=3)
    out += path("M0,14 C9,24 8,34 0,36 C-8,34 -9,26 -2,20 C-1,26 2,26 0,14 Z", fill=ORANGE,
                stroke="none", sw=0)
    out += path(d, sw=3.5)
    # glass lip round the open mouth
    out += rect(-neck_w / 2 - 3, -76, neck_w + 6, 9, r=4, fill="#dff4fb", sw=3)
    out += shine(-22, -14, 6, 76, opacity=0.7)
    return out


def bottle(uid):
    return group(bottle_body(uid), transform="translate(%s %s) rotate(%s)" % (
        fmt(BOTTLE_W / 2.0), fmt(BOTTLE_H / 2.0), BOTTLE_TURN))


def stream():
    """Ethanol running from the mouth onto the powder: it leaves the mouth
    at the upper right of this picture and lands at its lower left."""
    w, h = 44, 60
    out = linear("st_g", [(0, "#c4ecff"), (1, "#7cc8f2")])
    d = "M25,12 C19,26 13,38 9,58 L21,58 C24,42 29,28 35,18 Z"
    out += path(d, fill=url("st_g"), stroke="#3f93cc", sw=2.5)
    out += path("M28,20 C25,30 22,38 19,52", stroke="#ffffff", sw=2, opacity=0.8)
    out += ellipse(16, 57, 9, 3, fill="#d9f3ff", stroke="#5aa9d6", sw=1.5, opacity=0.9)
    return w, h, out


def bottle_icon():
    return group(bottle_body("bi"), transform="translate(45 66) scale(0.78) rotate(-8)")


# ---------------------------------------------------------------- lighter
LIGHTER_W, LIGHTER_H = 240, 260


def lighter(uid, on):
    """A long-nosed gas lighter: a steel nozzle from the lower left corner up
    to a red grip at the upper right, with its trigger underneath."""
    out = linear(uid + "_noz", [(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)], 0, 0, 0, 1)
    out += linear(uid + "_grip", [(0, "#ff7b6e"), (0.5, RED), (1, "#a8261f")], 0, 0, 0, 1)
    # drawn along the x axis, then turned 47 degrees up from the corner
    body = rect(0, -10, 190, 20, r=7, fill=url(uid + "_noz"))
    body += rect(-4, -12, 18, 24, r=5, fill=STEEL_DARK)  # the tip
    body += line(30, -4, 170, -4, stroke="#ffffff", sw=3, opacity=0.7)
    # trigger, pulled in when the lighter is on
    tx = 196 if not on else 203
    body += path("M%s,10 L%s,40 Q%s,48 %s,48 L%s,48 L%s,10 Z" % (
        tx, tx - 4, tx - 4, tx + 4, tx + 14, tx + 18), fill="#7d1b16")
    body += path("M172,-28 L300,-32 Q330,-32 330,0 L330,14 Q330,44 300,42 L252,36 "
                 "Q228,32 212,20 L172,18 Z", fill=url(uid + "_grip"))
    body += rect(266, -32, 26, 12, r=4, fill=YELLOW)  # child lock
    for x in (270, 282, 294, 306):
        body += line(x, -10, x, 18, stroke="#a8261f", sw=3, opacity=0.8)
    body += shine(190, -15, 90, 6, opacity=0.45)
    if on:
        body += circle(2, 0, 7, fill="#ffd23f", stroke="none", sw=0, opacity=0.5)
    return out + group(body, transform="translate(10 250) rotate(-47) scale(0.76)")


# ---------------------------------------------------------------- dark sheet

def dark_sheet():
    """A deep night blue, a little lighter in the middle, with faint stars
    that drift round when the sheet slowly turns at the end."""
    w, h = 1024, 768
    out = radial("dk", [(0, "#2a2650", 0.72), (0.7, "#120f2a", 0.84), (1, "#07061a", 0.9)],
                 r=0.75)
    out += rect(0, 0, w, h, fill=url("dk"), stroke="none", sw=0)
    for i in range(46):
        x = (i * 193 + 71) % w
        y = (i * 131 + 37) % h
        r = 2 + (i * 7) % 5
        out += twinkle(x, y, r * 1.6, fill="#fff6c8", opacity=0.18 + (i % 4) * 0.06)
    return w, h, out


# ---------------------------------------------------------------- output

def main(out):
    for k in DISHES:
        dy = POWDER_Y[k] - 135  # cancels the game's own offset of this bowl's parts
        write(out, "Phase3_tool%d_bowlBack" % k, BW, BH, bowl_back(k))
        write(out, "Phase3_tool%d_bowlBefore" % k, BW, BH, powder(k, False, dy))
        write(out, "Phase3_tool%d_bowlAfter" % k, BW, BH, powder(k, True, dy))
        write(out, "Phase3_tool%d_bowlFront" % k, BW, BH, bowl_front(k, dy))
        # drawer icon: the dish of powder, smaller
        write(out, "Phase3_PanelImage%d" % k, 130, 100,
              group(whole_bowl(k), transform="scale(0.94) translate(-23 -112)"))

    write(out, "Phase3_mithenolBottal", BOTTLE_W, BOTTLE_H, bottle("bt"))
    w, h, body = stream()
    write(out, "Phase3_mithenolFlow", w, h, body)
    write(out, "Phase3_PanelImage6", 90, 136, bottle_icon())

    write(out, "Phase3_Lighter_off", LIGHTER_W, LIGHTER_H, lighter("lo", False))
    write(out, "Phase3_Lighter_On", LIGHTER_W, LIGHTER_H, lighter("ln", True))
    write(out, "Phase3_PanelImage7", 150, 110,
          group(lighter("li", False), transform="translate(24 -6) scale(0.5) rotate(26 120 130)"))

    w, h, body = dark_sheet()
    write(out, "Phase3_Transperent", w, h, body)


if __name__ == "__main__":
    main(sys.argv[1])
