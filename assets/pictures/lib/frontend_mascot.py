"""The game's mascot, a smiling, bubbling flask, and the sunburst behind it:
drawn on the splash picture and on the game's icon."""

import math

from frontend_svg import INK, bubble, circle, ellipse, fmt, path, rect


def sunburst(cx, cy, rays=18, r=900):
    out = []
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        out.append('<path d="M%s,%s L%s,%s L%s,%s Z" fill="#ffffff" opacity="0.22"/>' % (
            fmt(float(cx)), fmt(float(cy)), fmt(cx + r * math.cos(a0)), fmt(cy + r * math.sin(a0)),
            fmt(cx + r * math.cos(a1)), fmt(cy + r * math.sin(a1))))
    return "".join(out)


def mascot():
    """A big round flask with a happy face, centred on its bulb."""
    glass = "M-40,-230 L-40,-118 A130,130 0 1,0 40,-118 L40,-230 Z"
    return "".join([
        ellipse(0, 140, 150, 18, fill=INK, stroke="none", sw=0, opacity=0.25),
        path(glass, fill="url(#glass)", stroke="none", sw=0),
        path("M-126,-10 A128,128 0 0,0 126,-10 Q60,-30 0,-12 Q-60,6 -126,-10 Z",
             fill="url(#liqGreen)", stroke="none", sw=0),
        path("M-126,-10 Q-60,6 0,-12 Q60,-30 126,-10", stroke=INK, sw=4),
        path(glass, stroke=INK, sw=6),
        rect(-56, -254, 112, 30, r=14, fill="#ffffff", sw=6),
        path("M-92,-60 Q-112,-10 -96,40", stroke="#ffffff", sw=14, opacity=0.75),
        # face
        ellipse(-42, 30, 12, 16, fill=INK, stroke="none", sw=0),
        ellipse(42, 30, 12, 16, fill=INK, stroke="none", sw=0),
        circle(-38, 24, 4, fill="#ffffff", stroke="none", sw=0),
        circle(46, 24, 4, fill="#ffffff", stroke="none", sw=0),
        path("M-30,62 Q0,90 30,62", stroke=INK, sw=6),
        ellipse(-74, 62, 16, 9, fill="#ff8aa8", stroke="none", sw=0, opacity=0.7),
        ellipse(74, 62, 16, 9, fill="#ff8aa8", stroke="none", sw=0, opacity=0.7),
        # bubbles rising out of the neck
        bubble(10, -300, 24, sw=4), bubble(-30, -350, 16, sw=3.5), bubble(26, -392, 12, sw=3),
        bubble(-50, 100, 10), bubble(40, 96, 8),
    ])
