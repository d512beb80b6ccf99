"""Renders every front-end picture and builds review sheets.

    python3 contact_sheet.py OUTDIR

writes OUTDIR/png/*.png, OUTDIR/sheet.png (every picture with its name) and
mock-ups of the screens as the game lays them out (title.png, warning.png,
level.png, language.png) so the pictures can be judged together.
Needs rsvg-convert and ImageMagick's montage.
"""

import glob
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.join(os.path.dirname(HERE), "lib")
FONT = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"


def render_all(out):
    svg_dir = os.path.join(out, "svg")
    png_dir = os.path.join(out, "png")
    for d in (svg_dir, png_dir):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
    env = dict(os.environ, PYTHONPATH=LIB)
    for gen in sorted(glob.glob(os.path.join(HERE, "*.gen.py"))):
        subprocess.check_call([sys.executable, gen, svg_dir], env=env)
    for svg in sorted(glob.glob(os.path.join(HERE, "*.svg"))):
        shutil.copy(svg, svg_dir)
    for svg in sorted(glob.glob(os.path.join(svg_dir, "*.svg"))):
        name = os.path.splitext(os.path.basename(svg))[0]
        subprocess.check_call(["rsvg-convert", svg, "-o", os.path.join(png_dir, name + ".png")])
    return png_dir


def size_of(png):
    with open(png, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def place(png_dir, name, x, y, sx=1.0, sy=None, anchor=(0.5, 0.5), rot=0, opacity=1.0):
    """An <image> at layout point (x, y) (origin bottom-left, like the game)."""
    sy = sx if sy is None else sy
    path = os.path.join(png_dir, name + ".png")
    w, h = size_of(path)
    ty = 768 - y
    return ('<g transform="translate(%g,%g) rotate(%g) scale(%g,%g)" opacity="%g">'
            '<image xlink:href="file://%s" x="%g" y="%g" width="%d" height="%d"/></g>' % (
                x, ty, rot, sx, sy, opacity, path, -anchor[0] * w, -(1 - anchor[1]) * h, w, h))


def mockup(out, png_dir, name, items, w=1024, h=768):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d">%s</svg>' % (w, h, "".join(items)))
    src = os.path.join(out, name + ".svg")
    with open(src, "w") as f:
        f.write(svg)
    subprocess.check_call(["rsvg-convert", src, "-o", os.path.join(out, name + ".png")])


def mockups(out, p):
    title = [place(p, "main_bg", 512, 384),
             place(p, "english_fizzo", 507, 730),
             place(p, "english_benchle", 516, 533),
             place(p, "english_quorble", 512, 401),
             place(p, "playbg", 512, 204),
             place(p, "main_play", 514, 204),
             place(p, "playbg-light", 514, 203),
             place(p, "main_sound-on", 1000, 384, anchor=(1, 1))]
    mockup(out, p, "title", title)
    # the warning's two labels, wrapped as a 300-wide label would wrap them
    lines = ["KIDS SHOULD NOT", "PERFORM THESE", "EXPERIMENTS", "WITHOUT ADULT", "SUPERVISION."]
    labels = ['<text x="512" y="%g" font-family="Carlito" font-size="20" fill="red" '
              'text-anchor="middle">WARNING</text>' % (768 - 554 + 7)]
    labels += ['<text x="512" y="%g" font-family="Carlito" font-size="30" text-anchor="middle">'
               '%s</text>' % (768 - 434 + 28 + 36 * i, t) for i, t in enumerate(lines)]
    mockup(out, p, "warning", title + [place(p, "Warning-popup", 512, 384)] + labels)
    if os.path.exists(os.path.join(p, "level1.png")):
        level = [place(p, "level_bg", 512, 384), place(p, "english_fizzo", 507, 730),
                 place(p, "level_back", 0, 768, anchor=(0, 1)),
                 place(p, "level12", 0, 409, 0.45, 0.6),
                 place(p, "level1", 512, 409, 0.9),
                 place(p, "level2", 1024, 409, 0.45, 0.6)]
        mockup(out, p, "level", level)
    if os.path.exists(os.path.join(p, "Language_0.png")):
        grid = [(269, 594), (440, 594), (605, 594), (765, 594), (269, 393), (440, 393),
                (605, 393), (765, 393), (269, 201), (440, 201), (605, 201)]
        lang = title + [place(p, "PopUp_Box", 512, 384, rot=90),
                        place(p, "PopUp_Close", 880, 691)]
        lang += [place(p, "Language_%d" % n, x, y, 0.6, 0.7) for n, (x, y) in enumerate(grid)]
        mockup(out, p, "language", lang)


def sheet(out, png_dir):
    pngs = sorted(glob.glob(os.path.join(png_dir, "*.png")))
    subprocess.check_call(["montage", "-font", FONT, "-label", "%t\\n%wx%h", "-pointsize", "14",
                           "-background", "#bfbfbf", "-geometry", "240x200+8+8",
                           "-tile", "6x"] + pngs + [os.path.join(out, "sheet.png")])


if __name__ == "__main__":
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "/tmp/frontend-sheet")
    os.makedirs(out, exist_ok=True)
    pngs = render_all(out)
    mockups(out, pngs)
    sheet(out, pngs)
    print(out)
