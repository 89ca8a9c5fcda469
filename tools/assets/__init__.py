"""The asset build.

A stage is a module of this package, named in `runner.STAGES`. Its `jobs()` lists `Job(function, *sources)`;
the runner calls `function(out, *sources)` in a process of its own, and again only when a module that it imported
or a project file that it read has changed. `jobs()` runs on every build, so a stage imports heavy libraries and
content modules inside its job functions. `data.py` is the shortest example.
"""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

# Content modules import one another from there: `from art.kit import *`.
sys.path.insert(0, str(CONTENT))


class SourceError(Exception):
    """A fault in a source file, told to its author without a traceback."""

    def __init__(self, path, reason, line=None):
        super().__init__(f"{shown(path)}{f':{line}' if line else ''}: {reason}")


class Job:
    def __init__(self, function, *sources):
        self.function = function
        self.sources = sources
        self.stage = function.__module__.rpartition(".")[2]
        self.name = " ".join([function.__name__, *map(shown, sources)])


def shown(path):
    """A path as messages give it: from the project's root."""
    return str(path).removeprefix(f"{ROOT}/")


def module_name(path):
    """The import name of a Python file under content/."""
    return ".".join(path.relative_to(CONTENT).with_suffix("").parts)
