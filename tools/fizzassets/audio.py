"""Shared audio steps: measuring and encoding."""

import subprocess

SAMPLE_RATE = 44100


def duration(path):
    out = subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True)
    return float(out.stdout.strip())


def encode_mp3(ctx, wav, mp3, stereo=False, bitrate=96):
    # CBR with the LAME info tag: decoders that honour it trim the encoder's
    # padding, so durations and music loops stay exact.
    mode = "j" if stereo else "m"
    ctx.run(["lame", "--quiet", "--noreplaygain", "-b", str(bitrate), "-m", mode, wav, mp3])
