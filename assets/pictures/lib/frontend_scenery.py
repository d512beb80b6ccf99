"""Lab props and backdrops for the front-end screens (title, splash, levels).

Each prop is drawn around its own origin at a 1:1 size and placed with a
transform, so the same flask appears on the wall of the title screen, on the
splash and, smaller, on the wide-screen backdrops.
"""

from frontend_svg import (INK, WOOD, WOOD_DARK, WOOD_LIGHT, bubble, circle, ellipse, fmt,
                          group, linear, path, radial, rect, twinkle)


def prop_defs():
    """Gradients used by the props; include once per picture."""
    return "".join([
        linear("woodTop", [(0, WOOD_LIGHT), (1, WOOD)]),
        linear("woodFront", [(0, WOOD), (1, WOOD_DARK)]),
        linear("glass", [(0, "#ffffff", 0.75), (1, "#d7f3ff", 0.55)], 0, 0, 1, 0),
        linear("liqGreen", [(0, "#9ef07a"), (1, "#3fb54a")]),
        linear("liqPink", [(0, "#ff9ccc"), (1, "#e8478f")]),
        linear("liqBlue", [(0, "#8fd8ff"), (1, "#2f86e0")]),
        linear("liqOrange", [(0, "#ffd07a"), (1, "#f08a24")]),
        linear("liqPurple", [(0, "#d3a2ff"), (1, "#8a47d0")]),
        linear("brass", [(0, "#ffe08a"), (1, "#c98f2a")]),
        linear("steel", [(0, "#f4f7fb"), (0.5, "#c3ccd6"), (1, "#8d99a6")], 0, 0, 1, 0),
    ])


def round_flask(liquid="liqGreen", bubbles=True):
    """Round-bottomed flask, 150 wide, from y -190 (neck top) to +80."""
    glass = "M-18,-190 L-18,-66 A75,75 0 1,0 18,-66 L18,-190 Z"
    body = [
        path(glass, fill="url(#glass)", stroke="none", sw=0),
        # liquid: the lower part of the bulb (circle centre (0, 7), radius 73)
        path("M-72,14 A73,73 0 0,0 72,14 Z", fill="url(#%s)" % liquid, stroke="none", sw=0),
        path("M-72,14 Q0,30 72,14", stroke=INK, sw=3),
        path(glass, stroke=INK, sw=4),
        rect(-26, -204, 52, 18, r=8, fill="#ffffff", sw=4),
        path("M-44,-30 Q-60,0 -50,30", stroke="#ffffff", sw=8, opacity=0.8),
    ]
    if bubbles:
        body += [bubble(-20, 40, 9), bubble(18, 54, 6), bubble(4, -232, 12),
                 bubble(-16, -268, 8), bubble(14, -300, 6)]
    return "".join(body)


def cone_flask(liquid="liqPink", bubbles=True):
    """Erlenmeyer flask, 150 wide at the base, from y -170 to 0."""
    glass = "M-16,-170 L-16,-110 L-72,-12 Q-76,0 -62,0 L62,0 Q76,0 72,-12 L16,-110 L16,-170 Z"
    body = [
        path(glass, fill="url(#glass)", stroke="none", sw=0),
        path("M-50,-55 L-72,-12 Q-76,0 -62,0 L62,0 Q76,0 72,-12 L50,-55 Z",
             fill="url(#%s)" % liquid, stroke="none", sw=0),
        path("M-50,-55 L50,-55", stroke=INK, sw=3),
        path(glass, stroke=INK, sw=4),
        rect(-23, -182, 46, 16, r=7, fill="#ffffff", sw=4),
        path("M-44,-30 L-30,-56", stroke="#ffffff", sw=7, opacity=0.8),
    ]
    if bubbles:
        body += [bubble(-10, -22, 7), bubble(20, -34, 5), bubble(2, -200, 9),
                 bubble(-12, -226, 6)]
    return "".join(body)


def test_tube(liquid, height=150):
    """A single test tube, 32 wide, from y -height to 0 (round bottom at 0)."""
    h = height
    glass = "M-16,%s L-16,-16 A16,16 0 0,0 16,-16 L16,%s" % (-h, -h)
    return "".join([
        path(glass, fill="url(#glass)", stroke="none", sw=0),
        path("M-14,%s L-14,-16 A14,14 0 0,0 14,-16 L14,%s Z" % (fmt(-h * 0.5), fmt(-h * 0.5)),
             fill="url(#%s)" % liquid, stroke="none", sw=0),
        path(glass, stroke=INK, sw=4),
        rect(-20, -h - 6, 40, 10, r=5, fill="#ffffff", sw=3.5),
        path("M-8,%s L-8,-20" % fmt(-h * 0.8), stroke="#ffffff", sw=5, opacity=0.7),
    ])


def tube_rack(liquids=("liqBlue", "liqOrange", "liqPurple")):
    """Wooden rack holding three test tubes; 190 wide, from y -170 to 0."""
    out = [rect(-95, -70, 190, 22, r=8, fill="url(#woodTop)", sw=4),
           rect(-88, -48, 14, 48, r=4, fill="url(#woodFront)", sw=3.5),
           rect(74, -48, 14, 48, r=4, fill="url(#woodFront)", sw=3.5),
           rect(-95, -14, 190, 14, r=6, fill="url(#woodFront)", sw=4)]
    tubes = []
    for i, liq in enumerate(liquids):
        x = -55 + 55 * i
        tubes.append(group(test_tube(liq, 150), transform="translate(%d,-18)" % x))
    return "".join(tubes + out)


def magnet(scale=1.0):
    """Red horseshoe magnet with silver tips, opening downwards; 120 x 130."""
    return group("".join([
        path("M-60,60 L-60,0 A60,60 0 0,1 60,0 L60,60 L26,60 L26,0 A26,26 0 0,0 -26,0 "
             "L-26,60 Z", fill="#e8473b", stroke=INK, sw=4),
        rect(-60, 38, 34, 26, r=3, fill="url(#steel)", sw=4),
        rect(26, 38, 34, 26, r=3, fill="url(#steel)", sw=4),
        path("M-46,0 A46,46 0 0,1 -10,-44", stroke="#ffffff", sw=7, opacity=0.55),
    ]), transform="scale(%s)" % fmt(float(scale)))


def table(width, top, height):
    """Wooden table edge across the whole width: a top strip and a front."""
    return "".join([
        rect(-10, top, width + 20, 26, r=10, fill="url(#woodTop)", sw=4),
        rect(-10, top + 24, width + 20, height, r=0, fill="url(#woodFront)", sw=4),
        path("M0,%s L%s,%s" % (top + 60, width, top + 60), stroke=WOOD_DARK, sw=3, opacity=0.5),
        path("M0,%s L%s,%s" % (top + 100, width, top + 100), stroke=WOOD_DARK, sw=3,
             opacity=0.35),
    ])


def wall_pattern(width, height, colour, seed=1, count=26, scale=1.0):
    """Soft circles and sparkles on the wall; deterministic placement."""
    out = []
    x = seed * 7919
    for i in range(count):
        x = (x * 1103515245 + 12345) % 2147483648
        px = (x >> 8) % width
        x = (x * 1103515245 + 12345) % 2147483648
        py = (x >> 8) % height
        x = (x * 1103515245 + 12345) % 2147483648
        r = (8 + (x >> 8) % 26) * scale
        if i % 3 == 0:
            out.append(twinkle(px, py, r * 0.9, fill="#ffffff", opacity=0.55))
        else:
            out.append(circle(px, py, r, fill=colour, stroke="none", sw=0, opacity=0.35))
    return "".join(out)


def wall(width, height, top, bottom, glow="#ffffff"):
    """Wall gradient with a soft light in the middle."""
    return "".join([
        linear("wallGrad", [(0, top), (1, bottom)]),
        radial("wallGlow", [(0, glow, 0.75), (1, glow, 0)], 0.5, 0.45, 0.55),
    ]), "".join([
        rect(0, 0, width, height, fill="url(#wallGrad)", stroke="none", sw=0),
        rect(0, 0, width, height, fill="url(#wallGlow)", stroke="none", sw=0),
    ])


def lab_backdrop(width, height, k, wall_top, wall_bottom, pattern, seed, props=True,
                 visible_width=None):
    """The lab room of the title and level screens.

    width/height: picture size; k: size of the props relative to the
    1024 x 768 layout (wide-screen pictures use the 320/768 factor).
    visible_width: how much of the picture the screen shows from its left
    edge (the wide-screen view shows 480 of 568); props stay inside it.
    Returns (defs, body).
    """
    wdefs, wbody = wall(width, height, wall_top, wall_bottom)
    table_top = height - 150 * k
    body = [wbody, wall_pattern(width, int(table_top), pattern, seed, scale=max(k, 0.6))]
    body.append(group(table(width / k, table_top / k, 200), transform="scale(%s)" % fmt(k)))
    if props:
        def place(x, y, s, g):
            return group(g, transform="translate(%s,%s) scale(%s)" % (
                fmt(float(x)), fmt(float(y)), fmt(float(s * k))))

        ty = table_top + 14 * k
        body.append(place(95 * k, ty - 75 * k, 0.95, round_flask("liqGreen")))
        body.append(place(230 * k, ty, 0.8, tube_rack()))
        right = visible_width or width
        body.append(place(right - 150 * k, ty, 1.0, cone_flask("liqPink")))
        body.append(place(right - 38 * k, ty - 34 * k, 0.42,
                          group(magnet(), transform="rotate(180)")))
    return prop_defs() + wdefs, "".join(body)


def soft_shadow(cx, cy, rx, ry, opacity=0.25):
    return ellipse(cx, cy, rx, ry, fill="#5a3a22", stroke="none", sw=0, opacity=opacity)
