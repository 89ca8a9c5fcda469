#!/usr/bin/python3
"""Tries to break the game with the driver, for longer than ./test has time for. See docs/driver.md."""

import argparse
import concurrent.futures
import contextlib
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
STEPS = ROOT / "tests/journeys/steps"
LANGUAGES = ["en", "de", "ja", "es", "ko", "zh-Hans", "zh-Hant"]
CLOSED_SECONDS = [1, 600, 5 * 3600, 30 * 3600, 9 * 86400]
MISSING_CONTENT = 3
LONGEST_RUN_SECONDS = 1800


class Failure(Exception):
    pass


class Trial:
    """One seed: a scratch folder with a user directory, and the driver to play on it."""

    def __init__(self, options, seed, folder):
        self.options, self.seed, self.folder = options, seed, folder
        self.game_seed = seed
        self.random = random.Random(seed)
        self.driver = options.build / "dishcart-drive"
        self.user = folder / "user"
        self.actions = 0
        self.seen = set()

    def command(self, lines):
        script = self.folder / "script.play"
        script.write_text("\n".join(lines) + "\n")
        verbose = ["--verbose"] if self.options.verbose else []
        return [self.driver, script, "--user-dir", self.user, "--seed", str(self.game_seed), *verbose]

    def play(self, *lines, tolerated=()):
        """Plays a script to its end, and returns what it printed."""
        with self.start(lines) as game:
            try:
                output = game.communicate(timeout=LONGEST_RUN_SECONDS)[0]
            except subprocess.TimeoutExpired:
                raise Failure("the game hangs") from None
        if self.options.verbose:
            print(output)
        for count, names in re.findall(r"^monkey: (\d+) actions in(.*)", output, re.M):
            self.actions += int(count)
            self.seen.update(names.split())
        if game.returncode not in (0, *tolerated) or "Sanitizer" in output or "died of signal" in output:
            raise Failure(f"exit code {game.returncode}\n{output}")
        return output

    @contextlib.contextmanager
    def start(self, lines):
        """The running driver. Whatever is left of it at the end is killed."""
        with subprocess.Popen(self.command(lines), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              errors="replace", cwd=self.folder, process_group=0) as game:
            try:
                yield game
            finally:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(game.pid, signal.SIGKILL)

    def become(self, player):
        """Begins with a copy of the user directory that a script of steps leaves behind."""
        shutil.copytree(self.options.players / player, self.user)

    def stored(self):
        """Every leaf of the three databases, by a path without the user's id."""
        copy = self.folder / "store-copy"
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(self.user, copy)  # Recovering from a kill is left to the game.
        with contextlib.closing(sqlite3.connect(copy / "store.db")) as store:
            if store.execute("PRAGMA integrity_check").fetchone() != ("ok",):
                raise Failure("the store is damaged")
            rows = store.execute("SELECT path, value FROM leaves").fetchall()
        return {re.sub(r"^(\d/\w+)/[^/]+", r"\1", path): value for path, value in rows}


def include(steps):
    return f"include {STEPS / steps}.play"


def monkey(trial):
    """Random play with restarts: odd seeds from an empty user directory, even ones from a later player."""
    if trial.seed % 2 == 0:
        trial.become("past-tutorial" if trial.seed % 6 == 0 else "late-game")
    lives = 4
    script = []
    for _ in range(lives):
        flags = f"--lang {trial.random.choice(LANGUAGES)} --after {trial.random.choice(CLOSED_SECONDS)}"
        script += [f"monkey {trial.options.actions // lives}", "expect-saved", f"restart {flags}"]
    trial.play(*script, "wait 5")


def detours(trial):
    """Random play from the middle of a journey, which reaches places that chance alone seldom finds."""
    journeys = sorted(path for path in STEPS.parent.glob("*.play") if not path.name.startswith("monkey"))
    journey = trial.random.choice(journeys)
    lines = journey.read_text().splitlines()
    (trial.folder / "steps").symlink_to(STEPS)
    lead_in = [line for line in lines[:trial.random.randint(1, len(lines))] if not line.startswith("shot")]
    trial.game_seed = 1  # A journey counts on the driver's default.
    trial.play(*lead_in, "release", f"monkey {trial.options.actions} {trial.seed}", "restart", "wait 5")


def count_below(stored, folder):
    return len({path[len(folder):].split("/")[0] for path in stored if path.startswith(folder)})


def ledger(stored):
    """The two sides of each trade in steps/trades.play."""
    return {
        "contracts for heroes": (stored["1/user/heroCouponCnt/0"], count_below(stored, "1/hero/")),
        "letters for gems": (count_below(stored, "2/mailbox/mailbox/"), stored["1/money/gm"]),
        "medals for batch size": (stored["1/money/md"], stored["3/cheflist/1/craft_level"]),
    }


def is_balanced(start, now):
    """Whether every trade between two ledgers has both of its sides."""
    change = {trade: [b - a for a, b in zip(start[trade], now[trade])] for trade in start}
    contracts, heroes = change["contracts for heroes"]
    letters, gems = change["letters for gems"]
    medals, level = change["medals for batch size"]
    return contracts == -heroes and gems == -50 * letters and -medals == sum(range(level + 1)) * 100


def kill_during(trial, lines, seconds):
    """Kills the game that long after it has reached the restaurant. False if it had finished by then."""
    with trial.start([include("enter"), "get 1 money/$uid/gd", *lines]) as game:
        output = game.stdout.readline()
        time.sleep(seconds)
        if game.poll():
            raise Failure(f"exit code {game.returncode}\n{output}{game.stdout.read()}")
        was_running = game.returncode is None
    clock = trial.user / "driver-clock"  # A killed driver cannot note how far its clock has run.
    clock.write_text(str(int(clock.read_text()) + 3_600_000))
    return was_running


def kills(trial):
    """SIGKILL in the middle of paid operations: both sides of each are stored, and the game starts again."""
    while True:
        shutil.rmtree(trial.user, ignore_errors=True)
        trial.become("trader")
        start = ledger(trial.stored())
        if kill_during(trial, [include("trades")], trial.random.uniform(0, trial.options.trade_seconds)):
            break
    now = ledger(trial.stored())
    if not is_balanced(start, now):
        raise Failure(f"half an operation is stored: from {start} to {now}")
    trial.seen.add(str(list(now.values())))
    trial.play(include("enter"))
    if ledger(trial.stored()) != now:
        raise Failure("the next launch changed what was stored")


def records(trial):
    """Random play on stored records with values removed, mistyped or extreme."""
    trial.become("veteran")
    trial.play(include("enter"), f"damage {trial.random.choice([5, 20, 60])}", "restart",
               f"monkey {trial.options.actions}", "restart", "wait 5", tolerated=[MISSING_CONTENT])


def spoil(path, chance):
    """Replaces a file by a damaged one; a link is replaced, not followed."""
    data = bytearray(path.read_bytes())
    path.unlink()
    harm = chance.choice(["remove", "empty", "cut", "noise", "flips", "flips", "numbers", "numbers"])
    if harm == "remove":
        return
    if harm in ("empty", "cut"):
        del data[0 if harm == "empty" else chance.randrange(len(data) + 1):]
    elif harm == "noise":
        data = chance.randbytes(len(data))
    elif harm == "flips":
        for _ in range(8 if data else 0):
            data[chance.randrange(len(data))] ^= 1 << chance.randrange(8)
    else:
        extremes = [b"0", b"-1", b"99", b"2147483647"]
        share = chance.choice([0.02, 0.5])
        data = re.sub(rb"-?\d+", lambda n: chance.choice(extremes) if chance.random() < share else n[0], data)
    path.write_bytes(data)


def spoil_assets(trial):
    """Gives the trial a driver of its own, beside which some assets of one kind are damaged."""
    assets = trial.folder / "assets"
    shutil.copytree(trial.options.build / "assets", assets, copy_function=os.symlink)
    trial.driver = shutil.copy(trial.driver, trial.folder)
    by_kind = {}
    for path in sorted(path for path in assets.rglob("*") if path.is_file()):
        by_kind.setdefault((path.parent, path.suffix), []).append(path)
    victims = trial.random.choice(list(by_kind.values()))
    for path in trial.random.sample(victims, 1 + len(victims) // 5):
        spoil(path, trial.random)


def files(trial):
    """Random play with damaged files: odd seeds the user's own, even ones the assets."""
    trial.become("veteran")
    before = trial.stored()
    store = trial.user / "store.db"
    if trial.seed % 2 == 0:
        spoil_assets(trial)
    elif trial.seed % 10 == 1:
        spoil(store, trial.random)
    else:
        shutil.copy(trial.options.build / "assets/settings.conf", trial.user)
        for name in ["settings.conf", "preferences.json", "gameSave01", "gameSave02", "gameSave03"]:
            if trial.random.random() < 0.6:
                spoil(trial.user / name, trial.random)

    damaged_store = store.read_bytes() if store.exists() else b""
    output = trial.play("wait 8", "tap 320 500", "wait 8", tolerated=[1, MISSING_CONTENT])
    if trial.seed % 10 == 1:
        if "damaged" in output and store.read_bytes() != damaged_store:
            raise Failure("a damaged store was written to")
    else:
        after = trial.stored()
        lost = [path for path in before if re.match(r"1/(hero|totemList|money/gm)", path) and path not in after]
        if lost or after["1/user/exp"] < before["1/user/exp"]:
            raise Failure(f"progress was lost: {lost}")
    if "did not start" not in output:
        trial.play(f"monkey {trial.options.actions}", tolerated=[MISSING_CONTENT])


PLAYERS = {
    "past-tutorial": [include("past-tutorial")],
    "late-game": [include("late-game")],
    "veteran": [include("late-game"), "monkey 1500"],  # Has records of the kinds that only play creates.
    "trader": [include("trader")],
}
TESTS = {  # With the players that each begins from.
    monkey: ["past-tutorial", "late-game"],
    detours: [],
    kills: ["trader"],
    records: ["veteran"],
    files: ["veteran"],
}


def prepare(options, test):
    for player in TESTS[test]:
        trial = Trial(options, 1, options.players)
        trial.user = options.players / player
        trial.play(*PLAYERS[player])
    if test is kills:
        trial = Trial(options, 1, options.players)
        trial.become("trader")
        began = time.monotonic()
        trial.play(include("enter"), include("trades"))
        options.trade_seconds = time.monotonic() - began


def run(options, test, seed):
    with tempfile.TemporaryDirectory(prefix="dishcart-stress-") as folder:
        trial = Trial(options, seed, Path(folder))
        try:
            test(trial)
            return trial, None
        except Failure as failure:
            return trial, failure


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("test", choices=[test.__name__ for test in TESTS])
    parser.add_argument("--build", type=lambda path: Path(path).resolve(), default=ROOT / "build")
    parser.add_argument("--first", type=int, default=1, help="the first seed")
    parser.add_argument("--seeds", type=int, default=20, help="how many seeds")
    parser.add_argument("--actions", type=int, default=2000, help="of the monkey, for each seed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--verbose", action="store_true", help="show the game's log and every action")
    return parser.parse_args()


def main():
    options = parse_options()
    test = next(test for test in TESTS if test.__name__ == options.test)
    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    os.environ.setdefault("ASAN_OPTIONS", "handle_abort=1")
    actions, seen, failed = 0, set(), []
    with tempfile.TemporaryDirectory(prefix="dishcart-players-") as players, \
            concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        options.players = Path(players)
        prepare(options, test)
        seeds = range(options.first, options.first + options.seeds)
        for done in concurrent.futures.as_completed([pool.submit(run, options, test, seed) for seed in seeds]):
            trial, failure = done.result()
            actions += trial.actions
            seen |= trial.seen
            failed += [trial.seed] if failure else []
            print(f"seed {trial.seed}: {f'FAILED, {failure}' if failure else f'ok, {trial.actions} actions'}",
                  flush=True)
    print(f"seen ({len(seen)}): {' '.join(sorted(seen))}")
    print(f"{options.seeds} seeds, {actions} actions, failed: {sorted(failed) or 'none'}")
    return 1 if failed else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        sys.exit(f"a player could not be prepared: {failure}")
