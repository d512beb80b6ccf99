"""Music loops: a score script writes MIDI, fluidsynth renders it with the
General MIDI sound font, and the part after the loop's end (the last notes'
release and the reverb) is mixed back onto the start, so the loop is exactly
its bars long and plays on without a click or a gap."""

import glob
import os

from . import audio
from .jobs import TOOLS_DIR, BuildError, Job

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SUFFIX = ".music.py"


def _make(ctx, script, name):
    if not os.path.exists(SOUND_FONT):
        raise BuildError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    rate = audio.SAMPLE_RATE
    with ctx.temp_dir() as tmp:
        mid = os.path.join(tmp, "score.mid")
        env = dict(os.environ, PYTHONPATH=TOOLS_DIR, PYTHONDONTWRITEBYTECODE="1")
        seconds = float(ctx.run(["python3", script, mid], env=env).strip())
        raw = os.path.join(tmp, "raw.wav")
        ctx.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(rate), "-F", raw, SOUND_FONT, mid])
        loop_samples = round(seconds * rate)
        head = os.path.join(tmp, "head.wav")
        tail = os.path.join(tmp, "tail.wav")
        ctx.run(["sox", raw, head, "trim", "0", f"{loop_samples}s"])
        ctx.run(["sox", raw, tail, "trim", f"{loop_samples}s"])
        if audio.duration(head) * rate < loop_samples - 1:
            raise BuildError(f"{script}: the rendering is shorter than its loop")
        if audio.duration(tail) >= seconds:
            raise BuildError(f"{script}: the tail after the loop is longer than the loop")
        looped = os.path.join(tmp, "looped.wav")
        ctx.run(["sox", "-m", "-v", "1", head, "-v", "1", tail, "-b", "16", looped, "norm", "-3"])
        mp3 = os.path.join(tmp, "out.mp3")
        audio.encode_mp3(ctx, looped, mp3, stereo=True, bitrate=128)
        ctx.publish(mp3, name)


def music_jobs(assets_dir):
    jobs = []
    midi_writer = os.path.join(TOOLS_DIR, "midi.py")
    for script in sorted(glob.glob(os.path.join(assets_dir, "sounds", "music", "*" + SUFFIX))):
        name = os.path.basename(script)[: -len(SUFFIX)] + ".mp3"
        action = lambda job, ctx, s=script, n=name: _make(ctx, s, n)
        jobs.append(Job("music", [name], [script, midi_writer, SOUND_FONT], "", action, [__file__, audio.__file__]))
    return jobs
