"""Pictures of the magnet experiment: three pipes (PVC, aluminium, copper),
a glass bowl under each and a small horseshoe magnet, each as a drawer icon,
a bigger picture in the hand, and a front and a back image once placed; and
the dark message panel that slides down after each drop.

Tool numbers in the names: 1 PVC pipe, 2 aluminium pipe, 3 copper pipe,
4 bowl, 5 magnet.

The placed pipe stands at y 406 and the magnet falls through it from 633 to
190, so a pipe is 450 tall. Its front has a long window so the child sees the
magnet fall inside, between the front and the back image. The bowl is clear
glass for the same reason: the magnet that lands in it stays in sight.
Placed pictures are drawn at the size they end at (they grow from half).
"""

import sys

from shell_objects import ALUMINIUM, COPPER, PVC, bowl, magnet, metal_gradient, pipe
from shell_svg import (BLUE, CHALK_BOARD, INK, WOOD, WOOD_DARK, WOOD_LIGHT, YELLOW, ellipse,
                       fmt, group, linear, path, place, rect, shine, star, twinkle, url, write)

# (colours, stripe colour, inner wall colour) of each pipe
PIPES = {
    1: (PVC, BLUE, "#8d9388"),
    2: (ALUMINIUM, None, "#5c6773"),
    3: (COPPER, None, "#6e3214"),
}

PIPE_W, PIPE_H = 96, 450  # placed pipe; body 80 wide
BODY_X, BODY_W, RIM_RY = 8, 80, 11
WINDOW_X, WINDOW_W = 22, 52


def body_path(x, y, w, h, ry):
    """Side walls of an upright cylinder, rounded at the bottom."""
    return ("M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s Z" % tuple(fmt(float(v)) for v in (
        x, y + ry, x, y + h - ry, w / 2.0, ry, x + w, y + h - ry, x + w, y + ry)))


def pipe_back(n):
    """The inside of the pipe: its far wall in shadow and the far half of the
    mouth. Seen through the front's window, behind the falling magnet."""
    colours, _, inner = PIPES[n]
    uid = "p%d_back" % n
    top, bottom = RIM_RY + 2, PIPE_H - 2
    out = linear(uid, [(0, inner), (0.45, colours[1]), (1, inner)], 0, 0, 1, 0)
    out += path(body_path(BODY_X, top - RIM_RY, BODY_W, bottom - top + RIM_RY, RIM_RY),
                fill=url(uid))
    # soft shading down the inner wall
    out += rect(BODY_X + 10, top + 8, BODY_W - 20, bottom - top - 30, r=10, fill=inner,
                stroke="none", sw=0, opacity=0.35)
    return out


def pipe_front(n):
    """The near wall with a long window cut into it, the rims and a coupling
    ring at each end."""
    colours, stripe, inner = PIPES[n]
    uid = "p%d_front" % n
    top, bottom = RIM_RY + 2, PIPE_H - 2
    win_top, win_bottom = 60, PIPE_H - 52
    out = metal_gradient(uid, colours)
    out += metal_gradient(uid + "_ring", colours)
    wall = body_path(BODY_X, top - RIM_RY, BODY_W, bottom - top + RIM_RY, RIM_RY)
    window = ("M%s,%s h%s v%s h%s Z" % tuple(fmt(float(v)) for v in (
        WINDOW_X, win_top, WINDOW_W, win_bottom - win_top, -WINDOW_W)))
    # the wall with the window as a hole (even-odd fill)
    out += '<path d="%s %s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="3"/>' % (
        wall, window, url(uid), INK)
    # faint glass in the window, with a glint, so it still reads as a pipe
    out += rect(WINDOW_X, win_top, WINDOW_W, win_bottom - win_top, r=8, fill="#ffffff",
                stroke=INK, sw=2.5, opacity=0.12)
    out += rect(WINDOW_X, win_top, WINDOW_W, win_bottom - win_top, r=8, fill="none",
                stroke=INK, sw=2.5)
    out += shine(WINDOW_X + 6, win_top + 14, 5, 120, opacity=0.45)
    out += shine(WINDOW_X + 6, win_bottom - 90, 5, 60, opacity=0.35)
    if stripe:
        out += rect(BODY_X + BODY_W - 12, win_top + 10, 5, win_bottom - win_top - 20, r=2,
                    fill=stripe, stroke="none", sw=0, opacity=0.85)
    # open mouth at the top
    out += ellipse(PIPE_W / 2.0, top, BODY_W / 2.0, RIM_RY, fill=colours[0])
    out += ellipse(PIPE_W / 2.0, top + 1, BODY_W / 2.0 - 8, RIM_RY - 4, fill=inner, sw=2)
    # coupling rings just under the mouth and at the foot
    for y in (top + 16, bottom - 34):
        out += path(body_path(BODY_X - 4, y, BODY_W + 8, 26, RIM_RY), fill=url(uid + "_ring"))
        out += shine(BODY_X + 6, y + 9, 18, 5, opacity=0.6)
    return out


def pipe_icon(n, w, h):
    colours, stripe, _ = PIPES[n]
    return pipe("p%d_%d" % (n, h), colours, stripe=stripe, w=w, h=h)


def glass_bowl(uid, w, h, part):
    """A clear glass bowl. `part`: "back" (the far wall and inside), "front"
    (the near wall and lip, see-through) or "whole"."""
    cx, rx, rim_y, ry = w / 2.0, w / 2.0 - 8, 26.0, 17.0
    foot = h - 8
    out = linear(uid + "_g", [(0, "#e9f8ff"), (1, "#7cc7ea")])
    wall = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(fmt(float(v)) for v in (
        cx - rx, rim_y, cx - rx + 2, foot - 26, cx - rx * 0.5, foot, cx, foot,
        cx + rx * 0.5, foot, cx + rx - 2, foot - 26, cx + rx, rim_y)))
    base = ellipse(cx, foot - 2, rx * 0.42, 7, fill="#a9dcf2")
    if part in ("back", "whole"):
        out += base
        out += path(wall, fill=url(uid + "_g"), opacity=0.9)
        out += ellipse(cx, rim_y, rx, ry, fill="#d7f1fc", sw=2.5)
        out += ellipse(cx, rim_y + 2, rx - 10, ry - 6, fill="#bfe6f7", stroke="none", sw=0)
    if part in ("front", "whole"):
        # the near wall: mostly clear, with a rim, glints and a blue tint low down
        out += path(wall, fill="#bfe7f8", opacity=0.35 if part == "front" else 0.0)
        out += path(wall, fill="none")
        near_lip = ("M%s,%s A%s,%s 0 0 0 %s,%s" % tuple(fmt(float(v)) for v in (
            cx - rx, rim_y, rx, ry, cx + rx, rim_y)))
        out += path(near_lip, stroke="#ffffff", sw=6, opacity=0.7)
        out += path(near_lip, stroke=INK, sw=3)
        out += path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(fmt(float(v)) for v in (
            cx - rx + 16, rim_y + 18, cx - rx + 18, rim_y + 40, cx - rx * 0.6, foot - 16,
            cx - rx * 0.35, foot - 10)), stroke="#ffffff", sw=6, opacity=0.7)
        out += shine(cx + rx * 0.45, rim_y + 22, 6, 22, opacity=0.6)
    return out


def small_magnet(uid, scale):
    return place(magnet(uid), 0, 0, scale=scale)


MAGNET_BOX = (130, 118)  # the shared magnet drawing's box


def magnet_picture(name, w, uid):
    s = w / float(MAGNET_BOX[0])
    h = int(round(MAGNET_BOX[1] * s)) + 4
    write(OUT, name, w + 4, h, place(magnet(uid), 2, 2, scale=s))


def instruction_panel():
    """A deep blue-green board in a wooden frame: white text sits in its lower
    half; the upper half shows the three pipes with a magnet on its way."""
    w, h = 820, 420
    out = linear("pan_wood", [(0, WOOD_LIGHT), (1, WOOD_DARK)])
    out += linear("pan_board", [(0, "#2f7a5c"), (1, CHALK_BOARD)])
    out += rect(6, 6, w - 12, h - 12, r=34, fill=url("pan_wood"), sw=4)
    out += rect(28, 28, w - 56, h - 56, r=22, fill=url("pan_board"), sw=3)
    out += rect(40, 36, w - 80, 10, r=5, fill="#ffffff", stroke="none", sw=0, opacity=0.12)
    # picture strip: the three pipes, a magnet above the middle one
    for i, (n, x) in enumerate(((1, 300), (2, 410), (3, 520))):
        out += place(pipe_icon(n, 40, 120), x - 20 + 0, 62)
    out += place(magnet("pan_mag"), 392, 40, scale=0.28)
    out += path("M430,76 v20 M424,90 l6,8 l6,-8", stroke="#ffffff", sw=3, opacity=0.8)
    for x, y, r in ((120, 90, 14), (700, 110, 12), (650, 70, 8), (170, 150, 9)):
        out += twinkle(x, y, r, fill=YELLOW, opacity=0.9)
    out += star(740, 160, 16, fill=YELLOW)
    out += star(90, 180, 12, fill=YELLOW)
    # chalk line between the picture and the words
    out += path("M120,200 H700", stroke="#ffffff", sw=3, opacity=0.35,
                stroke_dasharray="14 10")
    write(OUT, "phase1InstructionPanel", w, h, out)


def main():
    for n in (1, 2, 3):
        # drawer icon and the bigger picture in the hand
        write(OUT, "phase1OnPanel%d" % n, 60, 150, pipe_icon(n, 60, 150))
        write(OUT, "phase1OnHand%d" % n, 76, 300, pipe_icon(n, 76, 300))
        write(OUT, "phase1MovePVC_front%d" % n, PIPE_W, PIPE_H, pipe_front(n))
        write(OUT, "phase1MovePVC_bac%d" % n, PIPE_W, PIPE_H, pipe_back(n))

    write(OUT, "phase1OnPanel4", 140, 84, glass_bowl("b_icon", 140, 84, "whole"))
    write(OUT, "phase1OnHand4", 176, 104, glass_bowl("b_hand", 176, 104, "whole"))
    write(OUT, "phase1MovePVC_front4", 176, 104, glass_bowl("b_front", 176, 104, "front"))
    write(OUT, "phase1MovePVC_bac4", 176, 104, glass_bowl("b_back", 176, 104, "back"))

    # The falling magnet fits the pipe's window; the icon fits the drawer.
    magnet_picture("phase1OnPanel5", 90, "m_icon")
    magnet_picture("phase1OnHand5", 100, "m_hand")
    magnet_picture("phase1MovePVC_front5", 46, "m_front")
    # Never shown (the magnet has no back); a faint shadow keeps it honest.
    write(OUT, "phase1MovePVC_bac5", 50, 46,
          ellipse(25, 40, 20, 4, fill="#000000", stroke="none", sw=0, opacity=0.15))

    instruction_panel()


if __name__ == "__main__":
    OUT = sys.argv[1]
    main()
