"""The manifest: assets/manifest.txt lists every file the build must make;
the build writes what it made to manifest.txt in the out folder, and uses the
previous one to remove files whose source is gone."""

import glob
import os

MANIFEST = "manifest.txt"


def read_names(path):
    names = []
    if not os.path.exists(path):
        return names
    with open(path, encoding="utf-8") as f:
        for line in f:
            name = line.rstrip("\n").strip()
            if name and not name.startswith("#"):
                names.append(name)
    return names


def write_built(out_dir, names):
    tmp = os.path.join(out_dir, MANIFEST + ".tmp")
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("".join(n + "\n" for n in sorted(names)))
    os.replace(tmp, os.path.join(out_dir, MANIFEST))


def remove_stale(out_dir, names):
    """Deletes the files the last build made that this build no longer makes."""
    keep = set(names)
    removed = []
    for old in read_names(os.path.join(out_dir, MANIFEST)):
        path = os.path.join(out_dir, old)
        if old not in keep and os.path.isfile(path):
            os.remove(path)
            removed.append(old)
    return removed


def read_expected(assets_dir):
    """The names of assets/manifest.txt and of every manifest_<part>.txt."""
    names = []
    for path in sorted(glob.glob(os.path.join(assets_dir, "manifest*.txt"))):
        names += read_names(path)
    return names
