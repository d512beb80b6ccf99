"""Fonts: copied from installed Debian packages under the names the game
loads; fonts.txt lists 'shipped name | path | package'."""

import os
import shutil

from . import tables

from .jobs import BuildError, Job
from .tables import read_table


def font_jobs(assets_dir):
    table = os.path.join(assets_dir, "fonts", "fonts.txt")
    if not os.path.exists(table):
        return []
    jobs = []
    for number, (name, path, package) in read_table(table, 3, 3):
        if not os.path.exists(path):
            raise BuildError(f"{table}:{number}: {path} is missing: install the package {package}")

        def action(job, ctx, name=name, path=path):
            with ctx.temp_dir() as tmp:
                out = os.path.join(tmp, "font")
                shutil.copyfile(path, out)
                ctx.publish(out, name)

        jobs.append(Job("font", [name], [path], package, action, [__file__, tables.__file__]))
    return jobs
