"""Small SVG building blocks shared by the front-end screen pictures.

Everything returns plain SVG text so the generator scripts stay readable and
an artist can open the rendered .svg files in Inkscape.
"""

import math
import os

# Dark warm outline used around every shape of the picture book style.
INK = "#5a3a22"

# Warm palette for wood, paper and frames; saturated colours for the tools.
WOOD_LIGHT = "#f3b872"
WOOD = "#d98f4a"
WOOD_DARK = "#a8612c"
CREAM = "#fff6df"
PAPER = "#fdebc4"
SKY_TOP = "#7fd3f7"
SKY_BOTTOM = "#d8f4ff"
RED = "#e8473b"
ORANGE = "#f7942f"
YELLOW = "#ffd23f"
GREEN = "#5cc45a"
TEAL = "#2bb5a8"
BLUE = "#3f8fe8"
PURPLE = "#9a5ad6"
PINK = "#f56fa8"


def fmt(v):
    """Numbers with at most two decimals keep the files short and stable."""
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


def document(width, height, body, defs=""):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" '
        'xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="0 0 %d %d">\n'
        "<defs>\n%s\n</defs>\n%s\n</svg>\n" % (width, height, width, height, defs, body)
    )


def write(outdir, name, width, height, body, defs=""):
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(document(width, height, body, defs))


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(
        '<stop offset="%s" stop-color="%s"%s/>'
        % (fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a is not None else "")
        for o, c, a in (_stop(st) for st in stops)
    )
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s)


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join(
        '<stop offset="%s" stop-color="%s"%s/>'
        % (fmt(o), c, (' stop-opacity="%s"' % fmt(a)) if a is not None else "")
        for o, c, a in (_stop(st) for st in stops)
    )
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>' % (
        gid, fmt(cx), fmt(cy), fmt(r), fmt(fx), fmt(fy), s)


def _stop(st):
    if len(st) == 2:
        return st[0], st[1], None
    return st


def rect(x, y, w, h, r=0, fill="none", stroke=INK, sw=3, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r, ry=r, fill=fill,
                                 stroke=stroke, stroke_width=sw, **kw)


def circle(cx, cy, r, fill="none", stroke=INK, sw=3, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                   stroke_width=sw, **kw)


def ellipse(cx, cy, rx, ry, fill="none", stroke=INK, sw=3, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                    stroke_width=sw, **kw)


def path(d, fill="none", stroke=INK, sw=3, **kw):
    kw.setdefault("stroke_linejoin", "round")
    kw.setdefault("stroke_linecap", "round")
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, stroke=stroke, stroke_width=sw, **kw))


def group(body, transform=None, **kw):
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), body)


def text(x, y, s, size, fill="#ffffff", stroke=INK, sw=6, font="Comfortaa",
         weight="bold", anchor="middle", **kw):
    """Lettering with a thick outline painted under the fill."""
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return '<text %s>%s</text>' % (attrs(
        x=x, y=y, font_family=font, font_weight=weight, font_size=size,
        text_anchor=anchor, fill=fill, stroke=stroke, stroke_width=sw,
        stroke_linejoin="round", paint_order="stroke", **kw), s)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def polygon(pts, fill="none", stroke=INK, sw=3, **kw):
    p = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    kw.setdefault("stroke_linejoin", "round")
    return '<polygon points="%s" %s/>' % (p, attrs(fill=fill, stroke=stroke, stroke_width=sw, **kw))


def star(cx, cy, r, fill=YELLOW, stroke=INK, sw=3, inner=0.48):
    return polygon(star_points(cx, cy, r, r * inner), fill=fill, stroke=stroke, sw=sw)


def twinkle(cx, cy, r, fill="#ffffff", opacity=1.0):
    """A four-pointed sparkle with curved sides."""
    k = r * 0.18
    d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
        fmt(float(v)) for v in (
            cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r,
            cx - k, cy + k, cx - r, cy, cx - k, cy - k, cx, cy - r)))
    return '<path d="%s" fill="%s" opacity="%s"/>' % (d, fill, fmt(opacity))


def bubble(cx, cy, r, fill="#ffffff", opacity=0.85, sw=2.5):
    """A soap-like bubble with a shine."""
    return (circle(cx, cy, r, fill=fill, stroke=INK, sw=sw, fill_opacity=opacity)
            + ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.28, r * 0.18, fill="#ffffff",
                      stroke="none", sw=0, transform="rotate(-35 %s %s)" % (
                          fmt(float(cx - r * 0.35)), fmt(float(cy - r * 0.35)))))


def shine(x, y, w, h, opacity=0.45):
    """Soft white highlight strip for glossy buttons."""
    return rect(x, y, w, h, r=min(w, h) / 2.0, fill="#ffffff", stroke="none", sw=0,
                opacity=opacity)
