"""Pictures: every NAME.svg under assets/pictures/ renders to NAME.png at the
SVG's own size; every *.gen.py script writes SVGs that render the same way.

A gen script runs in a scratch folder and its SVGs are copied into its staging
folder only when their text changed, so a rerun re-renders just the pictures
that really differ."""

import filecmp
import hashlib
import os
import shutil

from .jobs import BuildError, Job

GEN_SUFFIX = ".gen.py"
PART_SUFFIX = ".part.svg"


def _walk(folder):
    for root, dirs, files in os.walk(folder):
        dirs[:] = sorted(d for d in dirs if d != "lib" and not d.startswith("."))
        for name in sorted(files):
            yield os.path.join(root, name)


def _lib_files(pictures_dir):
    lib = os.path.join(pictures_dir, "lib")
    found = []
    for root, dirs, files in os.walk(lib):
        dirs[:] = sorted(d for d in dirs if d != "__pycache__")
        found += [os.path.join(root, f) for f in sorted(files) if not f.endswith(".pyc")]
    return found


def render_job(svg, name, kind="picture"):
    def action(job, ctx):
        with ctx.temp_dir() as tmp:
            png = os.path.join(tmp, "out.png")
            ctx.run(["rsvg-convert", "--format", "png", "--output", png, svg])
            ctx.publish(png, name)

    return Job(kind, [name], [svg], "rsvg", action, [__file__])


def _staging_dir(work_dir, script):
    return os.path.join(work_dir, "generated", hashlib.sha256(script.encode()).hexdigest()[:16])


def _gen_job(script, pictures_dir, work_dir):
    folder = os.path.dirname(script)
    parts = [os.path.join(folder, f) for f in sorted(os.listdir(folder)) if f.endswith(PART_SUFFIX)]
    inputs = [script] + _lib_files(pictures_dir) + parts
    staging = _staging_dir(work_dir, script)

    def action(job, ctx):
        env = dict(os.environ)
        lib = os.path.join(pictures_dir, "lib")
        env["PYTHONPATH"] = lib + (os.pathsep + env["PYTHONPATH"] if env.get("PYTHONPATH") else "")
        env["PYTHONDONTWRITEBYTECODE"] = "1"
        with ctx.temp_dir() as tmp:
            ctx.run(["python3", os.path.basename(script), tmp], cwd=folder, env=env)
            made = sorted(f for f in os.listdir(tmp) if f.endswith(".svg"))
            if not made:
                raise BuildError(f"{script} wrote no .svg file")
            os.makedirs(staging, exist_ok=True)
            for name in made:
                src, dst = os.path.join(tmp, name), os.path.join(staging, name)
                if not (os.path.exists(dst) and filecmp.cmp(src, dst, shallow=False)):
                    os.replace(src, dst)
            for old in os.listdir(staging):
                if old not in made:
                    os.remove(os.path.join(staging, old))

    return Job("generate", [], inputs, "gen", action, [__file__],
               label=os.path.relpath(script, pictures_dir), present=lambda: os.path.isdir(staging))


def gen_jobs(assets_dir, work_dir):
    pictures_dir = os.path.join(assets_dir, "pictures")
    return [_gen_job(p, pictures_dir, work_dir) for p in _walk(pictures_dir) if p.endswith(GEN_SUFFIX)]


def picture_sources(assets_dir, work_dir):
    """[(svg path, shipped name)] of hand-drawn and generated pictures; call
    after the gen jobs ran."""
    pictures_dir = os.path.join(assets_dir, "pictures")
    sources = []
    for path in _walk(pictures_dir):
        name = os.path.basename(path)
        if name.endswith(".svg") and not name.endswith(PART_SUFFIX):
            sources.append((path, name[: -len(".svg")] + ".png"))
        elif name.endswith(GEN_SUFFIX):
            staging = _staging_dir(work_dir, path)
            for svg in sorted(os.listdir(staging)) if os.path.isdir(staging) else []:
                sources.append((os.path.join(staging, svg), svg[: -len(".svg")] + ".png"))
    return sources


def picture_jobs(assets_dir, work_dir):
    return [render_job(svg, name) for svg, name in picture_sources(assets_dir, work_dir)]
