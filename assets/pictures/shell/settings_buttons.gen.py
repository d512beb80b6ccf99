"""The round buttons of the settings row (settings, menu, sound on and off)
and the equipment screen's next button.

The row's buttons stand 100 units apart, so each is a 96 unit disc.
"""

import math
import sys

from shell_svg import (BLUE, BLUE_DARK, GREEN, GREEN_DARK, INK, ORANGE, RED, circle, ellipse,
                       group, linear, path, polygon, rect, write)

SIZE = 100
NEXT_SIZE = 112


def disc(uid, size, light, dark):
    """A glossy round button with a darker rim below."""
    c = size / 2.0
    r = c - 4
    out = linear(uid + "_face", [(0, light), (1, dark)])
    out += circle(c, c + 3, r, fill=dark, sw=3.5)
    out += circle(c, c, r - 1, fill=url_(uid + "_face"), sw=3.5)
    out += ellipse(c, c - r * 0.5, r * 0.62, r * 0.3, fill="#ffffff", stroke="none", sw=0,
                   opacity=0.35)
    return out


def url_(gid):
    return "url(#%s)" % gid


def white(body):
    """An icon: white with the outline colour under it."""
    return group(body, fill="#ffffff", stroke=INK, stroke_width=3, stroke_linejoin="round")


def gear(c, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4) - 90)
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d = "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"
    d += " M%.1f,%.1f a%.1f,%.1f 0 1 0 0.1,0 Z" % (c, c - r_in * 0.42, r_in * 0.42, r_in * 0.42)
    return '<path d="%s" fill-rule="evenodd" fill="#ffffff" stroke="%s" stroke-width="3" ' \
           'stroke-linejoin="round"/>' % (d, INK)


def speaker(x, y):
    return polygon([(x - 20, y - 9), (x - 9, y - 9), (x + 4, y - 21), (x + 4, y + 21), (x - 9, y + 9),
                    (x - 20, y + 9)], fill="#ffffff", sw=3)


def settings_button():
    c = SIZE / 2.0
    return disc("s", SIZE, "#ffb25e", ORANGE) + gear(c, 30, 22)


def menu_button():
    c = SIZE / 2.0
    body = disc("m", SIZE, "#8fe07a", GREEN_DARK)
    for dx in (-14, 14):
        for dy in (-14, 14):
            body += rect(c + dx - 11, c + dy - 11, 22, 22, r=5, fill="#ffffff", sw=3)
    return body


def sound_on_button():
    c = SIZE / 2.0
    out = disc("on", SIZE, "#7dc0ff", BLUE_DARK) + speaker(c - 6, c)
    for r in (13, 24):
        k = r * math.cos(math.radians(45))
        d = "M%.1f,%.1f A%d,%d 0 0 1 %.1f,%.1f" % (c + k, c - k, r, r, c + k, c + k)
        out += path(d, stroke=INK, sw=9.5) + path(d, stroke="#ffffff", sw=4.5)
    return out


def sound_off_button():
    c = SIZE / 2.0
    out = disc("off", SIZE, "#a9c3dc", "#5f7e9c") + speaker(c - 8, c)
    for a, b in (((c + 8, c - 11), (c + 28, c + 11)), ((c + 28, c - 11), (c + 8, c + 11))):
        out += path("M%.1f,%.1f L%.1f,%.1f" % (a + b), stroke=INK, sw=11)
        out += path("M%.1f,%.1f L%.1f,%.1f" % (a + b), stroke=RED, sw=6)
    return out


def next_button():
    c = NEXT_SIZE / 2.0
    out = disc("n", NEXT_SIZE, "#8fe07a", GREEN_DARK)
    out += polygon([(c - 24, c - 10), (c + 2, c - 10), (c + 2, c - 24), (c + 28, c), (c + 2, c + 24),
                    (c + 2, c + 10), (c - 24, c + 10)], fill="#ffffff", sw=3.5)
    return out


def main(outdir):
    write(outdir, "Setting_setting", SIZE, SIZE, settings_button())
    write(outdir, "Setting_menu1", SIZE, SIZE, menu_button())
    write(outdir, "Setting_soundon", SIZE, SIZE, sound_on_button())
    write(outdir, "Setting_soundof", SIZE, SIZE, sound_off_button())
    write(outdir, "Setting_next", NEXT_SIZE, NEXT_SIZE, next_button())


if __name__ == "__main__":
    main(sys.argv[1])
