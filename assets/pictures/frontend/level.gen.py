"""Level screen pictures: the backdrops, the back button and the twelve
experiment buttons of the paged strip."""

import sys

from frontend_levels import CARD_H, CARD_W, card, defs
from frontend_scenery import lab_backdrop
from frontend_svg import INK, circle, linear, path, write

OUT = sys.argv[1] if len(sys.argv) > 1 else "."


def backdrops():
    # A warmer room than the title screen, without props: the strip of
    # buttons fills the middle and its neighbours peek in at both edges.
    for name, w, h, k in (("level_bg", 1024, 768, 1.0),
                          ("level_iphone-bg", 568, 320, 320.0 / 768.0)):
        bdefs, body = lab_backdrop(w, h, k, "#ffd98f", "#fff1cf", "#ffb35a", seed=11,
                                   props=False)
        write(OUT, name, w, h, body, bdefs)


def back_button():
    c = 55
    bdefs = linear("backGrad", [(0, "#ffd06a"), (1, "#f0801c")])
    body = "".join([
        circle(c, c + 3, 49, fill=INK, stroke="none", sw=0, opacity=0.3),
        circle(c, c, 49, fill="url(#backGrad)", sw=4),
        path("M27,40 A36,36 0 0,1 83,40", stroke="#ffffff", sw=6, opacity=0.5),
        path("M70,55 L38,55 M52,38 L35,55 L52,72", stroke=INK, sw=18),
        path("M70,55 L38,55 M52,38 L35,55 L52,72", stroke="#ffffff", sw=10),
    ])
    write(OUT, "level_back", 110, 110, body, bdefs)


def buttons():
    d = defs()
    for n in range(1, 13):
        write(OUT, "level%d" % n, CARD_W, CARD_H, card(n), d)


if __name__ == "__main__":
    backdrops()
    back_button()
    buttons()
