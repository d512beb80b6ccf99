"""Builds a contact sheet of every picture made in this folder, for looking
at them side by side: python3 contact_sheet.py OUT.png [filter]

Runs the generator scripts into a scratch folder, renders every SVG (also the
hand-written ones here) and lays them out with ImageMagick's montage, each
tile labelled with its shipped name, on mid-grey so that transparency shows.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.join(HERE, "..", "lib")
FONT = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"


def main(out, pattern=""):
    work = tempfile.mkdtemp(prefix="shell_sheet_")
    svgdir = os.path.join(work, "svg")
    os.makedirs(svgdir)
    env = dict(os.environ, PYTHONPATH=LIB)
    for script in sorted(glob.glob(os.path.join(HERE, "*.gen.py"))):
        subprocess.run([sys.executable, script, svgdir], check=True, cwd=HERE, env=env)
    svgs = sorted(glob.glob(os.path.join(svgdir, "*.svg")))
    svgs += sorted(p for p in glob.glob(os.path.join(HERE, "*.svg")) if not p.endswith(".part.svg"))
    pngs = []
    for svg in svgs:
        name = os.path.splitext(os.path.basename(svg))[0]
        if pattern and pattern not in name:
            continue
        png = os.path.join(work, name + ".png")
        subprocess.run(["rsvg-convert", svg, "-o", png], check=True)
        pngs.append(png)
    subprocess.run(["montage", "-label", "%t"] + pngs + [
        "-geometry", "260x220>+6+6", "-tile", "6x",
        "-background", "#8a8f96", "-pointsize", "13", "-font", FONT, out], check=True)
    shutil.rmtree(work)
    print(out, len(pngs), "pictures")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "")
