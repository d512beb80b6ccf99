"""Title screen pictures: backdrops, the three title words, the play plate,
button and light, the sound switch, the language button and the warning."""

import sys

from frontend_lettering import letter_defs, word
from frontend_scenery import lab_backdrop
from frontend_svg import (INK, circle, ellipse, fmt, group, linear, path, rect, shine, text,
                          twinkle, write)

OUT = sys.argv[1] if len(sys.argv) > 1 else "."

# Wide-screen pictures are shown unscaled in a 480 x 320 design and centred
# 44 units to the right, so they are 568 wide to cover the whole view; the
# view shows their left 480 units.
WIDE_W, WIDE_H = 568, 320
WIDE_K = 320.0 / 768.0


def backdrops():
    for name, w, h, k, seen in (("main_bg", 1024, 768, 1.0, 1024),
                                ("main_bg_iphone5", WIDE_W, WIDE_H, WIDE_K, 480)):
        defs, body = lab_backdrop(w, h, k, "#7fd3f7", "#c8f1ff", "#ffffff", seed=3,
                                  visible_width=seen)
        write(OUT, name, w, h, body, defs)


def title_words():
    # Top line: the game's name, also the heading of the level screen.
    write(OUT, "english_fizzo", 560, 96,
          word(280, 72, "Fizzbench", 70, start=4), letter_defs())
    # The two big words that drop in and wobble.
    write(OUT, "english_benchle", 700, 180,
          word(350, 138, "Science", 150, start=0), letter_defs())
    write(OUT, "english_quorble", 420, 180,
          word(195, 138, "Lab", 156, start=3)
          + group(twinkle(0, 0, 26, fill="#fff27a"), transform="translate(372,48)")
          + group(twinkle(0, 0, 16, fill="#ffffff"), transform="translate(392,104)"),
          letter_defs())


def plate_shape(x, y, w, h):
    return rect(x, y, w, h, r=h / 2.0, fill="url(#plateWood)", sw=5)


def play_plate():
    defs = linear("plateWood", [(0, "#f7c98a"), (0.55, "#dd9550"), (1, "#b06a30")]) + linear(
        "plateInset", [(0, "#a5622c"), (1, "#c98447")])
    body = "".join([
        ellipse(220, 160, 200, 12, fill=INK, stroke="none", sw=0, opacity=0.25),
        plate_shape(10, 14, 420, 140),
        rect(34, 34, 372, 100, r=50, fill="url(#plateInset)", sw=4),
        shine(60, 22, 320, 10, 0.4),
        # screws that hold the plate
        circle(30, 84, 7, fill="#ffe08a", sw=3), circle(410, 84, 7, fill="#ffe08a", sw=3),
    ])
    write(OUT, "playbg", 440, 170, body, defs)


def play_button():
    defs = linear("playGreen", [(0, "#a8f07c"), (0.5, "#4fc545"), (1, "#2e9a33")])
    body = "".join([
        rect(6, 6, 348, 96, r=48, fill="url(#playGreen)", sw=5),
        shine(34, 14, 290, 22, 0.5),
        circle(62, 54, 30, fill="#ffffff", sw=4),
        path("M52,38 L80,54 L52,70 Z", fill="#ff9f2e", stroke=INK, sw=3.5),
        text(210, 76, "PLAY", 60, fill="#ffffff", sw=8),
    ])
    write(OUT, "main_play", 360, 108, body, defs)


def play_light():
    # Drawn over the plate: a glowing rim with sparkles, clear in the middle.
    defs = ('<filter id="glow" x="-30%" y="-60%" width="160%" height="220%">'
            '<feGaussianBlur stdDeviation="9"/></filter>')
    body = "".join([
        rect(40, 34, 420, 140, r=70, fill="none", stroke="#fff36a", sw=22, filter="url(#glow)",
             opacity=0.9),
        rect(40, 34, 420, 140, r=70, fill="none", stroke="#ffffff", sw=4, opacity=0.8),
        twinkle(52, 40, 26, fill="#fffbd0"), twinkle(450, 168, 22, fill="#fffbd0"),
        twinkle(456, 46, 14, fill="#ffffff"), twinkle(60, 170, 12, fill="#ffffff"),
        twinkle(250, 24, 12, fill="#ffffff"),
    ])
    write(OUT, "playbg-light", 500, 208, body, defs)


def round_button(size, grad, content):
    c = size / 2.0
    return "".join([
        circle(c, c + 3, c - 6, fill=INK, stroke="none", sw=0, opacity=0.3),
        circle(c, c, c - 6, fill="url(#%s)" % grad, sw=4),
        path("M%s,%s A%s,%s 0 0,1 %s,%s" % (fmt(c - (c - 16) * 0.8), fmt(c - (c - 16) * 0.45),
                                           fmt(c - 16), fmt(c - 16), fmt(c + (c - 16) * 0.8),
                                           fmt(c - (c - 16) * 0.45)),
             stroke="#ffffff", sw=6, opacity=0.5),
        content,
    ])


def speaker(on):
    body = [path("M26,40 L40,40 L56,26 L56,70 L40,56 L26,56 Z", fill="#ffffff", sw=4)]
    if on:
        body += [path("M64,36 Q72,48 64,60", stroke="#ffffff", sw=6),
                 path("M64,36 Q72,48 64,60", stroke=INK, sw=2),
                 path("M71,28 Q84,48 71,68", stroke="#ffffff", sw=6),
                 path("M71,28 Q84,48 71,68", stroke=INK, sw=2)]
    else:
        body += [path("M64,36 L82,60 M82,36 L64,60", stroke=INK, sw=11),
                 path("M64,36 L82,60 M82,36 L64,60", stroke="#ff5a4a", sw=6)]
    return "".join(body)


def sound_switches():
    defs = (linear("btnOrange", [(0, "#ffd06a"), (1, "#f0801c")])
            + linear("btnGrey", [(0, "#d8dde3"), (1, "#97a1ad")]))
    write(OUT, "main_sound-on", 96, 96, round_button(96, "btnOrange", speaker(True)), defs)
    write(OUT, "main_sound-off", 96, 96, round_button(96, "btnGrey", speaker(False)), defs)


def language_button():
    defs = (linear("btnBlue", [(0, "#8fdcff"), (1, "#2f7fe0")])
            + linear("globe", [(0, "#9ff0b0"), (1, "#3fb56a")]))
    globe = "".join([
        circle(55, 55, 30, fill="#4fb0ff", sw=4),
        path("M33,42 Q44,36 50,44 Q56,52 48,58 Q40,64 34,58 Z", fill="url(#globe)", sw=3),
        path("M58,30 Q70,34 76,46 Q70,50 62,46 Q56,40 58,30 Z", fill="url(#globe)", sw=3),
        path("M60,62 Q72,60 74,70 Q66,80 58,76 Z", fill="url(#globe)", sw=3),
        ellipse(55, 55, 14, 30, stroke="#ffffff", sw=2, opacity=0.6),
        path("M25,55 L85,55", stroke="#ffffff", sw=2, opacity=0.6),
    ])
    write(OUT, "main_multi", 110, 110, round_button(110, "btnBlue", globe), defs)


def warning_panel():
    """The card at layout size, centred on (512, 384). The texts are labels
    drawn over it: a small red heading at y 214 and the message in the
    middle, so the card keeps its middle plain."""
    return "".join([
        rect(0, 0, 1024, 768, fill="#3a2414", stroke="none", sw=0, opacity=0.55),
        rect(300, 156, 436, 560, r=36, fill=INK, stroke="none", sw=0, opacity=0.3),
        rect(292, 146, 440, 560, r=36, fill="url(#warnFrame)", sw=5),
        rect(314, 168, 396, 516, r=24, fill="url(#warnPaper)", sw=4),
        # heading band behind the red "WARNING"
        rect(382, 194, 260, 34, r=17, fill="#fff3a8", sw=3),
        # hazard sign above the message
        group("".join([
            path("M0,-46 L46,34 L-46,34 Z", fill="#ffd23f", sw=5, stroke_linejoin="round"),
            rect(-6, -20, 12, 32, r=6, fill=INK, stroke="none", sw=0),
            circle(0, 22, 6, fill=INK, stroke="none", sw=0),
        ]), transform="translate(512,288)"),
        # small stars in the corners of the card
        twinkle(346, 200, 14, fill="#ffc94a"), twinkle(678, 200, 14, fill="#ffc94a"),
        twinkle(346, 650, 14, fill="#ffc94a"), twinkle(678, 650, 14, fill="#ffc94a"),
    ])


def warning():
    defs = (linear("warnFrame", [(0, "#ffb86b"), (1, "#e97d2c")])
            + linear("warnPaper", [(0, "#fffbea"), (1, "#fdeec4")]))
    write(OUT, "Warning-popup", 1024, 768, warning_panel(), defs)
    # The wide-screen panel is the same card at the wide-screen's per-axis
    # factors, centred 44 units right like every wide-screen picture.
    wide = group(warning_panel(), transform="translate(44,0) scale(%s,%s)" % (
        fmt(480 / 1024.0), fmt(320 / 768.0)))
    wide = rect(0, 0, WIDE_W, WIDE_H, fill="#3a2414", stroke="none", sw=0, opacity=0.55) + \
        group(wide.replace('opacity="0.55"', 'opacity="0"', 1))
    write(OUT, "Warning-popup-iPhone5", WIDE_W, WIDE_H, wide, defs)


if __name__ == "__main__":
    backdrops()
    title_words()
    play_plate()
    play_button()
    play_light()
    sound_switches()
    language_button()
    warning()
