"""The game's colours, as "#rrggbb"."""

INK = "#4a3526"
BARK = "#5d4935"
COCOA = "#6b4a33"
NIGHT = "#38291d"
DARK_WOOD = "#8a6244"
WOOD = "#b98552"
LIGHT_WOOD = "#d2a36c"
SAND = "#ead2a4"
TAN = "#f5daaf"
CREAM = "#fff3d9"
WHITE = "#ffffff"
GREY = "#e6dccb"
STONE = "#a9a49b"
STEEL = "#c9d3dc"
IRON = "#5f6670"
GOLD = "#ffcd48"
ORANGE = "#f59a3c"
RED = "#e8604c"
PINK = "#f59ab5"
TEAL = "#58b7a5"
GREEN = "#8fd05a"
LEAF = "#5aa649"
SKY = "#a9dcf2"
BLUE = "#6fa8dc"
NAVY = "#3d4a7a"
PURPLE = "#8a6fc4"
SKIN = "#ffdcb8"

GRADE_COLORS = {1: GREY, 2: "#b9e49a", 3: "#a9d0f2", 4: "#cdb6f0", 5: "#ffdf80"}

_SHADES = {GREEN: "#62a53c", GOLD: "#e8a230", WOOD: DARK_WOOD, GREY: "#c4b69e", CREAM: SAND, WHITE: "#dfe0e6"}


def channels(color):
    digits = color[1:] if len(color) == 7 else "".join(digit * 2 for digit in color[1:])
    return [int(digits[index : index + 2], 16) for index in (0, 2, 4)]


def mix(color, other, amount=0.5):
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(channels(color), channels(other)))


def darker(color, amount=None):
    """The colour's shade: warm, never grey."""
    if amount is None and color in _SHADES:
        return _SHADES[color]
    return mix(color, "#3a1c22", 0.22 if amount is None else amount)


def lighter(color, amount=0.35):
    return mix(color, "#fffdf4", amount)
