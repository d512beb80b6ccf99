"""The splash picture shown for two seconds at launch: the game's name over
a smiling, bubbling flask on a sunburst."""

import sys

from frontend_lettering import letter_defs, word
from frontend_mascot import mascot, sunburst
from frontend_scenery import prop_defs
from frontend_svg import group, radial, rect, text, twinkle, write

OUT = sys.argv[1] if len(sys.argv) > 1 else "."
W, H = 1024, 768


def splash():
    defs = (prop_defs() + letter_defs()
            + radial("splashSky", [(0, "#fff6c8"), (0.55, "#ffd27a"), (1, "#f7a04a")], 0.5, 0.55,
                     0.75))
    body = "".join([
        rect(0, 0, W, H, fill="url(#splashSky)", stroke="none", sw=0),
        sunburst(512, 430),
        group(mascot(), transform="translate(512,460) scale(0.95)"),
        word(512, 690, "Fizzbench", 130, start=0),
        twinkle(180, 200, 34, fill="#ffffff"), twinkle(850, 170, 28, fill="#ffffff"),
        twinkle(240, 430, 20, fill="#fff6b0"), twinkle(800, 420, 24, fill="#fff6b0"),
        twinkle(120, 600, 16, fill="#ffffff"), twinkle(910, 590, 18, fill="#ffffff"),
        text(512, 752, "science experiments for kids", 28, fill="#ffffff", sw=6),
    ])
    write(OUT, "Splash_ipad_landscape@Normal", W, H, body, defs)


if __name__ == "__main__":
    splash()
