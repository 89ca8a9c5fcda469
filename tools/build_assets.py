#!/usr/bin/python3
"""Turns the sources under content/ into the files that the game loads."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from assets import runner


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path("build/assets"), help="the assets' root")
    parser.add_argument("--headers", type=Path, default=Path("build/generated"), help="where C++ headers go")
    parser.add_argument("--only", action="append", choices=runner.STAGES, help="run just this stage")
    args = parser.parse_args()
    errors = runner.build(args.out.resolve(), args.headers.resolve(), args.only or runner.STAGES)
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
