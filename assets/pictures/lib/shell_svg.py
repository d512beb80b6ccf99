"""SVG building blocks for the pictures of the experiment table, its panels
and the equipment screen.

Every function returns plain SVG text. Shapes are drawn in the picture-book
style of the game: flat colours, soft gradients and a dark warm outline.
"""

import math
import os

# Dark warm outline around every shape.
INK = "#5a3a22"
OUTLINE = 3

# Warm palette for wood and paper; saturated colours for tools.
WOOD_PALE = "#f6cf96"
WOOD_LIGHT = "#eab070"
WOOD = "#d48c4c"
WOOD_DARK = "#a8612c"
WOOD_DEEP = "#7d4520"
CREAM = "#fff6df"
RED = "#e8473b"
RED_DARK = "#b82e26"
ORANGE = "#f7942f"
YELLOW = "#ffd23f"
GREEN = "#5cc45a"
GREEN_DARK = "#3a9a3e"
TEAL = "#2bb5a8"
BLUE = "#3f8fe8"
BLUE_DARK = "#2a64b8"
SKY = "#8fd8fa"
PURPLE = "#9a5ad6"
PINK = "#f56fa8"
WATER = "#8fd3f5"
GLASS = "#dff4fb"
STEEL_LIGHT = "#f4f7fa"
STEEL = "#c3ccd5"
STEEL_DARK = "#7f8b97"
CHALK_BOARD = "#2f6a4f"


def fmt(v):
    """Numbers with at most two decimals keep the files short and stable."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


def document(width, height, body):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
        % (width, height, width, height, body))


def write(outdir, name, width, height, body):
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(document(width, height, body))


def _stops(stops):
    out = []
    for st in stops:
        o, c = st[0], st[1]
        a = st[2] if len(st) > 2 else None
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(float(o)), c, (' stop-opacity="%s"' % fmt(float(a))) if a is not None else ""))
    return "".join(out)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A gradient over the bounding box of the shape that uses it."""
    return '<defs><linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient></defs>' % (
        gid, fmt(float(x1)), fmt(float(y1)), fmt(float(x2)), fmt(float(y2)), _stops(stops))


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    return ('<defs><radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s'
            '</radialGradient></defs>' % (gid, fmt(float(cx)), fmt(float(cy)), fmt(float(r)),
                                          fmt(float(fx)), fmt(float(fy)), _stops(stops)))


def blur_filter(fid, amount):
    return ('<defs><filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter></defs>' % (fid, fmt(float(amount))))


def url(gid):
    return "url(#%s)" % gid


def rect(x, y, w, h, r=0, fill="none", stroke=INK, sw=OUTLINE, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r or None, ry=r or None,
                                 fill=fill, stroke=stroke, stroke_width=sw, **kw)


def circle(cx, cy, r, fill="none", stroke=INK, sw=OUTLINE, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                   stroke_width=sw, **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=INK, sw=OUTLINE, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                    stroke_width=sw, **kw)


def path(d, fill="none", stroke=INK, sw=OUTLINE, **kw):
    kw.setdefault("stroke_linejoin", "round")
    kw.setdefault("stroke_linecap", "round")
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, stroke=stroke, stroke_width=sw, **kw))


def polygon(pts, fill="none", stroke=INK, sw=OUTLINE, **kw):
    kw.setdefault("stroke_linejoin", "round")
    p = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    return '<polygon points="%s" %s/>' % (p, attrs(fill=fill, stroke=stroke, stroke_width=sw, **kw))


def line(x1, y1, x2, y2, stroke=INK, sw=OUTLINE, **kw):
    kw.setdefault("stroke_linecap", "round")
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, **kw)


def group(body, transform=None, **kw):
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), body)


def place(body, x, y, scale=1.0, rotate=0.0):
    """Moves a drawing made around its own origin to (x, y)."""
    t = "translate(%s %s)" % (fmt(float(x)), fmt(float(y)))
    if rotate:
        t += " rotate(%s)" % fmt(float(rotate))
    if scale != 1.0:
        t += " scale(%s)" % fmt(float(scale))
    return group(body, transform=t)


def text(x, y, s, size, fill="#ffffff", stroke=INK, sw=5, font="Comfortaa", weight="bold",
         anchor="middle", **kw):
    """Lettering with its outline painted under the fill."""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return "<text %s>%s</text>" % (attrs(
        x=x, y=y, font_family=font, font_weight=weight, font_size=size, text_anchor=anchor,
        fill=fill, stroke=stroke if sw else None, stroke_width=sw or None,
        stroke_linejoin="round", paint_order="stroke", **kw), s)


def formula(x, y, parts, size, fill=INK, font="Carlito", anchor="middle"):
    """A chemical formula: parts alternate normal text and subscript digits,
    e.g. ["H", "3", "BO", "3"]."""
    spans = []
    for i, p in enumerate(parts):
        if not p:
            continue
        if i % 2 == 0:
            spans.append('<tspan font-size="%s" dy="%s">%s</tspan>' % (
                fmt(float(size)), fmt(0.0 if i == 0 else -size * 0.25), p))
        else:
            spans.append('<tspan font-size="%s" dy="%s">%s</tspan>' % (
                fmt(size * 0.68), fmt(size * 0.25), p))
    return '<text %s>%s</text>' % (attrs(x=x, y=y, font_family=font, font_weight="bold",
                                         text_anchor=anchor, fill=fill), "".join(spans))


def shine(x, y, w, h, opacity=0.5, r=None):
    """A soft white highlight strip."""
    return rect(x, y, w, h, r=min(w, h) / 2.0 if r is None else r, fill="#ffffff",
                stroke="none", sw=0, opacity=opacity)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, fill=YELLOW, stroke=INK, sw=OUTLINE, inner=0.48, rot=-90.0, **kw):
    return polygon(star_points(cx, cy, r, r * inner, rot=rot), fill=fill, stroke=stroke, sw=sw, **kw)


def twinkle(cx, cy, r, fill="#ffffff", opacity=1.0):
    """A four-pointed sparkle with curved sides."""
    k = r * 0.18
    v = [cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r,
         cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx, cy - r]
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
        fmt(float(a)) for a in v)
    return '<path d="%s" fill="%s" opacity="%s"/>' % (d, fill, fmt(float(opacity)))


def pts_path(pts, closed=True):
    d = "M" + " L".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    return d + (" Z" if closed else "")


def rounded_polygon(pts, r):
    """Path of a polygon whose corners are rounded with radius r."""
    n = len(pts)
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1)
        l2 = math.hypot(*v2)
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + "%s,%s" % (fmt(float(a[0])), fmt(float(a[1]))))
        d.append("Q%s,%s %s,%s" % (fmt(float(p1[0])), fmt(float(p1[1])),
                                   fmt(float(b[0])), fmt(float(b[1]))))
    return " ".join(d) + " Z"
