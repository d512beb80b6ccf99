"""A small Standard MIDI File writer for our music scripts (standard library only).

    song = Song(bpm=96)
    lead = song.track("melody", program=12, channel=0, volume=100)
    lead.phrase(0, "E5/1 G5/1 r/2")          # notes from beat 0: NAME/BEATS, r = rest
    lead.note(4, 1, "C6", velocity=80)       # one note: start beat, beats, pitch
    song.write("out.mid", end_beat=48, tail_beats=8)

Pitches are names with octaves (C4 = middle C = 60, sharps as F#5, flats as
Bb4) or MIDI numbers. Channel 9 is General MIDI percussion.
"""

import struct

TICKS_PER_BEAT = 480
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    if isinstance(name, int):
        return name
    step = _STEPS[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, program, channel, volume, pan):
        self.name = name
        self.channel = channel
        self.events = []  # (tick, order, bytes): note-offs sort before note-ons at one tick
        ch = channel
        self.events.append((0, 0, b"\xff\x03" + _varlen(len(name)) + name.encode()))
        if channel != 9:
            self.events.append((0, 1, bytes([0xC0 | ch, program])))
        self.events.append((0, 1, bytes([0xB0 | ch, 7, volume])))
        self.events.append((0, 1, bytes([0xB0 | ch, 10, pan])))

    def note(self, beat, beats, name, velocity=80):
        start = round(beat * TICKS_PER_BEAT)
        end = round((beat + beats) * TICKS_PER_BEAT)
        if end <= start:
            raise ValueError(f"note {name} at beat {beat} has no length")
        p = pitch(name)
        self.events.append((start, 3, bytes([0x90 | self.channel, p, velocity])))
        self.events.append((end, 2, bytes([0x80 | self.channel, p, 0])))

    def chord(self, beat, beats, names, velocity=60):
        for n in names:
            self.note(beat, beats, n, velocity)

    def phrase(self, beat, text, velocity=80, legato=0.95):
        """Plays 'NAME/BEATS ...' from `beat`; returns the beat after the last."""
        for word in text.split():
            name, _, length = word.partition("/")
            length = float(length)
            if name.lower() != "r":
                self.note(beat, length * legato, name, velocity)
            beat += length
        return beat

    def chunk(self, end_tick):
        body = b""
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        body += _varlen(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + body


class Song:
    def __init__(self, bpm, beats_per_bar=4):
        self.bpm = bpm
        self.beats_per_bar = beats_per_bar
        self.tracks = []

    def track(self, name, program=0, channel=0, volume=100, pan=64):
        t = Track(name, program, channel, volume, pan)
        self.tracks.append(t)
        return t

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def write(self, path, end_beat, tail_beats=0):
        """end_beat is the loop length; tail_beats of silence follow so the
        renderer keeps the last notes' release and reverb."""
        end_tick = round((end_beat + tail_beats) * TICKS_PER_BEAT)
        tempo = round(60_000_000 / self.bpm)
        meta = (b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big") +
                b"\x00\xff\x58\x04" + bytes([self.beats_per_bar, 2, 24, 8]) +
                _varlen(end_tick) + b"\xff\x2f\x00")
        out = b"MThd" + struct.pack(">IHHH", 6, 1, len(self.tracks) + 1, TICKS_PER_BEAT)
        out += b"MTrk" + struct.pack(">I", len(meta)) + meta
        for t in self.tracks:
            out += t.chunk(end_tick)
        with open(path, "wb") as f:
            f.write(out)
