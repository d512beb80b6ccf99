"""The celebration music of a finished experiment: a bouncy glockenspiel and
xylophone tune in G major with a light band, sixteen bars at 120 beats a
minute (32 s), ending on D so it rolls back into the first bar.
Run: python3 "Beakerfair 2_Screen 1.music.py" OUT.mid (prints the loop seconds)."""

import sys

from midi import Song

BARS = 16
CHORDS = ["G", "C", "D", "G", "Em", "C", "D", "D", "G", "C", "Am", "D", "G", "Em", "C D", "D"]
TRIADS = {
    "G": ["G3", "B3", "D4"], "C": ["C4", "E4", "G4"], "D": ["D4", "F#4", "A4"],
    "Em": ["E4", "G4", "B4"], "Am": ["A3", "C4", "E4"],
}
ROOTS = {"G": "G2", "C": "C3", "D": "D3", "Em": "E2", "Am": "A2"}

MELODY = [
    "G5/0.5 B5/0.5 D6/1 B5/0.5 D6/0.5 G6/1",
    "E6/1 D6/0.5 C6/0.5 E6/2",
    "F#6/1 E6/0.5 D6/0.5 A5/1 D6/1",
    "B5/2 G5/1 r/1",
    "G5/0.5 B5/0.5 E6/1 D6/0.5 B5/0.5 G5/1",
    "E5/1 G5/1 C6/1 E6/1",
    "D6/1 C6/0.5 B5/0.5 A5/1 F#5/1",
    "A5/3 r/1",
    "G5/0.5 B5/0.5 D6/1 B5/0.5 D6/0.5 G6/1",
    "G6/1 E6/0.5 G6/0.5 E6/1 C6/1",
    "C6/1 B5/0.5 A5/0.5 E6/1 C6/1",
    "D6/2 F#6/2",
    "G6/1 D6/1 B5/1 G5/1",
    "E6/1 B5/1 G5/1 E5/1",
    "C6/1 E6/1 D6/1 F#6/1",
    "A6/2 F#6/0.5 E6/0.5 D6/0.5 r/0.5",
]


def main(out):
    song = Song(bpm=120)
    glock = song.track("glockenspiel", program=9, channel=0, volume=80, pan=54)
    xylo = song.track("xylophone", program=13, channel=1, volume=90, pan=74)
    comp = song.track("pizzicato", program=45, channel=2, volume=80, pan=40)
    pad = song.track("strings", program=48, channel=3, volume=50, pan=88)
    bass = song.track("bass", program=32, channel=4, volume=95, pan=64)
    drums = song.track("drums", channel=9, volume=55, pan=64)

    for bar in range(BARS):
        start = bar * 4
        glock.phrase(start, MELODY[bar], velocity=70)
        xylo.phrase(start, MELODY[bar], velocity=76, legato=0.6)
        names = CHORDS[bar].split()
        span = 4 / len(names)
        for i, name in enumerate(names):
            at = start + i * span
            pad.chord(at, span, TRIADS[name], velocity=36)
            root = ROOTS[name]
            octave = root[:-1] + str(int(root[-1]) + 1)
            for step in range(int(span)):
                bass.note(at + step, 0.8, root if step % 2 == 0 else octave, velocity=80)
                comp.chord(at + step + 0.5, 0.3, TRIADS[name], velocity=52)
        for beat in range(4):
            drums.note(start + beat, 0.25, 36 if beat % 2 == 0 else 39, velocity=48 if beat % 2 == 0 else 36)
            drums.note(start + beat, 0.2, 42, velocity=28)
            drums.note(start + beat + 0.5, 0.2, 42, velocity=22)

    song.write(out, end_beat=BARS * 4, tail_beats=8)
    print(f"{song.seconds(BARS * 4):.6f}")


if __name__ == "__main__":
    main(sys.argv[1])
