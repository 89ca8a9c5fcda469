"""What lies under, round and on an object's icon."""

from art.kit import *

SIDE = 88
# Heroes, dishes and totems reach grade 5, ingredients 7, weapons and armour 10.
FRAME_COLORS = {**GRADE_COLORS, 6: "#ffb98a", 7: "#f9a3ac", 8: "#8fe0d6", 9: "#8f9be8", 10: "#6d4f8f"}

picture("icon_bg", SIDE, SIDE, panel, TAN, depth=5)
picture("icon_normal", SIDE, SIDE, inset, SAND, r=14, line=LINE)
picture("icon_normal_select", 98, 98, selection, r=20)


def grade_ground(w, h, grade):
    color = FRAME_COLORS[grade]
    yield panel(w, h, color, depth=5)
    yield glow(w / 2, h / 2 - 2, w - 8, opacity=0.55)
    if grade >= 5:
        yield rays(w / 2, h / 2 - 2, w - 6, WHITE, opacity=0.32)


def grade_ring(w, h, grade):
    color = GOLD if grade == 10 else darker(FRAME_COLORS[grade], 0.16)
    yield box(w - 4, h - 4, None, 10.5, line=3.5, stroke=color, x=2, y=2) + box(w, h, None, 12.5)
    if grade >= 4:
        yield sparkle(w - 11, h - 27, 11) + sparkle(10, h - 33, 8)


def grade_mark(w, h, grade):
    yield box(w, h, darker(FRAME_COLORS[grade], 0.62), 9, line=1.5)
    yield star(10, h / 2 - 0.5, 14, line=0) + lettering(str(grade), (w + 14) / 2, h / 2, 14, line=0)


for grade in FRAME_COLORS:
    picture(f"icongrade_bg_{grade}", SIDE, SIDE, grade_ground, grade)
    picture(f"icongrade_line_{grade}", SIDE, SIDE, grade_ring, grade)
    picture(f"icongrade_txt_{grade}", 31 if grade < 10 else 39, 19, grade_mark, grade)


def cooking_way(number, color, *drawing):
    picture(
        f"icon_howcook_0{number}", 28, 28, group(circle(0, 0, 13.5, color, line=2), drawing, x=14, y=14, scale=0.88)
    )


cooking_way(
    1,
    GOLD,
    stroke("M3 3l5 5", INK, 3.5),
    circle(-2, -2, 7, IRON, line=1.5),
    circle(-2, -2, 4, WHITE, line=0),
    circle(-2, -2, 2, ORANGE, line=0),
)
cooking_way(
    2, BLUE, steam(0, -6, 11), stroke("M-10 1H10", INK, 2), path("M-7.5-1h15v5q0 5-5 5h-5q-5 0-5-5z", CREAM, line=1.5)
)
cooking_way(3, RED, flame(0, -0.5, 20, GOLD, line=1.5))

picture("rare_star", 32, 32, star(16, 16, 28, line=2.6))
picture("rare_star_shadow", 32, 32, silhouette(star(16, 16, 28, line=2.6), color=BARK))
picture("new_mark", 34, 34, badge(34, 34, points=10) + sign("alert", 17, 16.5, 14, line=0))
picture("icon_check_s", 56, 56, sign("check", 28, 28, 40, GREEN, line=3))
picture("icon_lock", 72, 72, padlock(36, 36, 66, line=4))
picture("icon_partyset_add", 48, 48, sign("plus", 24, 24, 32, GREEN, line=2.5))


@picture("icon_weapon", 26, 26)
def _(w, h):
    blade = path("M-3 3V-10L0-15L3-10V3z", WHITE, line=1.6)
    return group(
        rect(-1.8, 4, 3.6, 9, WOOD, 1.5, line=1.6),
        blade,
        rect(-6.5, 3, 13, 3.6, GOLD, 1.8, line=1.6),
        x=12.5,
        y=13.5,
        rotate=45,
    )


@picture("icon_shield", 26, 26)
def _(w, h):
    return path("M13 2q4 3 10 3q1 14-10 19Q2 19 3 5q6 0 10-3z", BLUE, line=1.8, shade=3) + heart(
        13, 12, 11, WHITE, line=0
    )


@picture("ui_itembook_reward", 134, 152)
def _(w, h):
    """The reward's icon goes at 58 from the top, its amount at 87."""
    yield rays(67, 70, 134, opacity=0.9)
    yield circle(67, 70, 46, GOLD, shade=4) + circle(67, 70, 38, darker(PURPLE, 0.4), line=2.5) + sparkles(67, 70, 116)
