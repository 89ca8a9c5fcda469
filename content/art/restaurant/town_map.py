"""The map of the five villages."""
from art.kit import *

# The picture lies 20 above the frame's lower edge, so a map point (x, y) is at (x + 10, HEIGHT - y) in it.
WIDTH, HEIGHT = 580, 500
HOME, DARK, SANTA, CHERRY, SUMMER = ((x + 10, HEIGHT - y) for x, y in ((102, 372), (134, 90), (279, 231), (450, 366), (464, 115)))


@picture("event_map_black", WIDTH, HEIGHT)
def _(w, h):
    sheet = rect(16, 62, w - 32, h - 62, SKY, 12, line=0)
    land = "M0 40h620v250q-60 10-50 70q14 80-70 96q-90 14-130-30q-50-40-90 20q-20 60-90 70l-190 20z"
    regions = ((DARK, "#8f7cb0", 130, 100), (SANTA, "#f2f8ff", 105, 85), (CHERRY, "#fbd0dc", 130, 95), (SUMMER, "#f8e4a8", 130, 90))
    roads = (f"M{HOME[0]} {HOME[1]}Q60 300 {DARK[0]} {DARK[1]}Q260 390 {SANTA[0]} {SANTA[1]}Q300 130 {CHERRY[0]} {CHERRY[1]}"
             f"Q550 260 {SUMMER[0]} {SUMMER[1]}")
    sights = (("🌳", 220, 110), ("🌳", 252, 130), ("🌳", 46, 250), ("🌳", 150, 250), ("🌲", 396, 282), ("🏔", 300, 182), ("🌸", 538, 210),
              ("🌸", 340, 92), ("🦇", 52, 340), ("🍄", 60, 460), ("⛵", 330, 462), ("🐳", 530, 476), ("🌲", 205, 300))
    yield clipped(sheet, sheet, path(land, "#b5dc9a", line=9, stroke="#e2f6fa"),
                  clipped(path(land, INK), blurred((ellipse(*place, rx, ry, color, line=0) for place, color, rx, ry in regions), radius=12)),
                  stroke(roads, CREAM, 9, 0.9), stroke(roads, WOOD, 3, dash="2 9"),
                  (emoji(symbol, x, y, 36, line=1.2) for symbol, x, y in sights))
    yield rect(16, 62, w - 32, h - 63.5, None, 12)


def village_icon(w, h, color, left, middle, right):
    yield shadow(w / 2, h - 58, 80, 14) + ellipse(w / 2, h - 72, 78, 23, color, shade=6)
    yield emoji(left, w / 2 - 48, h - 102, 40) + emoji(right, w / 2 + 48, h - 100, 38) + emoji(middle, w / 2, h - 115, 66)


for number, look in enumerate(((GREEN, *"🌳🏡🌻"), (PURPLE, *"🦇🏚🎃"), (WHITE, *"🌲⛄🎁"), (PINK, *"🌸🏯🏮"), (GOLD, *"🌴🏖🍉")), 1):
    picture(f"event_map_icon0{number}", 260, 170, village_icon, *look)


@picture("icon_event_locate", 48, 62)
def _(w, h):
    yield path("M24 59Q3 36 3 24a21 21 0 0 1 42 0q0 12-21 35z", RED, shade=4) + circle(24, 24, 15, CREAM, line=2) + emoji("🚚", 24, 24, 22, line=0)

