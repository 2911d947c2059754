"""Gathers the jobs of every step, runs those that are out of date and removes what no job makes any more."""

import fcntl
import functools
import hashlib
import importlib
import inspect
import json
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from job import ROOT, BakeError, relative

OUTPUT = ROOT / "build" / "assets"
STATE = ROOT / "build" / "bake.json"


def gather_jobs():
    jobs = {}
    for module in sorted((Path(__file__).parent / "steps").glob("*.py")):
        for job in importlib.import_module(f"steps.{module.stem}").jobs():
            if jobs.setdefault(job.output, job) != job:
                raise BakeError(f"{job.output} is asked for twice, in different ways")
    return list(jobs.values())


@functools.cache
def file_hash(path):
    try:
        return hashlib.sha1(path.read_bytes()).hexdigest()
    except OSError as error:
        raise BakeError(f"{relative(path)}: {error.strerror}") from None


def fingerprint(job):
    """Made of contents and relative names alone, so that it survives a fresh checkout or a moved folder."""
    recipe = [job.make.__qualname__, Path(inspect.getfile(job.make)), job.args, job.inputs]
    text = json.dumps(recipe, default=lambda path: [relative(path), file_hash(path)])
    return hashlib.sha1(text.encode()).hexdigest()


def run_job(job):
    content = job.make(*job.args)
    target = OUTPUT / job.output
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(target.name + ".partial")
    partial.write_bytes(content.encode() if isinstance(content, str) else content)
    partial.replace(target)


def show_progress(done, total):
    if sys.stderr.isatty():
        print(f"\rBaking assets {done}/{total}", end="\n" if done == total else "", file=sys.stderr)
    elif done == total or done % 100 == 0:
        print(f"Baking assets {done}/{total}", file=sys.stderr)


def run_jobs(jobs, wanted, state):
    """Records each success in `state`, and returns the messages of the jobs that failed."""
    failures = []
    with ProcessPoolExecutor() as pool:
        running = {pool.submit(run_job, job): job for job in jobs}
        try:
            for done, future in enumerate(as_completed(running), 1):
                output = running[future].output
                try:
                    future.result()
                    state[output] = wanted[output]
                except BakeError as error:
                    failures.append(str(error))
                show_progress(done, len(jobs))
        finally:
            pool.shutdown(cancel_futures=True)
    return failures


def remove_strays(wanted):
    for path in sorted(OUTPUT.rglob("*"), reverse=True):
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif str(path.relative_to(OUTPUT)) not in wanted:
            path.unlink()


def bake(state_file):
    try:
        recorded = json.load(state_file)
    except ValueError:
        recorded = {}
    jobs = gather_jobs()
    wanted = {job.output: fingerprint(job) for job in jobs}
    state = {name: mark for name, mark in wanted.items() if recorded.get(name) == mark and (OUTPUT / name).exists()}
    remove_strays(wanted)

    def save():
        state_file.truncate(0)
        json.dump(state, state_file, indent=0, sort_keys=True)
        state_file.flush()

    due = [job for job in jobs if job.output not in state]
    if not due:
        return
    # Saved first as well: a bake that is killed must not leave a rewritten file under its old fingerprint.
    save()
    try:
        failures = run_jobs(due, wanted, state)
    finally:
        save()
    if failures:
        raise BakeError("\n".join(sorted(set(failures))))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with STATE.open("a+") as state_file:
        # Every preset bakes into the same folder, and two may be building at once.
        fcntl.flock(state_file, fcntl.LOCK_EX)
        state_file.seek(0)
        try:
            bake(state_file)
        except BakeError as error:
            sys.exit(str(error))


if __name__ == "__main__":
    main()
