"""Spoken sounds: synthesised from their words, trimmed, normalised, sped up
to fit their time when they have one, and encoded as MP3."""

import glob
import os
import shutil
import sys

from . import audio
from .jobs import BuildError, Job
from .tables import read_table

VOICE = "cmu_us_slt_arctic_hts"
# Room left for decoders that do not trim the MP3 padding exactly.
FIT_MARGIN = 0.25
# Beyond this speed-up a child can no longer follow the voice.
MAX_TEMPO = 1.5


def choose_voice():
    """festival with the HTS voice when installed, espeak-ng otherwise."""
    if shutil.which("text2wave") and glob.glob(f"/usr/share/festival/voices/*/{VOICE}"):
        return "festival:" + VOICE
    if shutil.which("espeak-ng"):
        return "espeak-ng:en-us"
    raise BuildError("no speech synthesiser: install festival and festvox-us-slt-hts, or espeak-ng")


def read_narrations(table_path):
    """Rows of (file name, max seconds or None, words)."""
    rows = []
    for number, (name, max_text, words) in read_table(table_path, 2, 3):
        where = f"{table_path}:{number}"
        if not name.endswith(".mp3"):
            raise BuildError(f"{where}: '{name}' is not an .mp3 name")
        if not words:
            words = name[: -len(".mp3")].strip()
        if not words.isascii():
            raise BuildError(f"{where}: write the words in plain ASCII, as they are said")
        try:
            limit = float(max_text) if max_text else None
        except ValueError:
            raise BuildError(f"{where}: max seconds '{max_text}' is not a number")
        if limit is not None and limit <= FIT_MARGIN:
            raise BuildError(f"{where}: max seconds {limit} leaves no time to speak")
        rows.append((name, limit, words))
    return rows


def _synthesise(ctx, voice, words, wav, tmp):
    engine, name = voice.split(":", 1)
    text_file = os.path.join(tmp, "words.txt")
    with open(text_file, "w") as f:
        f.write(words + "\n")
    if engine == "festival":
        ctx.run(["text2wave", "-eval", f"(voice_{name})", text_file, "-o", wav])
    else:
        ctx.run(["espeak-ng", "-v", name, "-s", "150", "-f", text_file, "-w", wav])


def _fit(ctx, clean, fitted, limit, name):
    """Speeds the voice up (pitch kept) until it fits; never cuts words."""
    target = limit - FIT_MARGIN
    length = audio.duration(clean)
    if length <= target:
        shutil.copyfile(clean, fitted)
        return 1.0
    tempo = length / target
    for _ in range(4):
        ctx.run(["sox", clean, fitted, "tempo", "-s", f"{tempo:.4f}"])
        got = audio.duration(fitted)
        if got <= target:
            break
        tempo *= got / target * 1.01
    else:
        raise BuildError(f"{name}: could not fit {length:.2f} s into {target:.2f} s")
    if tempo > MAX_TEMPO:
        print(f"warning: {name} is spoken {tempo:.2f} times faster to fit {limit} s", file=sys.stderr)
    return tempo


def _make(ctx, voice, name, limit, words):
    with ctx.temp_dir() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        clean = os.path.join(tmp, "clean.wav")
        fitted = os.path.join(tmp, "fitted.wav")
        mp3 = os.path.join(tmp, "out.mp3")
        _synthesise(ctx, voice, words, raw, tmp)
        # Trim the synthesiser's silences, then leave a short breath on each
        # side so the first sound is not clipped by the mixer's start.
        ctx.run(["sox", raw, "-r", str(audio.SAMPLE_RATE), "-c", "1", clean,
                 "silence", "1", "0.02", "0.3%", "reverse", "silence", "1", "0.02", "0.3%", "reverse",
                 "highpass", "70", "norm", "-1", "pad", "0.06", "0.15"])
        if limit is not None:
            _fit(ctx, clean, fitted, limit, name)
        else:
            fitted = clean
        audio.encode_mp3(ctx, fitted, mp3)
        ctx.publish(mp3, name)


def narration_jobs(assets_dir):
    # narration.txt, and one narration_<part>.txt per experiment beside it.
    tables = sorted(glob.glob(os.path.join(assets_dir, "sounds", "narration*.txt")))
    if not tables:
        return []
    voice = choose_voice()
    jobs = []
    rows = [row for table in tables for row in read_narrations(table)]
    for name, limit, words in rows:
        recipe = f"{voice}\0{limit}\0{words}"
        action = lambda job, ctx, n=name, l=limit, w=words: _make(ctx, voice, n, l, w)
        jobs.append(Job("narration", [name], [], recipe, action, [__file__, audio.__file__]))
    return jobs
