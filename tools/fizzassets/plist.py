"""Writer of XML property lists (dictionaries, arrays, strings, numbers)."""

from xml.sax.saxutils import escape

HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
          '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
          '<plist version="1.0">\n')


class Integer(int):
    """A number written as <integer>; plain ints and floats are written as <real>."""


def _value(v, indent):
    pad = "\t" * indent
    if isinstance(v, bool):
        return f"{pad}<{'true' if v else 'false'}/>\n"
    if isinstance(v, Integer):
        return f"{pad}<integer>{int(v)}</integer>\n"
    if isinstance(v, (int, float)):
        text = str(int(v)) if float(v).is_integer() else repr(float(v))
        return f"{pad}<real>{text}</real>\n"
    if isinstance(v, str):
        return f"{pad}<string>{escape(v)}</string>\n"
    if isinstance(v, (list, tuple)):
        return f"{pad}<array>\n" + "".join(_value(x, indent + 1) for x in v) + f"{pad}</array>\n"
    if isinstance(v, dict):
        body = "".join(f"{pad}\t<key>{escape(k)}</key>\n" + _value(x, indent + 1) for k, x in v.items())
        return f"{pad}<dict>\n{body}{pad}</dict>\n"
    raise TypeError(f"no plist form for {type(v).__name__}")


def dumps(root):
    return HEADER + _value(root, 0) + "</plist>\n"
