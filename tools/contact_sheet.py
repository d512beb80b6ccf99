#!/usr/bin/env python3
"""One PNG showing every built picture with its name, for judging the art at a glance.

Usage: contact_sheet.py ASSETS_DIR OUT.png [--only PREFIX ...]
Each picture is shown on a checkerboard (so transparency reads) scaled into
a fixed cell, with its file name underneath.
"""
import argparse
import pathlib
import shutil
import subprocess
import sys


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("assets")
    ap.add_argument("out")
    ap.add_argument("--only", nargs="*", default=[], help="keep names starting with these prefixes")
    ap.add_argument("--cell", type=int, default=180)
    args = ap.parse_args()

    montage = shutil.which("montage")
    if not montage:
        print("contact_sheet: 'montage' (imagemagick) is missing; run scripts/install-deps", file=sys.stderr)
        return 1
    pictures = sorted(p for p in pathlib.Path(args.assets).glob("*.png")
                      if not args.only or any(p.name.startswith(o) for o in args.only))
    if not pictures:
        print(f"contact_sheet: no pictures in {args.assets}", file=sys.stderr)
        return 1
    cols = 10
    # Each name is its own argument, so spaces are safe; the '[0]' suffix
    # stops imagemagick reading an '@' in a name as a list file.
    # Labels in the font the build ships: imagemagick's default may be absent.
    font = pathlib.Path(args.assets) / "Carlito-Regular.ttf"
    cmd = [montage, "-font", str(font), "-background", "#f4efe6", "-fill", "#5a3a22", "-pointsize", "11",
           "-label", "%t\\n%wx%h", *[f"{p}[0]" for p in pictures],
           "-geometry", f"{args.cell}x{args.cell}>+10+10", "-tile", f"{cols}x",
           "-title", f"Fizzbench pictures ({len(pictures)})", args.out]
    subprocess.run(cmd, check=True)
    print(f"contact_sheet: {len(pictures)} pictures -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
