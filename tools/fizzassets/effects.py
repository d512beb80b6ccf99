"""Sound effects, synthesised with sox from the recipes in effects.txt.

Each effect is a few layers ("at SECONDS = sox effects", each generated from
silence with sox's synth and started at its offset), mixed, passed through an
optional common chain ("post = ...") and levelled to a peak of "level" dBFS,
which is kept below the narration's so no effect is louder than the voice."""

import glob
import os
import shlex

from . import audio, blocks
from .blocks import read_blocks
from .jobs import BuildError, Job
from .tables import check_unique

# Narration peaks at -1 dBFS; effects stay at least this far under it.
LOUDEST_LEVEL = -4.0


def read_effects(path):
    effects = []
    for name, number, entries in read_blocks(path):
        where = f"{path}:{number}"
        if not name.endswith(".mp3"):
            raise BuildError(f"{where}: '{name}' is not an .mp3 name")
        level, post, layers = None, [], []
        for key, value, line in entries:
            if key == "level":
                level = float(value)
            elif key == "post":
                post = shlex.split(value)
            elif key.startswith("at "):
                layers.append((float(key[3:]), shlex.split(value)))
            else:
                raise BuildError(f"{path}:{line}: unknown key '{key}'")
        if level is None or level > LOUDEST_LEVEL:
            raise BuildError(f"{where}: give a level of at most {LOUDEST_LEVEL} dB")
        if not layers:
            raise BuildError(f"{where}: an effect needs at least one 'at SECONDS = ...' layer")
        effects.append((name, level, layers, post))
    check_unique([(e[0], path) for e in effects], path)
    return effects


def _make(ctx, name, level, layers, post):
    rate = str(audio.SAMPLE_RATE)
    with ctx.temp_dir() as tmp:
        parts = []
        for i, (offset, chain) in enumerate(layers):
            part = os.path.join(tmp, f"layer{i}.wav")
            ctx.run(["sox", "-n", "-r", rate, "-c", "1", "-b", "16", part] + chain +
                    ["pad", f"{offset}", "0"])
            parts.append(part)
        mixed = os.path.join(tmp, "mixed.wav")
        if len(parts) == 1:
            ctx.run(["sox", parts[0], mixed] + post + ["norm", f"{level}"])
        else:
            inputs = []
            for p in parts:
                inputs += ["-v", "1", p]
            ctx.run(["sox", "-m"] + inputs + [mixed] + post + ["norm", f"{level}"])
        # A few milliseconds of fade on both ends: no click when the mixer
        # starts or stops the sound.
        final = os.path.join(tmp, "final.wav")
        ctx.run(["sox", mixed, final, "fade", "t", "0.003", "-0", "0.01"])
        mp3 = os.path.join(tmp, "out.mp3")
        audio.encode_mp3(ctx, final, mp3)
        ctx.publish(mp3, name)


def effect_jobs(assets_dir):
    # effects.txt, and one effects_<part>.txt per experiment beside it.
    paths = sorted(glob.glob(os.path.join(assets_dir, "sounds", "effects*.txt")))
    jobs = []
    rows = [row for path in paths for row in read_effects(path)]
    for name, level, layers, post in rows:
        recipe = repr((level, layers, post))
        action = lambda job, ctx, a=(name, level, layers, post): _make(ctx, *a)
        jobs.append(Job("effect", [name], [], recipe, action, [__file__, audio.__file__, blocks.__file__]))
    return jobs
