"""Runs the jobs that are out of date, side by side, and remembers what each one read and wrote."""

import fcntl
import importlib
import json
import os
import sys
import time
import traceback
from pathlib import Path

from . import CONTENT, ROOT, SourceError, files, manifest, shown

STAGES = (
    "rigs",
    "pictures",
    "text",
    "data",
    "audio",
    "fixed",
)


def build(assets, headers, stages):
    """Brings the stages' outputs up to date; returns the error messages."""
    assets.mkdir(parents=True, exist_ok=True)
    files.use_default_cache(assets.parent / "asset-cache")
    ledger_path = assets.with_name(f"{assets.name}-ledger.json")
    with open(ledger_path.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        before = _read_ledger(ledger_path)
        jobs = [job for stage in stages for job in importlib.import_module(f"{__package__}.{stage}").jobs()]
        folders = [str(assets), str(headers)]
        due = [job for job in jobs if not _is_fresh(before.get(job.name), folders)]

        ledger = {name: entry for name, entry in before.items() if entry["stage"] in set(STAGES) - set(stages)}
        ledger.update({job.name: before.get(job.name) for job in jobs})
        errors = []
        for job, (inputs, outputs, error) in zip(due, _run_all(due, assets, headers)):
            if error:
                errors.append(error)
                outputs = sorted({*outputs, *before.get(job.name, {}).get("outputs", [])})
            ledger[job.name] = {"stage": job.stage, "folders": folders, "inputs": inputs, "outputs": outputs}
        errors = list(dict.fromkeys(errors))
        clashes = _clashes(ledger, stages)
        _remove_stale(before, ledger)
        files.write_if_changed(ledger_path, json.dumps(ledger).encode())
        manifest.write(assets)
        return errors or clashes


def _read_ledger(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _stamp(path):
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def _is_fresh(entry, folders):
    return (
        entry is not None
        and entry["inputs"] is not None
        and entry["folders"] == folders
        and all(_stamp(path) == stamp for path, stamp in entry["inputs"].items())
        and all(map(os.path.exists, entry["outputs"]))
    )


def _clashes(ledger, stages):
    """Reports each file that two jobs write, and has both run again next time."""
    makers = {}
    errors = []
    for name, entry in ledger.items():
        for path in entry["outputs"]:
            first = makers.setdefault(path, name)
            # A clash within a stage that was not built may have been mended since.
            if first != name and {entry["stage"], ledger[first]["stage"]} & set(stages):
                errors.append(f"{name.split()[-1]}: {Path(path).name} is already defined by {first.split()[-1]}")
                entry["inputs"] = ledger[first]["inputs"] = None
    return errors


def _remove_stale(before, ledger):
    wanted = {path for entry in ledger.values() for path in entry["outputs"]}
    for entry in before.values():
        for path in set(entry["outputs"]) - wanted:
            Path(path).unlink(missing_ok=True)


def _run_all(jobs, assets, headers):
    if not jobs:
        return []
    import multiprocessing

    # A fresh process for each job, so that what it has imported is exactly what it depends on.
    with multiprocessing.get_context("fork").Pool(min(len(jobs), os.cpu_count()), maxtasksperchild=1) as pool:
        return pool.starmap(_run, [(job, assets, headers) for job in jobs], chunksize=1)


def _run(job, assets, headers):
    """Returns (inputs with their stamps, outputs, error); no inputs means "run me again"."""
    started = time.time_ns()
    read = {str(source) for source in job.sources}

    def note_reading(event, args):
        if event == "open" and isinstance(args[0], (str, Path)):
            path = os.path.abspath(args[0])
            if path.startswith(f"{CONTENT}/") and not path.endswith(".pyc"):
                read.add(path)

    sys.addaudithook(note_reading)
    out = files.Output(assets, headers)
    try:
        job.function(out, *job.sources)
    except Exception as error:
        return None, out.written, describe(error, job.sources[0] if job.sources else job.name)
    inputs = {path: _stamp(path) for path in read | _imported(job)}
    edited_meanwhile = any(stamp and started < stamp[0] <= time.time_ns() for stamp in inputs.values())
    return None if edited_meanwhile else inputs, out.written, None


def _imported(job):
    unrelated = {f"{__package__}.{stage}" for stage in STAGES if stage != job.stage} | {__name__}
    paths = (getattr(module, "__file__", None) for name, module in list(sys.modules.items()) if name not in unrelated)
    return {path for path in paths if path and path.startswith(f"{ROOT}/")}


def describe(error, source):
    """The file and the reason, with the chain of content lines that led there."""
    if isinstance(error, SourceError):
        return str(error)
    if isinstance(error, SyntaxError):
        return f"{shown(error.filename)}:{error.lineno}: {error.msg}"
    frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.startswith(f"{CONTENT}/")]
    trail = "".join(f"\n  {shown(frame.filename)}:{frame.lineno}: {frame.line}" for frame in frames)
    return f"{shown(source)}: {type(error).__name__}: {error}{trail}"
