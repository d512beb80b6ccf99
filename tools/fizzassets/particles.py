"""Particle descriptions: NAME.particle ('key = value' lines) becomes
NAME.plist in the particle designer's property-list form, and every SVG in
the same folder renders to the PNG texture a description names."""

import glob
import os

from . import plist
from .jobs import BuildError, Job
from .pictures import render_job

SUFFIX = ".particle"

# Every key the engine's particle system reads; a description sets them all,
# so no behaviour hangs on a reader's defaults.
NUMBER_KEYS = [
    "maxParticles", "duration", "emitterType", "angle", "angleVariance",
    "speed", "speedVariance", "gravityx", "gravityy",
    "radialAcceleration", "radialAccelVariance",
    "tangentialAcceleration", "tangentialAccelVariance",
    "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
    "startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue",
    "startColorVarianceAlpha",
    "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha",
    "finishColorVarianceRed", "finishColorVarianceGreen", "finishColorVarianceBlue",
    "finishColorVarianceAlpha",
    "startParticleSize", "startParticleSizeVariance",
    "finishParticleSize", "finishParticleSizeVariance",
    "particleLifespan", "particleLifespanVariance",
    "sourcePositionx", "sourcePositiony",
    "sourcePositionVariancex", "sourcePositionVariancey",
    "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance",
    "maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance", "rotatePerSecond", "rotatePerSecondVariance",
    "blendFuncSource", "blendFuncDestination",
]
INTEGER_KEYS = {"blendFuncSource", "blendFuncDestination"}
BLEND_FACTORS = {0, 1, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0305, 0x0306, 0x0307}


def parse_description(path):
    values = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            key, sep, value = (p.strip() for p in text.partition("="))
            where = f"{path}:{number}"
            if not sep:
                raise BuildError(f"{where}: expected 'key = value'")
            if key in values:
                raise BuildError(f"{where}: '{key}' is set twice")
            if key == "textureFileName":
                values[key] = value
            elif key in NUMBER_KEYS:
                try:
                    number_value = float(value)
                except ValueError:
                    raise BuildError(f"{where}: '{key}' needs a number, not '{value}'")
                values[key] = plist.Integer(number_value) if key in INTEGER_KEYS else number_value
            else:
                raise BuildError(f"{where}: unknown key '{key}'")
    missing = [k for k in NUMBER_KEYS + ["textureFileName"] if k not in values]
    if missing:
        raise BuildError(f"{path}: missing {', '.join(missing)}")
    if values["emitterType"] not in (0, 1):
        raise BuildError(f"{path}: emitterType is 0 (gravity) or 1 (radius)")
    for key in INTEGER_KEYS:
        if values[key] not in BLEND_FACTORS:
            raise BuildError(f"{path}: {key} {values[key]} is not a GL blend factor")
    if values["maxParticles"] < 1 or values["particleLifespan"] <= 0:
        raise BuildError(f"{path}: needs maxParticles >= 1 and a positive particleLifespan")
    # Keys in a fixed order, so the built file only changes with its source.
    ordered = {k: values[k] for k in sorted(values)}
    return ordered


def particle_jobs(assets_dir):
    folder = os.path.join(assets_dir, "particles")
    if not os.path.isdir(folder):
        return []
    textures = {os.path.basename(s)[: -len(".svg")] + ".png": s
                for s in sorted(glob.glob(os.path.join(folder, "*.svg")))}
    jobs = [render_job(svg, png, kind="texture") for png, svg in textures.items()]
    for source in sorted(glob.glob(os.path.join(folder, "*" + SUFFIX))):
        name = os.path.basename(source)[: -len(SUFFIX)] + ".plist"
        texture = parse_description(source)["textureFileName"]
        if texture not in textures:
            raise BuildError(f"{source}: texture '{texture}' has no SVG in {folder}")

        def action(job, ctx, source=source, name=name):
            with ctx.temp_dir() as tmp:
                out = os.path.join(tmp, "out.plist")
                with open(out, "w", encoding="utf-8") as f:
                    f.write(plist.dumps(parse_description(source)))
                ctx.publish(out, name)

        jobs.append(Job("particle", [name], [source], "", action, [__file__, plist.__file__]))
    return jobs
