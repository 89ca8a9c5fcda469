"""The table beside the truck, the signs, and the rain."""
from art.kit import *


@picture("desk_01", 450, 92)
def _(w, h):
    yield shadow(w / 2, h - 6, w / 2 - 8, 5)
    yield (rect(x, 30, 16, h - 36, DARK_WOOD, 3) for x in (26, w / 2 - 8, w - 42))
    cloth = f"M10 4h{w - 20}l6 46" + f"q{-(w - 8) / 28} 16 {-(w - 8) / 14} 0" * 14 + "z"
    checks = [rect(x, 0, 18, 70, RED, line=0, opacity=0.42) for x in range(0, w, 36)]
    checks += [rect(0, y, w, 13, RED, line=0, opacity=0.42) for y in (14, 40)]
    yield path(cloth, "#fffaf0", line=0) + clipped(path(cloth, INK), checks) + path(cloth, None, line=3.5)


def dish_stand(w, h):
    return path(f"M{w / 2 - 16} {h - 2}l10-10h12l10 10z", STEEL) + rect(4, h - 19, w - 8, 8, WHITE, 4)


@picture("cook_object", 88, 70)
def _(w, h):
    yield circle(w / 2, 13, 5.5, GOLD)
    yield path(f"M12 {h - 19}a32 34 0 0 1 64 0z", STEEL, shade=5) + gloss("M24 38q4-11 14-14", 4, 0.8) + dish_stand(w, h)


picture("img_empty_dish", 88, 70, dish_stand)
picture("txtbox_questinfo", 86, 106, bubble, "#fffaf0", 12)


@picture("icon_cook_empty", 76, 86)
def _(w, h):
    outline = f"M16 3h{w - 32}q13 0 13 13v{h - 44}q0 13-13 13H46l-8 11-8-11H16q-13 0-13-13V16q0-13 13-13z"
    yield path(outline, "#fffaf0", line=0, opacity=0.94) + stroke(outline, BARK, 2.5, 0.7, "6 7")
    yield group(sign("plus", w / 2, 37, 28, DARK_WOOD, 0), opacity=0.7)


@picture("icon_txt_empty", 60, 44)
def _(w, h):
    yield group(emoji("🍴", w / 2, h / 2, 36, line=1.5), opacity=0.8)


@picture("img_sign", 148, 92)
def _(w, h):
    yield (rect(x, h - 20, 9, 19, DARK_WOOD, 2) for x in (26, w - 35))
    board = f"M14 36h16q2-26 22-28h{w - 104}q20 2 22 28h16q12 0 12 12v22q0 12-12 12H14q-12 0-12-12V48q0-12 12-12z"
    yield path(board, COCOA, shade=5)
    yield stroke(f"M40 43h{w - 80}", WOOD, 1.5, 0.8) + star(18, 33, 17, line=2) + star(w - 18, 33, 17, line=2)


@picture("img_goto_town", 120, 196)
def _(w, h):
    def pointer(y, color, symbol, flip):
        return group(path("M-44-18h72l22 18-22 18h-72z", color, shade=4), emoji(symbol, -4, -1, 26, line=1.2, flip=flip),
                     x=w / 2, y=y, flip=flip, rotate=-5 if flip else 4)

    yield shadow(w / 2, h - 6, 30, 5) + rect(w / 2 - 7, 6, 14, h - 12, WOOD, 5, shade=3)
    yield pointer(36, LIGHT_WOOD, "🎃", True) + pointer(78, CREAM, "⛄", False) + pointer(120, LIGHT_WOOD, "🌴", True)


picture("rain_particle_01", 32, 32, path("M16 2q3 14 3 24a3 3 0 0 1-6 0q0-10 3-24z", WHITE, line=0, opacity=0.85))
