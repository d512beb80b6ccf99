"""Language popup pictures: the box, the close button, the portrait backdrop
and one button per language, each name written in its own language."""

import sys

from frontend_glyphs import SCRIPTS, pen_word, width_for
from frontend_svg import INK, circle, linear, path, radial, rect, shine, text, twinkle, write

OUT = sys.argv[1] if len(sys.argv) > 1 else "."

# Language numbers in the order the popup's buttons use; a name is either
# text for the shipped font or the key of a hand-drawn script.
LANGUAGES = ["zh", "Français", "Deutsch", "Español", "Русский", "ko", "ja", "Nederlands", "ar",
             "hi", "English"]

BUTTON_COLOURS = [("#ff9a8a", "#e0473a"), ("#8fc8ff", "#2f72d8"), ("#ffe07a", "#e3a21c"),
                  ("#ffc98a", "#e07d2a"), ("#d4a9ff", "#8a4ad2"), ("#8fe0f0", "#2aa3c6"),
                  ("#ffa0c8", "#e04b8c"), ("#ffb37a", "#e5622e"), ("#9fe88e", "#3fae46"),
                  ("#ffd08a", "#e8902a"), ("#a8c8ff", "#4a6ad8")]

BTN_W, BTN_H = 250, 130


def language_buttons():
    for n, name in enumerate(LANGUAGES):
        light, dark = BUTTON_COLOURS[n]
        defs = linear("btn", [(0, light), (1, dark)])
        body = [
            rect(10, 14, 234, 110, r=40, fill=INK, stroke="none", sw=0, opacity=0.3),
            rect(6, 6, 238, 110, r=40, fill="url(#btn)", sw=5),
            shine(30, 14, 190, 16, 0.45),
        ]
        if name in SCRIPTS:
            glyphs = SCRIPTS[name]
            height = 70 if "pen" in glyphs else 64
            # keep wide scripts inside the button
            while width_for(glyphs, height) > 200:
                height -= 2
            body.append(pen_word(glyphs, 125, 62, height,
                                 pen=max(6, height * glyphs.get("pen", 0.13))))
        else:
            size = min(48, int(330 / len(name)))
            body.append(text(125, 62 + size * 0.36, name, size, fill="#ffffff", sw=8))
        write(OUT, "Language_%d" % n, BTN_W, BTN_H, "".join(body), defs)


def popup_box():
    # Drawn upright for the portrait layout; the landscape layout turns it a
    # quarter turn, so the shading is kept even in every direction.
    defs = (radial("boxFill", [(0, "#fffbea"), (1, "#fde6b0")], 0.5, 0.5, 0.7)
            + linear("boxFrame", [(0, "#ffb86b"), (1, "#e97d2c")], 0, 0, 1, 1))
    w, h = 600, 760
    body = "".join([
        rect(4, 4, w - 8, h - 8, r=54, fill=INK, stroke="none", sw=0, opacity=0.3),
        rect(12, 12, w - 24, h - 24, r=48, fill="url(#boxFrame)", sw=5),
        rect(36, 36, w - 72, h - 72, r=32, fill="url(#boxFill)", sw=4),
        twinkle(64, 64, 14, fill="#ffc94a"), twinkle(w - 64, 64, 14, fill="#ffc94a"),
        twinkle(64, h - 64, 14, fill="#ffc94a"), twinkle(w - 64, h - 64, 14, fill="#ffc94a"),
    ])
    write(OUT, "PopUp_Box", w, h, body, defs)


def close_button():
    defs = linear("closeRed", [(0, "#ff8a7a"), (1, "#d8352a")])
    body = "".join([
        circle(45, 48, 38, fill=INK, stroke="none", sw=0, opacity=0.3),
        circle(45, 45, 38, fill="url(#closeRed)", sw=4),
        path("M20,34 A28,28 0 0,1 70,34", stroke="#ffffff", sw=6, opacity=0.5),
        path("M31,31 L59,59 M59,31 L31,59", stroke=INK, sw=16),
        path("M31,31 L59,59 M59,31 L31,59", stroke="#ffffff", sw=9),
    ])
    write(OUT, "PopUp_Close", 90, 90, body, defs)


def portrait_backdrop():
    # The portrait layout's full-screen item: it dims the screen underneath.
    body = rect(0, 0, 768, 1024, fill="#3a2414", stroke="none", sw=0, opacity=0.55)
    write(OUT, "Complete_PopupBg", 768, 1024, body)


if __name__ == "__main__":
    language_buttons()
    popup_box()
    close_button()
    portrait_backdrop()
