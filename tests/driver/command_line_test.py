#!/usr/bin/python3
"""The game's command line: help and version succeed, and what cannot work gets one clear line and fails.

    command_line_test.py BUILD/dishcart
"""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "build/dishcart"


def run(*flags):
    environment = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    return subprocess.run([GAME, *flags], capture_output=True, text=True, timeout=60, env=environment)


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.file = self.folder / "a-file"
        self.file.write_text("not a folder")

    def test_help_and_version_answer_and_succeed(self):
        for flag, shown in (("--help", "--user-dir DIR"), ("--version", "Dish Cart 1.")):
            with self.subTest(flag):
                answer = run(flag)
                self.assertEqual(answer.returncode, 0)
                self.assertIn(shown, answer.stdout)

    def test_what_cannot_work_gets_one_line(self):
        user = str(self.folder / "user")
        cases = (
            (["--frobnicate"], "--frobnicate"),
            (["--size", "640"], "--size"),
            (["--size", "100x5000"], "--size"),
            (["--lang", "Deutsch"], "--lang"),
            (["--user-dir"], "--user-dir"),
            (["--user-dir", f"{self.file}/user"], "cannot write to the user directory"),
            (["--user-dir", "/proc/dishcart"], "cannot write to the user directory"),
            (["--user-dir", user, "--store", f"{self.file}/store.db"], "cannot write to the store"),
            (["--user-dir", user, "--store", str(self.folder)], "cannot write to the store"),
            (["--user-dir", user, "--store", "/proc/store.db"], "cannot write to the store"),
        )
        for flags, said in cases:
            with self.subTest(" ".join(flags)):
                answer = run(*flags)
                self.assertNotEqual(answer.returncode, 0)
                self.assertEqual(answer.stderr.count("\n"), 1, answer.stderr)
                self.assertIn(said, answer.stderr)


if __name__ == "__main__":
    unittest.main()
