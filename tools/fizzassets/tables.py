"""Reader of the text tables kept in assets/: one row a line, cells split by
'|', '#' starting a comment line, blank lines ignored."""

from .jobs import BuildError


def read_table(path, min_cells, max_cells):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            cells = [c.strip() for c in text.split("|")]
            if not min_cells <= len(cells) <= max_cells:
                raise BuildError(
                    f"{path}:{number}: expected {min_cells} to {max_cells} cells split by '|'"
                )
            cells += [""] * (max_cells - len(cells))
            rows.append((number, cells))
    return rows


def check_unique(names, where):
    seen = {}
    for name, origin in names:
        if name in seen:
            raise BuildError(f"{where}: '{name}' is made twice ({seen[name]} and {origin})")
        seen[name] = origin
