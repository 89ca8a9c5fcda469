"""The game's sign. Its name is the same everywhere; the ribbon says what it is in the player's language."""

from art.kit import *

TAGLINES = {
    "": "영웅들의 푸드트럭",
    "_eng": "Hot meals for heroes",
    "_jp": "勇者たちのフードトラック",
    "_ch": "英雄美食街",  # reads the same in both scripts
    "_de": "Heiße Küche für Helden",
    "_es": "Buen comer para héroes",
}


def name(word, x, y, size, color):
    yield lettering(word, x, y + 7, size, INK, line=7)
    yield lettering(word, x, y, size, gradient(CREAM, color, color), line=6)


def logo(w, h, tagline):
    middle = w / 2
    yield emoji("⚔️", middle - 108, 66, 84, rotate=-14) + emoji("🥕", middle + 112, 66, 78, rotate=8)
    yield emoji("🍲", middle, 76, 104)
    yield plank(w - 50, 176, r=30, x=25, y=122)
    yield awning(w - 20, 58, stripes=11, x=10, y=104)
    yield name("Dish Cart", middle, 214, 96, GOLD)
    yield ribbon(w - 90, 64, TEAL, x=45, y=276)
    yield lettering(tagline, middle, 302, 26, WHITE, line=2.5)


for suffix, tagline in TAGLINES.items():
    picture(f"title_logo_01{suffix}", 560, 344, logo, tagline)
