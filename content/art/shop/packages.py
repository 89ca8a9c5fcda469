"""The packages' posters: goods on the left, a title across the top, and room for lines on the right."""

from art.icons.portraits import figures
from art.kit import *
from art.shared.fitting import fitted
from art.shared.rewards import blossom, candy, seashell, snowflake
from art.shop import goods
from art.street.trucks import truck
from rigs.kit.preview import pose

WIDTH, HEIGHT = 610, 310


def poster(w, h, frame, light, dark, picture_of_goods, motif=sparkle):
    yield panel(w, h, frame, 22, depth=5)
    field = rect(9, 9, w - 18, h - 21, gradient(dark, light, light, across=True), 15, line=0)
    scattered = [motif(262 + index * 59, 96 + index * 83 % 190, 30 + index % 3 * 8, opacity=0.25) for index in range(6)]
    yield field + clipped(field, rays(140, 180, 520, WHITE, 16, 0.3), glow(140, 180, 260), scattered)
    yield rect(9, 9, w - 18, h - 21, None, 15, line=2.5)
    yield ribbon(540, 60, frame, x=35, y=10)
    yield picture_of_goods


for name, (frame, light, dark, contents) in {
    "starterpack": (NAVY, "#e9f6ff", "#8ccaf2", goods.starter_goods),
    "4900package": (TEAL, "#effbe6", "#9fdc9a", goods.beginner_goods),
    "5starpackage": (RED, "#fff3d0", "#ffc45c", goods.five_hero_goods),
    "5starpackage2": (PURPLE, "#fdeaf6", "#d6a4ee", goods.premium_goods),
}.items():
    heap = group(contents(), sparkles(90, 80, 180), x=26, y=72, scale=1.28)
    picture(f"img_{name}", WIDTH, HEIGHT, poster, frame, light, dark, heap)


def hero_with_truck(hero, number):
    """In a box of 180."""
    return group(truck(number), x=104, y=146, scale=0.56), group(pose(figures, hero), x=52, y=172, scale=0.98)


for name, (frame, light, dark, hero, number, motif) in {
    "halloween": ("#5b4490", "#ffe9cc", "#a583dc", "hero94", 5, candy),
    "xmas": ("#c9473c", "#f4fbff", "#9fcdf0", "hero81", 6, snowflake),
    "spring": ("#dd7aa0", "#fff5f2", "#fbbdd2", "hero99", 7, blossom),
    "summer": ("#2f9fb5", "#fff6d6", "#84dde6", "hero102", 9, seashell),
}.items():
    pair = hero_with_truck(hero, number)
    picture(f"img_{name}package", WIDTH, HEIGHT, poster, frame, light, dark, group(pair, x=14, y=46, scale=1.4), motif)
    picture(f"img_eventshop_{name}", 176, 168, fitted, pair)

picture("button_5starpackage", 210, 58, button, GREEN)
