"""Backgrounds and panels of the equipment screen and the instruction and
conclusion popup.

- The screen background is a sunny sky-blue wall with faint science doodles.
  It is also the sheet the popup lays over the table, so it is very slightly
  see-through: the table shows faintly under an explanation.
- The equipment board is a chalkboard in a wooden frame: the names under the
  pictures are written in white, like chalk.
- The title banner carries the white title in its upper part, where the
  title's first line lands.
- The popup panel is a deep blue board, drawn 800 wide and shown 12% wider;
  its round badge is drawn narrower so that it looks round on screen. The
  text starts 104 units below its top edge.
"""

import math
import sys

from shell_svg import (INK, ORANGE, RED, RED_DARK, WOOD, WOOD_DARK, WOOD_LIGHT, WOOD_PALE,
                       YELLOW, circle, ellipse, formula, group, line, linear, path, radial, rect,
                       star, twinkle, url, write)

POPUP_STRETCH = 1.12


def rng(seed):
    state = [seed]

    def nxt():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648.0
    return nxt


def doodle(kind, x, y, s, colour):
    if kind == 0:
        body = "".join(ellipse(x, y, 20 * s, 7 * s, fill="none", stroke=colour, sw=3 * s,
                               transform="rotate(%d %.1f %.1f)" % (rot, x, y)) for rot in (0, 60, 120))
        return body + circle(x, y, 4 * s, fill=colour, stroke="none", sw=0)
    if kind == 1:
        return star(x, y, 14 * s, fill="none", stroke=colour, sw=3 * s)
    if kind == 2:
        return circle(x, y, 12 * s, fill="none", stroke=colour, sw=3 * s) + circle(
            x - 4 * s, y - 4 * s, 3 * s, fill=colour, stroke="none", sw=0)
    return path("M%.1f,%.1f v%.1f l%.1f,%.1f h%.1f l%.1f,%.1f v%.1f" % (
        x - 5 * s, y - 16 * s, 12 * s, -11 * s, 18 * s, 32 * s, -11 * s, -18 * s, -12 * s),
        stroke=colour, sw=3 * s)


def screen_background(uid, w, h, opacity):
    s = min(w / 1024.0, h / 768.0)
    out = linear(uid + "_sky", [(0, "#6cc8f2"), (0.65, "#bfe9fb"), (1, "#fff1cf")])
    body = rect(0, 0, w, h, fill=url(uid + "_sky"), stroke="none", sw=0)
    # soft rays from the top
    for i in range(9):
        a = math.radians(-70 + i * 17.5)
        x1 = w / 2 + math.sin(a) * h * 1.6
        y1 = -h * 0.2 + math.cos(a) * h * 1.6
        x2 = w / 2 + math.sin(a + 0.09) * h * 1.6
        y2 = -h * 0.2 + math.cos(a + 0.09) * h * 1.6
        body += path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (w / 2, -h * 0.2, x1, y1, x2, y2),
                     fill="#ffffff", stroke="none", sw=0, opacity=0.12)
    r = rng(11)
    for i in range(34):
        x, y = w * r(), h * r()
        body += doodle(i % 4, x, y, s * (0.9 + 0.8 * r()), "#ffffff")
    body += ellipse(w / 2, h + 40 * s, w * 0.7, 120 * s, fill="#fff6dc", stroke="none", sw=0,
                    opacity=0.5)
    return out + group(body, opacity=opacity)


def chalkboard(uid, x, y, w, h, s):
    """A green chalkboard with a wooden frame and a chalk ledge, at (x, y)."""
    f = 26 * s
    out = radial(uid + "_board", [(0, "#3d8063"), (1, "#24543e")], 0.5, 0.45, 0.7)
    out += linear(uid + "_frame", [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)], 0, 0, 1, 1)
    out += rect(x + 6 * s, y + 10 * s, w, h, r=30 * s, fill=INK, stroke="none", sw=0, opacity=0.3)
    out += rect(x, y, w, h, r=30 * s, fill=url(uid + "_frame"), sw=3.5 * s)
    out += rect(x + f * 0.45, y + f * 0.45, w - f * 0.9, h - f * 0.9, r=22 * s, fill="none",
                stroke=WOOD_PALE, sw=2 * s, opacity=0.7)
    out += rect(x + f, y + f, w - 2 * f, h - 2 * f, r=14 * s, fill=url(uid + "_board"), sw=3 * s)
    # old chalk smudges and doodles, faint so the pictures stay in front
    r = rng(5)
    smudges = ""
    for i in range(7):
        cx, cy = x + f + (w - 2 * f) * r(), y + f + (h - 2 * f) * r()
        smudges += path("M%.1f,%.1f q%.1f,%.1f %.1f,0 t%.1f,0" % (
            cx, cy, 40 * s, -14 * s, 80 * s, 80 * s), stroke="#ffffff", sw=10 * s, opacity=0.05)
    out += '<clipPath id="%s_in"><rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/></clipPath>' % (
        uid, x + f, y + f, w - 2 * f, h - 2 * f)
    out += group(smudges, clip_path=url(uid + "_in"))
    out += group(formula(x + 90 * s, y + 70 * s, ["H", "2", "O"], 26 * s, fill="#ffffff"),
                 opacity=0.22)
    out += doodle(0, x + w - 80 * s, y + 70 * s, 1.1 * s, "#ffffff").replace(
        "<ellipse", '<ellipse opacity="0.22"').replace("<circle", '<circle opacity="0.22"')
    # chalk ledge along the bottom
    out += rect(x + 40 * s, y + h - f - 2 * s, w - 80 * s, 16 * s, r=6 * s, fill=WOOD, sw=2.5 * s)
    out += rect(x + w - 170 * s, y + h - f - 9 * s, 46 * s, 10 * s, r=5 * s, fill="#ffffff",
                sw=2 * s)
    out += rect(x + w - 116 * s, y + h - f - 8 * s, 34 * s, 9 * s, r=4.5 * s, fill=YELLOW, sw=2 * s)
    return out


def title_banner(uid, w, h):
    """A red ribbon with folded tails; the text area is its upper band."""
    body_h = h * 0.7
    out = linear(uid + "_rib", [(0, "#ff6b55"), (1, RED)])
    tail = RED_DARK
    for flip in (False, True):
        pts = "M4,%.1f H64 V%.1f H4 L22,%.1f Z" % (h * 0.22, h - 4, (h * 0.22 + h - 4) / 2)
        t = "translate(%d 0) scale(-1 1)" % w if flip else None
        out += group(path(pts, fill=tail, sw=3) +
                     path("M46,%.1f L64,%.1f V%.1f Z" % (body_h, body_h, h - 4), fill=INK, sw=0,
                          opacity=0.45), transform=t)
    out += rect(44, 3, w - 88, body_h, r=12, fill=url(uid + "_rib"), sw=3.5)
    out += rect(54, 10, w - 108, body_h - 14, r=8, fill="none", stroke="#ffffff", sw=2,
                stroke_dasharray="8 6", opacity=0.7)
    out += rect(56, 7, w - 112, 8, r=4, fill="#ffffff", stroke="none", sw=0, opacity=0.3)
    return out


def popup_panel(uid, w, h):
    f = 22
    out = radial(uid + "_board", [(0, "#3a6fc4"), (1, "#203f80")], 0.5, 0.4, 0.75)
    out += linear(uid + "_frame", [(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)], 0, 0, 1, 1)
    rx = 30 / POPUP_STRETCH
    out += '<rect x="3" y="3" width="%d" height="%d" rx="%.1f" ry="30" fill="%s" stroke="%s" ' \
           'stroke-width="3.5"/>' % (w - 6, h - 6, rx, url(uid + "_frame"), INK)
    out += '<rect x="%d" y="%d" width="%d" height="%d" rx="%.1f" ry="16" fill="%s" stroke="%s" ' \
           'stroke-width="3"/>' % (f, f, w - 2 * f, h - 2 * f, 16 / POPUP_STRETCH, url(uid + "_board"), INK)
    r = rng(3)
    for _ in range(18):
        out += twinkle(f + 20 + (w - 2 * f - 40) * r(), f + 16 + (h - 2 * f - 32) * r(), 3 + 5 * r(),
                       opacity=0.18)
    # a lightbulb badge above the text, drawn narrower to look round once stretched
    cx = w / 2.0
    badge = circle(0, 0, 36, fill=YELLOW, sw=3.5)
    badge += circle(0, 0, 28, fill="#fff3a0", stroke="none", sw=0)
    badge += path("M-10,8 C-20,0 -18,-20 0,-21 C18,-20 20,0 10,8 Z", fill="#ffffff", sw=3)
    badge += rect(-8, 8, 16, 10, r=3, fill="#c3ccd5", sw=2.5)
    badge += path("M-4,4 L0,-6 L4,4", stroke=ORANGE, sw=2.5)
    for a in (-150, -110, -70, -30):
        ax, ay = math.cos(math.radians(a)), math.sin(math.radians(a))
        badge += line(ax * 40, ay * 40, ax * 50, ay * 50, stroke="#ffffff", sw=4)
    out += group(badge, transform="translate(%.1f 56) scale(%.4f 1)" % (cx, 1 / POPUP_STRETCH))
    return out


def main(outdir):
    write(outdir, "eq_screeen_Ipad-BG", 1024, 768, screen_background("bg", 1024, 768, 1))
    write(outdir, "equiment_panel", 880, 610, chalkboard("cb", 4, 4, 872, 602, 1.0))
    write(outdir, "lbltittle_panel", 760, 92, title_banner("tb", 760, 92))
    wide = screen_background("bg", 568, 320, 1.0)
    bw, bh = 412, 254
    wide += chalkboard("cb", (568 - bw) / 2.0, (320 - bh) / 2.0, bw, bh, 0.47)
    write(outdir, "eq_screeen_Iphone-BG", 568, 320, wide)
    write(outdir, "UI_Colclusion-Panel", 800, 600, popup_panel("pp", 800, 600))


if __name__ == "__main__":
    main(sys.argv[1])
