"""The game's icon: the splash picture's smiling flask on its sunburst, in a
rounded square, drawn once and written at every size a desktop asks for."""

import sys

from frontend_mascot import mascot, sunburst
from frontend_scenery import prop_defs
from frontend_svg import INK, group, radial, rect, write

OUT = sys.argv[1] if len(sys.argv) > 1 else "."
SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
S = 512  # the drawing's own size


def icon(size):
    defs = prop_defs() + radial("iconSky", [(0, "#fff6c8"), (0.55, "#ffd27a"), (1, "#f7a04a")],
                                0.5, 0.55, 0.75) + (
        '<clipPath id="iconShape"><rect x="16" y="16" width="480" height="480" rx="96"/></clipPath>')
    art = "".join([
        group("".join([
            rect(0, 0, S, S, fill="url(#iconSky)", stroke="none", sw=0),
            sunburst(256, 290, rays=14, r=420),
        ]), clip_path="url(#iconShape)"),
        rect(16, 16, 480, 480, r=96, fill="none", stroke=INK, sw=12),
        # The flask with its bubbles spans 560 units, its middle 123 above
        # the bulb's centre: scaled into the square with a margin.
        group(mascot(), transform="translate(256,344) scale(0.74)"),
    ])
    body = group(art, transform="scale(%g)" % (size / S))
    write(OUT, "fizzbench-icon-%d" % size, size, size, body, defs)


if __name__ == "__main__":
    for n in SIZES:
        icon(n)
