"""Jobs with remembered signatures, run in parallel.

A job makes one or more shipped files from its inputs. Its signature is a hash
of its recipe text, of the stamp (modification time and size) of every input
file and of the builder's own source, so a job reruns exactly when something
it was made from changed. Signatures are kept in the work folder, never beside
the shipped files.
"""

import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile
import traceback

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class BuildError(Exception):
    pass


def _file_stamp(path):
    st = os.stat(path)
    return f"{path}\0{st.st_mtime_ns}\0{st.st_size}\n"


_source_hashes = {}


def _source_hash(path):
    if path not in _source_hashes:
        with open(path, "rb") as f:
            _source_hashes[path] = hashlib.sha256(f.read()).hexdigest()
    return _source_hashes[path]


class Job:
    """outputs: shipped file names (relative to the out folder).
    inputs: source paths whose stamps enter the signature.
    recipe: every other setting that decides the output's content.
    tools: the builder's modules that make it (their text enters the signature,
      so changing how one kind is made remakes only that kind).
    action(job, ctx) writes the outputs through ctx.output_path()."""

    def __init__(self, kind, outputs, inputs, recipe, action, tools, label=None, present=None):
        self.kind = kind
        self.tools = [os.path.abspath(t) for t in tools] + [os.path.abspath(__file__)]
        self.outputs = list(outputs)
        self.inputs = list(inputs)
        self.recipe = recipe
        self.action = action
        # For jobs whose results are not shipped files (generated sources).
        self.label = label or ", ".join(self.outputs)
        self.present = present

    @property
    def key(self):
        return self.kind + ":" + "\0".join(self.outputs or [self.label])

    def signature(self):
        h = hashlib.sha256()
        for tool in self.tools:
            h.update(_source_hash(tool).encode())
        h.update(self.recipe.encode())
        for path in self.inputs:
            h.update(_file_stamp(path).encode())
        return h.hexdigest()


class Context:
    def __init__(self, out_dir, work_dir, verbose):
        self.out_dir = out_dir
        self.work_dir = work_dir
        self.verbose = verbose

    def output_path(self, name):
        return os.path.join(self.out_dir, name)

    def temp_dir(self):
        return tempfile.TemporaryDirectory(dir=self.work_dir, prefix="tmp-")

    def run(self, argv, **kwargs):
        """Runs a tool; a failure is a build error that shows the tool's output."""
        if self.verbose:
            print("  $ " + " ".join(repr(a) if " " in a else a for a in argv), file=sys.stderr)
        proc = subprocess.run(argv, capture_output=True, text=True, **kwargs)
        if proc.returncode != 0:
            raise BuildError(
                f"{argv[0]} failed ({proc.returncode}): {' '.join(argv)}\n{proc.stdout}{proc.stderr}"
            )
        return proc.stdout

    def publish(self, tmp_path, name):
        """Moves a finished file into place in one step, so a half-written
        file never carries a shipped name."""
        os.replace(tmp_path, self.output_path(name))


class SignatureStore:
    def __init__(self, work_dir):
        self.folder = os.path.join(work_dir, "signatures")
        os.makedirs(self.folder, exist_ok=True)

    def _path(self, job):
        return os.path.join(self.folder, hashlib.sha256(job.key.encode()).hexdigest())

    def get(self, job):
        try:
            with open(self._path(job)) as f:
                return f.read().strip()
        except FileNotFoundError:
            return None

    def put(self, job, signature):
        with open(self._path(job), "w") as f:
            f.write(signature + "\n")

    def forget(self, job):
        try:
            os.remove(self._path(job))
        except FileNotFoundError:
            pass


def run_jobs(jobs, ctx, parallel, force=False):
    """Runs the stale jobs, `parallel` at a time. Returns how many ran;
    raises BuildError listing every failure after all jobs had their turn."""
    store = SignatureStore(ctx.work_dir)
    stale = []
    for job in jobs:
        sig = job.signature()
        present = all(os.path.exists(ctx.output_path(o)) for o in job.outputs)
        if job.present is not None:
            present = present and job.present()
        if force or not present or store.get(job) != sig:
            stale.append((job, sig))
    failures = []

    def run_one(job, sig):
        store.forget(job)
        print(f"[{job.kind}] {job.label}", file=sys.stderr)
        job.action(job, ctx)
        for o in job.outputs:
            if not os.path.exists(ctx.output_path(o)):
                raise BuildError(f"{job.kind} did not make {o}")
        store.put(job, sig)

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, parallel)) as pool:
        futures = {pool.submit(run_one, job, sig): job for job, sig in stale}
        for fut in concurrent.futures.as_completed(futures):
            try:
                fut.result()
            except BuildError as e:
                failures.append(str(e))
            except Exception:
                failures.append(f"{futures[fut].key}: {traceback.format_exc()}")
    if failures:
        raise BuildError("\n".join(failures))
    return len(stale)
