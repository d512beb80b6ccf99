"""The menu music: a gentle marimba tune over harp and soft strings in C major,
twelve bars at 96 beats a minute (30 s), ending on G so it rolls back into
the first bar. Run: python3 "Screen 1.music.py" OUT.mid (prints the loop seconds)."""

import sys

from midi import Song

BARS = 12
# One chord (or two, half a bar each) per bar.
CHORDS = ["C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em Am", "Dm G"]
TRIADS = {
    "C": ["C4", "E4", "G4"], "Am": ["A3", "C4", "E4"], "F": ["F3", "A3", "C4"],
    "G": ["G3", "B3", "D4"], "Dm": ["D4", "F4", "A4"], "Em": ["E4", "G4", "B4"],
}
ROOTS = {"C": "C3", "Am": "A2", "F": "F2", "G": "G2", "Dm": "D3", "Em": "E3"}
FIFTHS = {"C": "G2", "Am": "E2", "F": "C3", "G": "D3", "Dm": "A2", "Em": "B2"}

MELODY = [
    "E5/1 G5/1 C6/1 G5/1",
    "A5/1.5 G5/0.5 E5/2",
    "F5/1 A5/1 C6/1 A5/1",
    "G5/3 r/1",
    "E5/1 G5/1 C6/1 E6/1",
    "D6/1 C6/1 A5/2",
    "F5/1 A5/1 D6/1 C6/1",
    "B5/2 G5/2",
    "A5/1 C6/1 F6/1 E6/1",
    "D6/1 B5/1 G5/2",
    "G5/1 E5/1 A5/1 C6/1",
    "D6/1.5 C6/0.5 B5/1 r/1",
]


def main(out):
    song = Song(bpm=96)
    lead = song.track("marimba", program=12, channel=0, volume=105, pan=60)
    harp = song.track("harp", program=46, channel=1, volume=70, pan=80)
    pad = song.track("strings", program=48, channel=2, volume=55, pan=44)
    bass = song.track("bass", program=32, channel=3, volume=90, pan=64)
    shaker = song.track("shaker", channel=9, volume=45, pan=70)

    for bar in range(BARS):
        start = bar * 4
        lead.phrase(start, MELODY[bar], velocity=84)
        names = CHORDS[bar].split()
        span = 4 / len(names)
        for i, name in enumerate(names):
            at = start + i * span
            pad.chord(at, span, TRIADS[name], velocity=38)
            bass.note(at, span / 2 * 0.9, ROOTS[name], velocity=78)
            bass.note(at + span / 2, span / 2 * 0.9, FIFTHS[name], velocity=66)
            tones = TRIADS[name] + [TRIADS[name][0][:-1] + str(int(TRIADS[name][0][-1]) + 1)]
            for step in range(int(span * 2)):
                harp.note(at + step * 0.5, 0.45, tones[step % 4], velocity=44)
        for step in range(8):
            shaker.note(start + step * 0.5, 0.25, 82, velocity=30 if step % 2 else 42)

    song.write(out, end_beat=BARS * 4, tail_beats=8)
    print(f"{song.seconds(BARS * 4):.6f}")


if __name__ == "__main__":
    main(sys.argv[1])
