"""Reader of block files: '[name]' starts a block, then 'key = value' lines.
'#' starts a comment line. Keys may repeat inside a block (kept in order)."""

from .jobs import BuildError


def read_blocks(path):
    """Returns [(name, line number, [(key, value, line number), ...]), ...]."""
    blocks = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            if text.startswith("[") and text.endswith("]"):
                blocks.append((text[1:-1], number, []))
                continue
            key, sep, value = text.partition("=")
            if not sep:
                raise BuildError(f"{path}:{number}: expected 'key = value' or '[name]'")
            if not blocks:
                raise BuildError(f"{path}:{number}: a value before the first '[name]'")
            blocks[-1][2].append((key.strip(), value.strip(), number))
    return blocks
