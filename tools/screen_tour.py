#!/usr/bin/env python3
"""Plays the screen tour and experiment 1 at three window sizes and puts every
screenshot on one contact sheet, to check that nothing is off screen, cut or
out of shape on any profile.

Usage: screen_tour.py FIZZBENCH ASSETS_DIR OUT.png
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

SIZES = [(1024, 768), (1136, 640), (2208, 1242)]
HERE = pathlib.Path(__file__).resolve().parent
SCRIPTS = [HERE / "screen_tour.script", HERE.parent / "tests/e2e/exp1_playthrough.script"]


def wide(w: int, h: int) -> bool:
    # The wide-screen phones: a 16:9-ish landscape window of one of their sizes.
    return (w, h) in {(568, 320), (1136, 640), (1334, 750), (1704, 960), (2208, 1242)}


def tour_text(template: str, w: int, h: int) -> str:
    """Fills in the points that depend on the profile: things placed without
    the wide-screen offset (U(x)) and the language popup's close button."""
    offset_in_layout = 44 / (480 / 1024) if wide(w, h) else 0.0
    text = re.sub(r"U\(([-0-9.]+)\)", lambda m: f"{float(m[1]) - offset_in_layout:.6f}", template)
    return text.replace("@CLOSE_X@", "860" if wide(w, h) else "880")


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("fizzbench")
    ap.add_argument("assets")
    ap.add_argument("out")
    args = ap.parse_args()
    montage = shutil.which("montage")
    if not montage:
        print("screen_tour: 'montage' (imagemagick) is missing; run scripts/install-deps", file=sys.stderr)
        return 1
    shots = []
    with tempfile.TemporaryDirectory(prefix="fizz_tour_") as tmp:
        for w, h in SIZES:
            for script in SCRIPTS:
                run = pathlib.Path(tmp) / f"{w}x{h}_{script.stem}"
                run.mkdir()
                (run / script.name).write_text(tour_text(script.read_text(), w, h))
                cmd = [args.fizzbench, "--headless", "--window", f"{w}x{h}", "--seed", "1",
                       "--assets", args.assets, "--settings", str(run / "settings.xml"),
                       "--script", str(run / script.name)]
                done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                      env={"SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "dummy"})
                if done.returncode != 0:
                    print(done.stderr, file=sys.stderr)
                    print(f"screen_tour: {script.name} failed at {w}x{h}", file=sys.stderr)
                    return 1
                shots += sorted(run.glob("*.png"))
        font = pathlib.Path(args.assets) / "Carlito-Regular.ttf"
        # One row a screen, one column a window size.
        shots.sort(key=lambda p: (p.parent.name.split("_", 1)[1], p.name, SIZES.index(
            tuple(int(v) for v in p.parent.name.split("_")[0].split("x")))))
        labelled = []
        for p in shots:
            labelled += ["-label", f"{p.parent.name.split('_')[0]} {p.stem}", str(p)]
        cols = len(SIZES)
        pathlib.Path(args.out).parent.mkdir(parents=True, exist_ok=True)
        cmd = [montage, "-font", str(font), "-background", "#f4efe6", "-fill", "#5a3a22",
               "-pointsize", "12", *labelled, "-geometry", "240x180>+6+6", "-tile", f"{cols}x",
               "-title", "Fizzbench screen tour", args.out]
        subprocess.run(cmd, check=True)
        # Keep the full-size shots beside the sheet, for a closer look.
        full = pathlib.Path(args.out).with_suffix("")
        shutil.rmtree(full, ignore_errors=True)
        full.mkdir(parents=True)
        for p in shots:
            shutil.copy(p, full / f"{p.parent.name.split('_')[0]}_{p.name}")
    print(f"screen_tour: {len(shots)} screenshots -> {args.out} (full size in {full})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
