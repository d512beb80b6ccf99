"""Puts this folder's pictures together the way the game places them, to judge
them in place: python3 preview_scenes.py OUTDIR

Writes table.png (the experiment table with some drawers open and a tool in
one), equipment_N.png for a few experiments, popup.png (a conclusion panel
over the table) and the wide-screen table. Positions follow the game's layout
canvas (origin bottom-left, 1024 x 768).
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.join(HERE, "..", "lib")

# Where the equipment screen puts the pictures and names of a few experiments.
LAYOUT = {
    1: [("eq_Aluminum Pipe", "Aluminium", (513, 519), (513, 409)),
        ("eq_Bowl", "Bowl", (357, 262), (357, 182)),
        ("eq_Copper Pipe", "Copper Pipe", (792, 516), (792, 406)),
        ("eq_Magnet", "Magnet", (655, 265), (655, 185)),
        ("eq_Pvc Pipe", "Pvc Pipe", (232, 520), (232, 410))],
    3: [("eq_Boric Acid", "Boric Acid", (755, 552), (755, 472)),
        ("eq_Calcium Chloride", "Calcium Chloride", (775, 209), (775, 129)),
        ("eq_Copper Sulphate", "Copper Sulphate", (328, 384), (328, 304)),
        ("eq_Ethanol", "Ethanol", (502, 561), (502, 481)),
        ("eq_Gas Lighter1", "Gas Lighter", (250, 542), (250, 462)),
        ("eq_Sodium Tetraborate Decahydrate", "Sodium Tetraborate Decahnydrate", (348, 207), (348, 127)),
        ("eq_Strontium Chloride", "Strontium Chloride", (708, 378), (708, 298))],
    8: [("eq_Baking Soda", "Baking Soda", (239, 270), (239, 160)),
        ("eq_Candle", "Candle", (229, 524), (229, 414)),
        ("eq_Gas Lighter2", "Gas Lighter", (781, 267), (781, 157)),
        ("eq_Jar", "Jug", (804, 513), (784, 403)),
        ("eq_Spoon", "Spoon", (514, 507), (514, 417)),
        ("eq_Vinegar", "Vinegar", (517, 279), (517, 169))],
}


def size_of(png):
    out = subprocess.run(["identify", "-format", "%w %h", png], check=True, capture_output=True,
                         text=True).stdout.split()
    return int(out[0]), int(out[1])


class Canvas:
    def __init__(self, pics, width=1024, height=768):
        self.pics = pics
        self.w, self.h = width, height
        self.items = []

    def put(self, name, x, y, sx=1.0, sy=None, opacity=1.0, rotate=0.0):
        """Image centred at layout point (x, y), like a sprite with anchor 0.5."""
        sy = sx if sy is None else sy
        png = os.path.join(self.pics, name + ".png")
        if not os.path.exists(png):
            print("not drawn yet:", name)
            return
        w, h = size_of(png)
        t = "translate(%.1f %.1f) rotate(%.1f) scale(%.3f %.3f)" % (x, self.h - y, rotate, sx, sy)
        self.items.append('<image transform="%s" x="%.1f" y="%.1f" width="%d" height="%d" '
                          'opacity="%.2f" xlink:href="%s"/>' % (
                              t, -w / 2.0, -h / 2.0, w, h, opacity, os.path.basename(png)))

    def label(self, s, x, y, size=30, fill="#ffffff"):
        s = s.replace("&", "&amp;")
        self.items.append('<text x="%.1f" y="%.1f" font-family="Comfortaa" font-weight="bold" '
                          'font-size="%d" fill="%s" text-anchor="middle" dominant-baseline="middle">'
                          '%s</text>' % (x, self.h - y, size, fill, s))

    def textbox(self, lines, x, y_top, size=30, fill="#ffffff"):
        for i, s in enumerate(lines):
            self.items.append('<text x="%.1f" y="%.1f" font-family="Comfortaa" font-weight="bold" '
                              'font-size="%d" fill="%s">%s</text>' % (
                                  x, self.h - y_top + size * (i + 1) * 1.15, size, fill, s))

    def save(self, out):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               'width="%d" height="%d"><rect width="100%%" height="100%%" fill="#000"/>%s</svg>' % (
                   self.w, self.h, "".join(self.items)))
        # rsvg only loads pictures that sit beside the SVG that names them
        tmp = os.path.join(self.pics, "_scene.svg")
        with open(tmp, "w") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", tmp, "-o", out], check=True)
        os.remove(tmp)


SLOT_Y = [749, 557, 364, 170, -20]


def play_area(c, open_slots=(), wide=False):
    if wide:
        c.put("playArea_BG_Iphone_5", 284, 160)
    else:
        c.put("playArea_BG", 512, 384)
    k = 0.46875 if wide else 1.0
    ky = 0.4166667 if wide else 1.0
    shift = 44 if wide else 0
    s = (k + ky) / 2
    c.put("playArea_Round_Animation_Back", 512 * k + shift, 384 * ky, s)
    c.put("playArea_Round_Animation_Front", 512 * k + shift, 384 * ky, s, rotate=20)
    layers = []
    for i in range(10):
        left = i < 5
        y = SLOT_Y[i % 5] * ky
        x = (38 * k - 8 + shift) if (left and wide) else (990 * k + 8 + shift) if wide else (38 if left else 990)
        dx = (100 * k if left else -100 * k) if i in open_slots else 0
        side = "Right" if left else "Left"
        centre = "playArea_IPAD_Panle_Center_Part_Right" if left else "playArea_IPAD_Panle_center-Part_Left"
        layers.append((20 - i, "playArea_IPAD_Panle_Back_Part_" + side, x, y))
        layers.append((49 - 2 * i if i < 9 else 31, "playArea_IPAD_Panle_Front_Part_" + side, x, y))
        layers.append((48 - 2 * i if i < 9 else 0, centre, x + dx, y))
    for z, name, x, y in sorted(layers, key=lambda t: t[0]):
        c.put(name, x, y, k, ky)


def main(outdir):
    os.makedirs(outdir, exist_ok=True)
    pics = tempfile.mkdtemp(prefix="shell_prev_")
    try:
        scenes(outdir, pics)
    finally:
        shutil.rmtree(pics)
    print("written to", outdir)


def scenes(outdir, pics):
    env = dict(os.environ, PYTHONPATH=LIB)
    for script in sorted(glob.glob(os.path.join(HERE, "*.gen.py"))):
        subprocess.run([sys.executable, script, pics], check=True, cwd=HERE, env=env)
    for svg in glob.glob(os.path.join(pics, "*.svg")) + glob.glob(os.path.join(HERE, "*.svg")):
        name = os.path.splitext(os.path.basename(svg))[0]
        subprocess.run(["rsvg-convert", svg, "-o", os.path.join(pics, name + ".png")], check=True)

    c = Canvas(pics)
    play_area(c, open_slots=(1, 2, 6, 7))
    c.put("eq_Copper Pipe", 138, 528, 0.8, opacity=150 / 255.0)
    c.put("eq_Bowl", 880, 330, 0.8)
    c.put("eq_Magnet", 502, 400, 1.0)
    c.put("Indication2", 323, 563, 0.8)
    c.put("Indication_Hand", 568 + 50, 458)
    c.put("playArea_Border", 512, 384)
    c.put("Setting_setting", 50, 700, 0)
    c.put("Setting_menu1", 150, 700)
    c.put("Setting_soundon", 250, 700)
    c.save(os.path.join(outdir, "table.png"))

    c = Canvas(pics, 568, 320)
    play_area(c, open_slots=(1, 7), wide=True)
    c.put("playArea_Iphone_5_Border", 284, 160)
    c.save(os.path.join(outdir, "table_wide.png"))

    for n in (1, 3, 8):
        c = Canvas(pics)
        c.put("eq_screeen_Ipad-BG", 512, 384)
        c.put("equiment_panel", 512, 384)
        c.put("lbltittle_panel", 512, 684)
        c.label("Equipments we use in this experiment", 512, 700)
        c.put("Setting_next", 950, 685)
        for pic, label, (px, py), (lx, ly) in LAYOUT[n]:
            c.put(pic, px, py)
            c.label(label, lx, ly)
        c.save(os.path.join(outdir, "equipment_%d.png" % n))
    if not os.path.exists(os.path.join(pics, "UI_Colclusion-Panel.png")):
        return

    c = Canvas(pics)
    play_area(c)
    c.put("playArea_Border", 512, 384)
    c.put("eq_screeen_Ipad-BG", 512, 384, 2.0, 1.0)
    c.put("UI_Colclusion-Panel", 512, 384, 1.12, 1.0)
    c.textbox(["When a magnet is dropped down through a copper", "pipe, it feels a resistive force. The falling",
               "magnet induces a current in the copper pipe and", "by Lenz's Law- the current creates a magnetic",
               "field that opposes the changing field of the", "falling magnet. Thus, the magnet is \"repelled\"",
               "and falls very slowly."], 180, 580)
    c.save(os.path.join(outdir, "popup.png"))


if __name__ == "__main__":
    main(sys.argv[1])
