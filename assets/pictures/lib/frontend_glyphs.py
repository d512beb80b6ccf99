"""Hand-drawn lettering for language names our two shipped fonts cannot
write (Chinese, Korean, Japanese, Arabic, Hindi).

Each name is a list of pen strokes (SVG path data) in a box 100 units high;
`width` is the box width. The strokes are drawn like a thick felt pen: a dark
outline under a white line, matching the outlined Comfortaa lettering of the
other buttons.
"""

from frontend_svg import INK, fmt

# 中文
CHINESE = {
    "width": 200,
    "strokes": [
        # 中
        "M22,30 L22,68", "M22,30 L78,30 L78,68", "M22,66 L78,66", "M50,6 L50,96",
        # 文
        "M148,6 L152,20", "M114,30 L186,30", "M168,32 Q158,72 114,92", "M130,34 Q146,74 188,92",
    ],
}

# 한국어
KOREAN = {
    "width": 300,
    "strokes": [
        # 한: ㅎ, ㅏ, ㄴ
        "M34,2 L34,10", "M12,16 L56,16", "M34,26 A12,12 0 1,0 34.01,26",
        "M72,2 L72,60", "M72,30 L88,30", "M18,64 L18,92 L90,92",
        # 국: ㄱ, ㅜ, ㄱ
        "M116,8 L184,8 L182,32", "M106,44 L196,44", "M150,44 L150,60", "M116,68 L184,68 L182,98",
        # 어: ㅇ, ㅓ
        "M236,26 A22,24 0 1,0 236.01,26", "M280,4 L280,96", "M262,50 L280,50",
    ],
}

# 日本語
JAPANESE = {
    "width": 300,
    "strokes": [
        # 日
        "M24,8 L24,94", "M24,8 L76,8 L76,94", "M24,50 L76,50", "M24,92 L76,92",
        # 本
        "M112,30 L188,30", "M150,4 L150,96", "M148,32 Q134,64 110,80", "M152,32 Q166,64 190,80",
        "M134,74 L166,74",
        # 語: 言 and 吾
        "M218,4 L226,12", "M206,20 L240,20", "M212,32 L234,32", "M212,44 L234,44",
        "M212,56 L212,92", "M212,56 L234,56 L234,92", "M212,90 L234,90",
        "M252,8 L292,8", "M271,8 L266,42", "M256,25 L286,25 L284,42", "M250,42 L296,42",
        "M256,56 L256,94", "M256,56 L288,56 L288,94", "M256,92 L288,92",
    ],
}

# العربية, written right to left along a baseline at y 66
ARABIC = {
    "width": 260,
    "strokes": [
        # alif
        "M246,8 L246,66",
        # lam, joined to the ain
        "M216,8 L216,60 Q216,68 206,68 L192,68",
        # ain (middle form) into ra, which does not join onwards
        "M192,68 L188,68 C176,68 170,58 172,50 C174,42 186,42 188,50 C190,58 180,68 166,68",
        "M166,68 Q158,70 154,80 Q146,96 122,96",
        # ba, ya and ta marbuta
        "M118,50 L118,62 Q118,68 110,68 L96,68 Q90,68 90,58 L90,56",
        "M90,62 Q90,68 82,68 L70,68 Q52,68 50,54 Q50,40 62,42 Q72,46 66,68",
        # dots: one under ba, two under ya, two over ta marbuta
        "M110,82 L110.5,82", "M86,82 L86.5,82", "M98,82 L98.5,82",
        "M56,26 L56.5,26", "M68,26 L68.5,26",
    ],
}

# हिंदी (the spelling with the nasal dot), with its head line
HINDI = {
    "width": 196,
    "pen": 0.1,
    "strokes": [
        "M6,22 L190,22",
        # ि: the bar before ह with its curl over it
        "M14,22 L14,92", "M14,22 C14,-2 60,-4 66,16",
        # ह
        "M36,22 L36,32 Q36,42 48,42 Q60,42 60,52 Q60,60 46,62 Q66,62 68,76 Q68,90 52,92",
        "M60,70 Q74,80 82,96",
        # the nasal dot
        "M88,8 L88.5,8",
        # द
        "M108,22 L108,30 Q146,30 144,50 Q142,64 116,64", "M126,64 Q148,72 140,94",
        # ी: the bar after द with its curl back over it
        "M176,22 L176,92", "M176,22 C176,-2 130,-4 122,16",
    ],
}

SCRIPTS = {"zh": CHINESE, "ko": KOREAN, "ja": JAPANESE, "ar": ARABIC, "hi": HINDI}


def pen_word(glyphs, cx, cy, height, pen=10, outline=4, colour="#ffffff"):
    """Strokes centred on (cx, cy), scaled to `height` pixels."""
    k = height / 100.0
    w = glyphs["width"] * k
    d = " ".join(glyphs["strokes"])
    transform = "translate(%s,%s) scale(%s)" % (fmt(float(cx - w / 2.0)), fmt(float(cy - height / 2.0)),
                                              fmt(float(k)))
    pen_units = pen / k
    return ('<g transform="%s" fill="none" stroke-linecap="round" stroke-linejoin="round">'
            '<path d="%s" stroke="%s" stroke-width="%s"/>'
            '<path d="%s" stroke="%s" stroke-width="%s"/></g>' % (
                transform, d, INK, fmt(float(pen_units + 2 * outline / k)), d, colour,
                fmt(float(pen_units))))


def width_for(glyphs, height):
    return glyphs["width"] * height / 100.0
