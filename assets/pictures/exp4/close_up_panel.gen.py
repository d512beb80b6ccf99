"""The card a close-up opens on, shared with the soda bottle's close-up;
only one source may make it, so this one goes once the soda bottle's own
pictures make it.

The card: a pale sky-blue board with a soft white inner edge in a rounded
wooden frame, with a few faint bubbles, so the teal teapot and the blue
water stand out on it. 760 x 520, shown at (512, 380): it covers the table
between the drawers."""

import sys

from shell_svg import INK, WOOD_DARK, WOOD_LIGHT, circle, linear, rect, write

W, H = 760, 520


def main(out):
    body = linear("pbg_wood", [(0, WOOD_LIGHT), (1, WOOD_DARK)])
    body += linear("pbg_card", [(0, "#f3fbff"), (1, "#cdeefc")])
    body += rect(6, 6, W - 12, H - 12, r=40, fill="url(#pbg_wood)", sw=4)
    body += rect(26, 26, W - 52, H - 52, r=26, fill="url(#pbg_card)", sw=3)
    body += rect(38, 36, W - 76, 12, r=6, fill="#ffffff", stroke="none", sw=0, opacity=0.6)
    for x, y, r in ((90, 110, 14), (670, 90, 10), (700, 430, 16), (120, 440, 9), (390, 70, 7)):
        body += circle(x, y, r, fill="#ffffff", stroke="#9fd7f0", sw=2, opacity=0.8)
    write(out, "Phase2_panelBG", W, H, body)


if __name__ == "__main__":
    main(sys.argv[1])
