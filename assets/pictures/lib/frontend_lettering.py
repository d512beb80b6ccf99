"""Chunky picture-book lettering: one colour per letter, thick warm outline,
a white rim and a soft drop shadow."""

from frontend_svg import INK, fmt, linear

# Light/dark pairs for the letters, cycled along a word.
LETTER_COLOURS = [
    ("#ff8a7a", "#e2382c"),  # red
    ("#ffc766", "#f08a1c"),  # orange
    ("#fff07a", "#f2c21a"),  # yellow
    ("#9be88a", "#3fae3c"),  # green
    ("#8fdcff", "#2f8fe0"),  # blue
    ("#d6a6ff", "#8e4ad4"),  # purple
    ("#ff9fd0", "#e54b96"),  # pink
]


def letter_defs(prefix="L"):
    return "".join(linear("%s%d" % (prefix, i), [(0, a), (1, b)])
                   for i, (a, b) in enumerate(LETTER_COLOURS))


def word(x, y, s, size, start=0, prefix="L", outline=None, shadow=True, spacing=0,
         font="Comfortaa", colours=None):
    """Multi-coloured word centred on x, baseline y.

    colours: optional list of gradient indexes to use instead of the cycle.
    """
    outline = outline if outline is not None else max(4, size * 0.09)
    spans = []
    for i, ch in enumerate(s):
        if ch == " ":
            spans.append("<tspan> </tspan>")
            continue
        idx = colours[i % len(colours)] if colours else (start + i) % len(LETTER_COLOURS)
        spans.append('<tspan fill="url(#%s%d)">%s</tspan>' % (prefix, idx, ch))
    common = ('font-family="%s" font-weight="bold" font-size="%s" text-anchor="middle" '
              'letter-spacing="%s"' % (font, fmt(float(size)), fmt(float(spacing))))
    out = []
    if shadow:
        out.append('<text x="%s" y="%s" %s fill="%s" stroke="%s" stroke-width="%s" '
                   'stroke-linejoin="round" opacity="0.35">%s</text>' % (
                       fmt(float(x + size * 0.04)), fmt(float(y + size * 0.07)), common,
                       INK, INK, fmt(float(outline * 2)), s))
    # white rim outside the dark outline makes the word pop from any background
    out.append('<text x="%s" y="%s" %s fill="#ffffff" stroke="#ffffff" stroke-width="%s" '
               'stroke-linejoin="round">%s</text>' % (
                   fmt(float(x)), fmt(float(y)), common, fmt(float(outline * 2 + size * 0.06)), s))
    out.append('<text x="%s" y="%s" %s stroke="%s" stroke-width="%s" stroke-linejoin="round" '
               'paint-order="stroke">%s</text>' % (
                   fmt(float(x)), fmt(float(y)), common, INK, fmt(float(outline * 2)),
                   "".join(spans)))
    return "".join(out)
