#!/usr/bin/env python3
"""Builds every shipped data file of the game from the sources in assets/.

    python3 tools/build_assets.py --out build/assets [-j N] [--force] [--verbose]

Only what changed since the last build is remade (see fizzassets/jobs.py).
Generated picture sources come first, then everything else in parallel.
Finally the manifest of built files is written and files whose source was
removed are deleted."""

import argparse
import fcntl
import os
import sys

# No bytecode caches in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fizzassets import effects, fonts, manifest, music, narration, particles, pictures, strings
from fizzassets.jobs import BuildError, Context, run_jobs
from fizzassets.tables import check_unique

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--assets", default=os.path.join(ROOT, "assets"), help="source folder")
    p.add_argument("--out", default=os.path.join(ROOT, "build", "assets"), help="folder of shipped files")
    p.add_argument("--work", help="folder of the builder's own records (default: OUT-work)")
    p.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)))
    p.add_argument("--force", action="store_true", help="remake everything")
    p.add_argument("--verbose", action="store_true", help="show every command")
    return p.parse_args()


def build(args):
    out = os.path.abspath(args.out)
    work = os.path.abspath(args.work or out.rstrip("/") + "-work")
    os.makedirs(out, exist_ok=True)
    os.makedirs(work, exist_ok=True)
    ctx = Context(out, work, args.verbose)

    ran = run_jobs(pictures.gen_jobs(args.assets, work), ctx, args.jobs, args.force)
    jobs = (pictures.picture_jobs(args.assets, work) + particles.particle_jobs(args.assets) +
            narration.narration_jobs(args.assets) + effects.effect_jobs(args.assets) +
            music.music_jobs(args.assets) + strings.string_jobs(args.assets) +
            fonts.font_jobs(args.assets))
    check_unique([(o, j.kind) for j in jobs for o in j.outputs], "assets")
    names = [o for j in jobs for o in j.outputs]
    if manifest.MANIFEST in names:
        raise BuildError(f"'{manifest.MANIFEST}' is the builder's own list; choose another name")
    # Longest jobs first, so a long narration does not start last.
    order = {"music": 0, "narration": 1}
    jobs.sort(key=lambda j: order.get(j.kind, 2))
    ran += run_jobs(jobs, ctx, args.jobs, args.force)

    for old in manifest.remove_stale(out, names):
        print(f"removed {old} (its source is gone)", file=sys.stderr)
    manifest.write_built(out, names)

    expected = manifest.read_expected(args.assets)
    missing = sorted(set(expected) - set(names))
    unlisted = sorted(set(names) - set(expected))
    if missing:
        print(f"warning: {len(missing)} expected files have no source yet:", file=sys.stderr)
        for name in missing:
            print(f"  {name}", file=sys.stderr)
    for name in unlisted:
        print(f"warning: {name} is built but not listed in assets/{manifest.MANIFEST}", file=sys.stderr)
    print(f"assets: {len(names)} files, {ran} remade, in {out}", file=sys.stderr)


def main():
    args = parse_args()
    work = os.path.abspath(args.work or os.path.abspath(args.out).rstrip("/") + "-work")
    os.makedirs(work, exist_ok=True)
    # Presets build at the same time into the one shared folder: one at a time.
    with open(os.path.join(work, "lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            build(args)
        except BuildError as e:
            print(f"asset build failed:\n{e}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
