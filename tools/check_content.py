#!/usr/bin/python3
"""Checks that the game's data, texts and built assets fit together.

The game trusts its content: a missing text shows blank, a missing icon shows nothing, and a missing animation stalls a
fight for good. Each check below yields one line for every such fault.
"""

import argparse
import sys
from pathlib import Path

from content_check import data_rules, figures, sounds, texts
from content_check.content import Content

ROOT = Path(__file__).resolve().parent.parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=ROOT / "build/assets", help="the built assets")
    parser.add_argument("--data", type=Path, default=ROOT / "content/data", help="the plain documents")
    arguments = parser.parse_args()
    try:
        content = Content(arguments.data, arguments.assets)
    except (OSError, ValueError) as error:
        sys.exit(f"cannot read the content: {error}")

    # The later checks follow references, so they need every id to exist.
    faults = run([data_rules.ids_and_references], content)
    faults = faults or run(data_rules.CHECKS + texts.CHECKS + figures.CHECKS + sounds.CHECKS, content)
    print("\n".join(faults) or "The content is consistent.")
    return 1 if faults else 0


def run(checks, content):
    return [f"{check.__name__}: {fault}" for check in checks for fault in check(content)]


if __name__ == "__main__":
    sys.exit(main())
