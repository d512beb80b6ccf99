#!/usr/bin/env python3
"""Frame figures of two fizzbench builds, measured side by side in one run.

Usage: frame_figures.py BEFORE AFTER [--out DIR] [--items 1,2,3,4,5]

BEFORE and AFTER are fizzbench programs (build/<preset>/bin/fizzbench); each
runs with the data files of its own build tree (build/assets) unless
--before-assets / --after-assets say otherwise. Windows open on a private
Xvfb server (the script starts one with xvfb-run if DISPLAY is not set; it is
pinned to core 14). Frames are timed from outside by tools/frame_clock.c,
preloaded into the game, so builds without --fps or --stats are timed the same
way; flags a build lacks are left out for it.

  1  software renderer, one core (12): fps and frame time p50/p99 on each
     screen of tools/frame_road.script (AFTER with --fps 1000 --stats)
  2  GL renderer (Mesa), cores 10-13: CPU time per frame on the same road,
     BEFORE unthrottled, AFTER at --fps 60 (and at --fps 1000 for a like
     rate)
  3  frame cap with vsync off: --fps 60 and 30 on the title for 10 s, both
     renderers (builds that have --fps)
  4  background: CPU of the process over 10 s with its window unmapped as a
     window manager does when it minimises one, against 10 s in front
  5  pictures: the screen tour and the experiment 1 playthrough headless at
     three window sizes with both builds, every pair of shots compared

Everything is written to DIR (default build/frame_figures): figures.md with a
table per item, the runs' notes, every shot and a picture of where each pair
of shots differs.
"""
import argparse
import ctypes
import os
import pathlib
import re
import resource
import shutil
import signal
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
ROAD = HERE / "frame_road.script"
SIZES = [(1024, 768), (1136, 640), (2208, 1242)]
TOUR_SCRIPTS = [HERE / "screen_tour.script", HERE.parent / "tests/e2e/exp1_playthrough.script"]
SOFTWARE_CORE = "12"
GL_CORES = "10-13"
XVFB_CORE = "14"
# The pictures are not timed: they keep off the cores that are.
PICTURE_CORES = "0-9"
DIFF_LEVELS = 8
# A pair whose pixels differ, edges a pixel off aside, on less than this share
# of the picture is counted as the same picture.
MOVED_ONLY = 0.01
# How far, in pixels, an edge may have moved and still count as the same picture.
REACH = 2


class Build:
    def __init__(self, label: str, program: str, assets: str | None):
        self.label = label
        self.program = str(pathlib.Path(program).resolve())
        self.assets = assets or str(pathlib.Path(self.program).parent.parent.parent / "assets")
        usage = subprocess.run([self.program, "--help"], capture_output=True, text=True).stdout
        self.has_fps = "--fps" in usage
        self.has_stats = "--stats" in usage


# ---------------------------------------------------------------- helpers


def compile_helpers(out: pathlib.Path) -> tuple[str, str]:
    sdl = subprocess.run(["sdl2-config", "--cflags", "--libs"], capture_output=True, text=True,
                         check=True).stdout.split()
    clock = out / "frame_clock.so"
    diff = out / "png_diff"
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", str(clock), str(HERE / "frame_clock.c"),
                    *[f for f in sdl if f.startswith("-I") or f.startswith("-D")], "-ldl"], check=True)
    subprocess.run(["cc", "-O2", "-o", str(diff), str(HERE / "png_diff.c"), *sdl, "-lSDL2_image"],
                   check=True)
    return str(clock), str(diff)


def percentile(values: list[float], q: float) -> float:
    # The same rank as the game's own --stats.
    s = sorted(values)
    return s[min(len(s) - 1, int(q * len(s)))] if s else 0.0


def read_notes(path: pathlib.Path) -> tuple[str, list[tuple[str, float, float]]]:
    renderer, notes = "?", []
    if not path.exists():
        return renderer, notes
    for line in path.read_text().splitlines():
        kind, rest = line[0], line[2:]
        if kind == "R":
            renderer = rest
        else:
            wall, cpu = rest.split()
            notes.append((kind, float(wall), float(cpu)))
    return renderer, notes


def stretch(notes, start: float, end: float) -> dict:
    """Frames presented strictly between two moments: the first one's own
    interval (which holds whatever happened at the start) is left out."""
    presents = [(w, c) for k, w, c in notes if k == "P" and start < w < end]
    if len(presents) < 2:
        return {"frames": 0, "fps": 0.0, "p50": 0.0, "p99": 0.0, "cpu_ms": 0.0}
    gaps = [b[0] - a[0] for a, b in zip(presents, presents[1:])]
    span = presents[-1][0] - presents[0][0]
    return {"frames": len(gaps), "fps": len(gaps) / span, "p50": percentile(gaps, 0.5) * 1000,
            "p99": percentile(gaps, 0.99) * 1000,
            "cpu_ms": (presents[-1][1] - presents[0][1]) / len(gaps) * 1000}


def marked_stretches(script: pathlib.Path, notes) -> dict[str, dict]:
    names = re.findall(r"^shot (begin|end)_(\w+)\.png", script.read_text(), re.M)
    marks = [w for k, w, _ in notes if k == "M"]
    out, begun = {}, {}
    for (edge, name), at in zip(names, marks):
        if edge == "begin":
            begun[name] = at
        elif name in begun:
            out[name] = stretch(notes, begun.pop(name), at)
    return out


def game_env(driver: str) -> dict:
    env = dict(os.environ)
    env.update({"SDL_RENDER_DRIVER": driver, "SDL_RENDER_VSYNC": "0", "SDL_AUDIODRIVER": "dummy"})
    return env


class Run:
    """One windowed run of a build under the frame clock."""

    def __init__(self, build: Build, name: str, out: pathlib.Path, clock: str, driver: str,
                 cores: str, script: pathlib.Path | None, fps: int | None, stats: bool):
        self.dir = out / "runs" / f"{name}_{build.label}"
        shutil.rmtree(self.dir, ignore_errors=True)
        self.dir.mkdir(parents=True)
        self.script = None
        if script:
            self.script = self.dir / script.name
            shutil.copy(script, self.script)
        cmd = ["taskset", "-c", cores, build.program, "--seed", "1", "--assets", build.assets,
               "--settings", str(self.dir / "settings.xml")]
        if self.script:
            cmd += ["--script", str(self.script), "--trace", str(self.dir / "trace.jsonl")]
        if fps and build.has_fps:
            cmd += ["--fps", str(fps)]
        if stats and build.has_stats:
            cmd += ["--stats"]
        self.env = game_env(driver)
        self.env["LD_PRELOAD"] = clock
        self.env["FRAME_CLOCK_OUT"] = str(self.dir / "frames.txt")
        self.cmd = cmd
        self.cores = core_list(cores)
        self.proc = None
        self.cpu_before = 0.0

    def start(self):
        self.cpu_before = children_cpu()
        self.busy_before, self.wall_before = busy_seconds(self.cores), time.monotonic()
        self.stderr = open(self.dir / "stderr.txt", "w")
        self.proc = subprocess.Popen(self.cmd, env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=self.stderr)

    def finish(self) -> "Run":
        self.proc.wait()
        self.stderr.close()
        self.cpu = children_cpu() - self.cpu_before
        # What else ran on the game's cores meanwhile, in cores: the machine
        # is shared, so each figure says how quiet its cores were.
        wall = time.monotonic() - self.wall_before
        others = busy_seconds(self.cores) - self.busy_before - self.cpu
        self.others = max(0.0, others / wall) if wall > 0 else 0.0
        self.renderer, self.notes = read_notes(self.dir / "frames.txt")
        text = (self.dir / "stderr.txt").read_text()
        m = re.search(r"stats: (.*)", text)
        self.stats_line = m.group(1) if m else ""
        m = re.match(r"(\d+) frames, ([0-9.]+) a second", self.stats_line)
        self.stats_frames, self.stats_rate = (int(m[1]), float(m[2])) if m else (None, None)
        self.frames = sum(1 for k, _, _ in self.notes if k == "P")
        self.status = self.proc.returncode
        return self

    def play(self) -> "Run":
        self.start()
        return self.finish()


def core_list(cores: str) -> list[int]:
    out = []
    for part in cores.split(","):
        lo, _, hi = part.partition("-")
        out += range(int(lo), int(hi or lo) + 1)
    return out


def busy_seconds(cores: list[int]) -> float:
    """CPU time spent on these cores by anyone since boot."""
    total = 0
    for line in pathlib.Path("/proc/stat").read_text().splitlines():
        name, *ticks = line.split()
        if name.startswith("cpu") and name[3:].isdigit() and int(name[3:]) in cores:
            user, nice, system, _idle, _iowait, irq, softirq, steal = map(int, ticks[:8])
            total += user + nice + system + irq + softirq + steal
    return total / os.sysconf("SC_CLK_TCK")


def children_cpu() -> float:
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


def process_cpu(pid: int) -> float:
    # utime + stime of every thread of the process, in seconds.
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def ratio(a: float, b: float) -> str:
    if not b:
        return "-"
    r = a / b
    return f"{r:.2f}" if r >= 0.1 else f"{r:.4f}"


# ------------------------------------------------------------ the window


class X11:
    """Just enough Xlib to find the game's window and take it off the screen
    and back, as a window manager does when it minimises and restores it (an
    Xvfb server has no window manager to do it)."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_uint)]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.c_char_p)]
        for f in (self.x.XUnmapWindow, self.x.XMapWindow):
            f.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.d = self.x.XOpenDisplay(None)
        if not self.d:
            raise RuntimeError("cannot open the X display")

    def find(self, title: str) -> int | None:
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.x.XQueryTree(self.d, self.x.XDefaultRootWindow(self.d), ctypes.byref(root),
                          ctypes.byref(parent), ctypes.byref(kids), ctypes.byref(n))
        for i in range(n.value):
            name = ctypes.c_char_p()
            if self.x.XFetchName(self.d, kids[i], ctypes.byref(name)) and name.value:
                if name.value.decode(errors="replace") == title:
                    return kids[i]
        return None

    def unmap(self, w: int):
        self.x.XUnmapWindow(self.d, w)
        self.x.XFlush(self.d)

    def map(self, w: int):
        self.x.XMapWindow(self.d, w)
        self.x.XFlush(self.d)


# --------------------------------------------------------------- the items


def item_road(builds, out, clock, driver, cores, fps, extra_fps=None):
    runs = {}
    for b in builds:
        runs[b.label] = Run(b, f"road_{driver}", out, clock, driver, cores, ROAD,
                            fps if b.label == "after" else None, True).play()
    if extra_fps and builds[-1].has_fps:
        b = builds[-1]
        r = Run(b, f"road_{driver}_fps{extra_fps}", out, clock, driver, cores, ROAD, extra_fps,
                True).play()
        runs[f"after --fps {extra_fps}"] = r
    return runs


def road_tables_software(runs) -> list[str]:
    b, a = runs["before"], runs["after"]
    sb, sa = marked_stretches(b.script, b.notes), marked_stretches(a.script, a.notes)
    lines = ["## 1. Software renderer, one core (taskset -c " + SOFTWARE_CORE + "), 1024x768 window",
             "",
             f"Renderers: before `{b.renderer}`, after `{a.renderer}`; after with `--fps 1000 "
             "--stats`. Frame time is the time between two presents.",
             "",
             "| screen | fps after/before | fps before | fps after | p50 ms before / after | "
             "p99 ms before / after | CPU ms/frame before / after |",
             "|---|---|---|---|---|---|---|"]
    for name in sb:
        x, y = sb[name], sa.get(name, stretch([], 0, 0))
        lines.append(f"| {name} | {ratio(y['fps'], x['fps'])} | {x['fps']:.1f} | {y['fps']:.1f} | "
                     f"{x['p50']:.1f} / {y['p50']:.1f} | {x['p99']:.1f} / {y['p99']:.1f} | "
                     f"{x['cpu_ms']:.1f} / {y['cpu_ms']:.1f} |")
    whole_b, whole_a = whole_road(b), whole_road(a)
    lines.append(f"| whole road | {ratio(whole_a['fps'], whole_b['fps'])} | {whole_b['fps']:.1f} | "
                 f"{whole_a['fps']:.1f} | {whole_b['p50']:.1f} / {whole_a['p50']:.1f} | "
                 f"{whole_b['p99']:.1f} / {whole_a['p99']:.1f} | {whole_b['cpu_ms']:.1f} / "
                 f"{whole_a['cpu_ms']:.1f} |")
    if a.stats_line:
        lines += ["", f"after's own `--stats` (whole run): {a.stats_line}"]
    lines += ["", other_work(runs)]
    return lines + [""]


def other_work(runs) -> str:
    return ("Other programs' work on the game's cores during each run (in cores; near 0 is a "
            "quiet run): " + ", ".join(f"{k} {r.others:.2f}" for k, r in runs.items()) + ".")


def whole_road(run) -> dict:
    """From the first measured stretch to the end: the road without the
    launch and the splash."""
    marks = [w for k, w, _ in run.notes if k == "M"]
    ends = [w for k, w, _ in run.notes if k == "P"]
    if not marks or not ends:
        return stretch([], 0, 0)
    return stretch(run.notes, marks[0], ends[-1] + 1)


def road_tables_gl(runs) -> list[str]:
    lines = ["## 2. GL renderer (Mesa), vsync off, taskset -c " + GL_CORES + ", same road", "",
             "CPU is user+sys of the whole process, every thread. 'whole run' is the process's "
             "rusage over all its presented frames (launch included); the rest is measured "
             "inside the process between presents. Cells: CPU ms per frame @ frames a second.",
             ""]
    others = [k for k in runs if k != "before"]
    lines += ["| stretch | " + " | ".join(f"CPU {k} / before" for k in others)
              + " | before (unthrottled) | " + " | ".join(others) + " |",
              "|" + "---|" * (2 + 2 * len(others))]

    def row(label, figures):
        got = {k: figures(r) for k, r in runs.items()}
        cpu0 = got["before"][0]
        cells = [ratio(got[k][0], cpu0) for k in others]
        cells += [f"{got[k][0]:.1f} ms @ {got[k][1]:.1f}" for k in ["before", *others]]
        lines.append(f"| {label} | " + " | ".join(cells) + " |")

    row("whole run", lambda r: (r.cpu / r.frames * 1000 if r.frames else 0,
                                r.frames / run_wall(r) if run_wall(r) else 0))
    row("road after launch", lambda r: (whole_road(r)["cpu_ms"], whole_road(r)["fps"]))
    stretches = {id(r): marked_stretches(r.script, r.notes) for r in runs.values()}
    for name in stretches[id(runs["before"])]:
        row(name, lambda r, n=name: (stretches[id(r)][n]["cpu_ms"], stretches[id(r)][n]["fps"]))
    busy = ", ".join(f"{k} {r.cpu / run_wall(r):.2f}" for k, r in runs.items() if run_wall(r))
    lines += ["", f"Cores busy over the whole run: {busy}.", other_work(runs),
              "Renderers: " + ", ".join(f"{k} `{r.renderer}`" for k, r in runs.items()) + "."]
    for k, r in runs.items():
        counted = f", {r.stats_frames} by --stats" if r.stats_frames is not None else ""
        lines.append(f"\n{k}: {r.frames} frames presented (frame clock){counted}"
                     + (f"; `--stats`: {r.stats_line}" if r.stats_line else ""))
    return lines + [""]


def run_wall(run) -> float:
    presents = [w for k, w, _ in run.notes if k == "P"]
    return presents[-1] - presents[0] if len(presents) > 1 else 0.0


def item_cap(after: Build, out, clock) -> list[str]:
    lines = ["## 3. Frame cap, vsync off, title screen for 10 s (after)", "",
             "| renderer | --fps | measured/asked (title, frame clock) | measured/asked "
             "(--stats, whole run) | fps (frame clock) | fps (--stats) | within 5 % | "
             "other work on its cores |",
             "|---|---|---|---|---|---|---|---|"]
    if not after.has_fps:
        return lines + ["", "after has no --fps.", ""]
    title = out / "title10.script"
    title.write_text("# Splash, then 10 s on the title between two marks.\nwait 2.5\n"
                     "shot begin_title.png\nwait 10\nshot end_title.png\nquit\n")
    for driver, cores in (("software", SOFTWARE_CORE), ("opengl", GL_CORES)):
        for fps in (60, 30):
            r = Run(after, f"cap_{driver}_{fps}", out, clock, driver, cores, title, fps,
                    True).play()
            s = marked_stretches(r.script, r.notes).get("title", stretch([], 0, 0))
            held = abs(s["fps"] / fps - 1) <= 0.05
            lines.append(f"| {driver} (`{r.renderer}`) | {fps} | {s['fps'] / fps:.3f} | "
                         f"{(r.stats_rate or 0) / fps:.3f} | {s['fps']:.2f} | "
                         f"{r.stats_rate or 0:.2f} | {'yes' if held else 'NO'} | "
                         f"{r.others:.2f} |")
    return lines + ["", "--stats counts its rate over the whole run, launch and splash "
                    "included; the frame clock over the 10 s on the title only.", ""]


def item_background(builds, out, clock) -> list[str]:
    lines = ["## 4. Background: window unmapped (minimised) for 10 s, no script", "",
             "| renderer | CPU in background after/before | background % of a core before / "
             "after | in front % before / after | frames drawn in background before / after |",
             "|---|---|---|---|---|"]
    x = X11()
    quiet = {}
    for driver, cores in (("software", SOFTWARE_CORE), ("opengl", GL_CORES)):
        got = {}
        for b in builds:
            r = Run(b, f"background_{driver}", out, clock, driver, cores, None, None, True)
            r.start()
            window = None
            for _ in range(100):
                time.sleep(0.1)
                window = x.find("Fizzbench")
                if window:
                    break
            time.sleep(6)  # past the splash, on the title
            c0, t0 = process_cpu(r.proc.pid), time.monotonic()
            time.sleep(10)
            c1, t1 = process_cpu(r.proc.pid), time.monotonic()
            front = (c1 - c0) / (t1 - t0) * 100
            if window:
                x.unmap(window)
            time.sleep(1)
            c2, t2 = process_cpu(r.proc.pid), time.monotonic()
            time.sleep(10)
            c3, t3 = process_cpu(r.proc.pid), time.monotonic()
            back = (c3 - c2) / (t3 - t2) * 100
            if window:
                x.map(window)
            time.sleep(2)
            r.proc.send_signal(signal.SIGTERM)
            r.finish()
            drawn = sum(1 for k, w, _ in r.notes if k == "P" and t2 < w < t3)
            got[b.label] = (front, back, drawn, r.renderer, window is not None)
            quiet[f"{b.label} {driver}"] = r
        (fb, bb, db, rb, wb), (fa, ba, da, ra, wa) = got["before"], got["after"]
        lines.append(f"| {driver} (`{rb}` / `{ra}`) | {ratio(ba, bb)} | {bb:.1f} / {ba:.2f} | "
                     f"{fb:.1f} / {fa:.1f} | {db} / {da} |")
        if not (wb and wa):
            lines.append("| (the window was not found: not minimised) | | | | |")
    return lines + ["", other_work(quiet), "CPU from /proc/PID/stat (utime+stime, every thread). Frames drawn "
                    "are presents during the measured 10 s. In front is the title screen at "
                    "the build's own pace (before: unthrottled; after: --fps default 60).", ""]


def tour_text(template: str, w: int, h: int) -> str:
    sys.path.insert(0, str(HERE))
    import screen_tour  # the tour's own profile-dependent points

    return screen_tour.tour_text(template, w, h)


def item_pictures(builds, out, diff) -> list[str]:
    shots = {}
    for b in builds:
        for w, h in SIZES:
            for script in TOUR_SCRIPTS:
                run = out / "pictures" / b.label / f"{w}x{h}_{script.stem}"
                shutil.rmtree(run, ignore_errors=True)
                run.mkdir(parents=True)
                (run / script.name).write_text(tour_text(script.read_text(), w, h))
                cmd = [b.program, "--headless", "--window", f"{w}x{h}", "--seed", "1", "--assets",
                       b.assets, "--settings", str(run / "settings.xml"), "--script",
                       str(run / script.name)]
                env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
                subprocess.run(["taskset", "-c", PICTURE_CORES, *cmd], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
                for p in sorted(run.glob("*.png")):
                    shots.setdefault((f"{w}x{h}", p.name), {})[b.label] = p
    where = out / "pictures" / "differences"
    shutil.rmtree(where, ignore_errors=True)
    where.mkdir(parents=True)
    rows = []
    for (size, name), pair in sorted(shots.items()):
        if set(pair) != {"before", "after"}:
            rows.append((size, name, "missing in one build"))
            continue
        mask = where / f"{size}_{name}"
        got = subprocess.run([diff, str(pair["before"]), str(pair["after"]), str(DIFF_LEVELS),
                              str(REACH), str(mask)], capture_output=True, text=True).stdout.split()
        if len(got) != 5:
            rows.append((size, name, " ".join(got) or "unreadable"))
            continue
        w, h, peak, over, moved = map(int, got)
        if over == 0:
            mask.unlink(missing_ok=True)
        rows.append((size, name, peak, over / (w * h), (over - moved) / (w * h)))
    measured = [r for r in rows if len(r) == 5]
    same = sum(1 for r in measured if r[3] == 0)
    close = sum(1 for r in measured if r[4] < MOVED_ONLY)
    lines = ["## 5. Pictures before and after (headless, screen tour + experiment 1 playthrough)",
             "", f"- {same}/{len(rows)} pairs have no pixel more than {DIFF_LEVELS} levels apart "
             "in any colour channel;",
             f"- {close}/{len(rows)} pairs differ, beyond {DIFF_LEVELS} levels, on less than "
             f"{MOVED_ONLY * 100:g} % of the pixels once edges drawn up to {REACH} pixels off are "
             f"allowed for (a pixel of the other shot at most {REACH} steps away has its "
             "colour).", "",
             f"| size | shot | max channel difference | share > {DIFF_LEVELS} levels | "
             f"share > {DIFF_LEVELS} levels and not within {REACH} pixels |", "|---|---|---|---|---|"]
    for r in rows:
        if len(r) != 5:
            lines.append(f"| {r[0]} | {r[1]} | {r[2]} | | |")
        else:
            lines.append(f"| {r[0]} | {r[1]} | {r[2]} | {r[3] * 100:.2f} % | {r[4] * 100:.2f} % |")
    lines += ["", f"Where each differing pair differs: {where} (before's shot dimmed; red: "
              f"over {DIFF_LEVELS} levels, yellow: the same colour {REACH} pixels away or nearer).", ""]
    return lines


# ------------------------------------------------------------------ main


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("before")
    ap.add_argument("after")
    ap.add_argument("--before-assets")
    ap.add_argument("--after-assets")
    ap.add_argument("--out", default=str(HERE.parent / "build" / "frame_figures"))
    ap.add_argument("--items", default="1,2,3,4,5", help="which figures, in this order")
    ap.add_argument("--copy-to", help="also write the report here after each item")
    args = ap.parse_args()
    if not os.environ.get("DISPLAY"):
        # A private X server, off the cores the game is timed on.
        cmd = ["taskset", "-c", XVFB_CORE, "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
               sys.executable, __file__, *sys.argv[1:]]
        return subprocess.run(cmd).returncode
    items = [int(i) for i in args.items.split(",")]
    out = pathlib.Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    clock, diff = compile_helpers(out)
    builds = [Build("before", args.before, args.before_assets),
              Build("after", args.after, args.after_assets)]
    report = ["# Frame figures, before and after", "",
              f"before: `{builds[0].program}`", f"after: `{builds[1].program}`",
              f"run: {time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}, load before the run "
              f"{pathlib.Path('/proc/loadavg').read_text().split()[0]}", ""]

    def flush():
        (out / "figures.md").write_text("\n".join(report) + "\n")
        if args.copy_to:
            pathlib.Path(args.copy_to).write_text("\n".join(report) + "\n")

    steps = {
        1: lambda: road_tables_software(
            item_road(builds, out, clock, "software", SOFTWARE_CORE, 1000)),
        2: lambda: road_tables_gl(item_road(builds, out, clock, "opengl", GL_CORES, 60, 1000)),
        3: lambda: item_cap(builds[1], out, clock),
        4: lambda: item_background(builds, out, clock),
        5: lambda: item_pictures(builds, out, diff),
    }
    # In the order asked for; each table is written out as soon as it is measured.
    for item in items:
        report += steps[item]()
        flush()
    print("\n".join(report))
    print(f"frame_figures: {out / 'figures.md'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
