"""The string table: MultiLanguage.txt becomes "MultiLanguage.plist", a
dictionary of text keys whose values hold one string per language, in the
order of the game's language numbers (English at position 10)."""

import os

from . import blocks, plist
from .blocks import read_blocks
from .jobs import BuildError, Job

LANGUAGES = ["zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en"]
OUTPUT = "MultiLanguage.plist"


def read_string_table(path):
    table = {}
    for key, number, entries in read_blocks(path):
        if key in table:
            raise BuildError(f"{path}:{number}: key '{key}' appears twice")
        texts = {}
        for code, text, line in entries:
            if code not in LANGUAGES:
                raise BuildError(f"{path}:{line}: unknown language code '{code}'")
            if code in texts or not text:
                raise BuildError(f"{path}:{line}: '{code}' is repeated or empty")
            texts[code] = text
        missing = [c for c in LANGUAGES if c not in texts]
        if missing:
            raise BuildError(f"{path}:{number}: '{key}' lacks {', '.join(missing)}")
        table[key] = [texts[c] for c in LANGUAGES]
    if not table:
        raise BuildError(f"{path}: no keys")
    return table


def string_jobs(assets_dir):
    source = os.path.join(assets_dir, "strings", "MultiLanguage.txt")
    if not os.path.exists(source):
        return []

    def action(job, ctx):
        with ctx.temp_dir() as tmp:
            out = os.path.join(tmp, "out.plist")
            with open(out, "w", encoding="utf-8") as f:
                f.write(plist.dumps(read_string_table(source)))
            ctx.publish(out, OUTPUT)

    return [Job("strings", [OUTPUT], [source], "", action, [__file__, plist.__file__, blocks.__file__])]
