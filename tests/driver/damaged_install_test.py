#!/usr/bin/python3
"""A damaged install stops the game at launch with a message that names the file, and the player's records stay as
they were.

    damaged_install_test.py BUILD/dishcart-drive
"""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVER = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build/dishcart-drive").resolve()
STEPS = Path(__file__).resolve().parents[1] / "journeys/steps"
MISSING_CONTENT = 3


def drive(driver, user, *lines, language="en"):
    script = user.parent / "script.play"
    script.write_text("\n".join(lines) + "\n")
    command = [driver, script, "--user-dir", user, "--lang", language]
    return subprocess.run(command, capture_output=True, text=True, timeout=300, cwd=user.parent)


def records(user):
    with sqlite3.connect(f"file:{user / 'store.db'}?mode=ro", uri=True) as store:
        return store.execute("SELECT path, value FROM leaves ORDER BY path").fetchall()


def flip_bytes(path):
    data = bytearray(path.read_bytes())
    for at in range(0, len(data), max(1, len(data) // 8)):
        data[at] ^= 0x5A
    path.unlink()  # the link, not the file it points at
    path.write_bytes(data)


class DamagedInstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp(prefix="dishcart-install-"))
        cls.player = cls.folder / "player/user"
        cls.player.mkdir(parents=True)
        made = drive(DRIVER, cls.player, f"include {STEPS / 'new-player.play'}")
        assert made.returncode == 0, made.stdout + made.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def install(self, name):
        """A copy of the game beside assets of its own, which are the built ones but for what the test damages."""
        place = self.folder / name
        shutil.copytree(DRIVER.parent / "assets", place / "assets", copy_function=os.symlink)
        driver = place / DRIVER.name
        try:
            os.link(DRIVER, driver)
        except OSError:
            shutil.copy(DRIVER, driver)
        shutil.copytree(self.player, place / "user")
        return place

    def test_each_damaged_file_is_named_and_nothing_stored_changes(self):
        cases = (
            ("a picture", "res/image/button_town_wanted_reward.png", flip_bytes),
            ("an atlas page", "res/heroData/hero_ani.page.png", flip_bytes),
            ("a data file", "res/json/food_data.json", flip_bytes),
            ("a removed sound", "res/sound/eff_popup_close.mp3", Path.unlink),
            ("a missing list of the files", "manifest.txt", Path.unlink),
        )
        for case, path, harm in cases:
            with self.subTest(case):
                place = self.install(path.replace("/", "-"))
                user = place / "user"
                harm(place / "assets" / path)
                before = (records(user), (user / "store.db").read_bytes())
                ran = drive(place / DRIVER.name, user, "expect-text ERROR", f"expect-text {path}",
                            "expect-text Please reinstall the game", "wait 3", "expect-no-picture ui_title_txt_start.png",
                            "tap-text OK", "wait 1")
                self.assertIn(ran.returncode, (0, MISSING_CONTENT), ran.stdout + ran.stderr)
                self.assertIn(f"The game's file {path} is missing or damaged", ran.stderr)
                self.assertEqual((records(user), (user / "store.db").read_bytes()), before)

    def test_the_message_is_in_the_players_language(self):
        place = self.install("german")
        harm = place / "assets/res/json/food_data.json"
        flip_bytes(harm)
        ran = drive(place / DRIVER.name, place / "user", "expect-text res/json/food_data.json",
                    "expect-text Bitte installiere", language="de")
        self.assertIn(ran.returncode, (0, MISSING_CONTENT), ran.stdout + ran.stderr)


if __name__ == "__main__":
    unittest.main()
