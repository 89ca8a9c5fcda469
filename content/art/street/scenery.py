"""The layers of the street and of the title screen.

Every layer but the sky tiles. The title screen overlaps two copies of layers 2 and 3 by 200 points, so those are
one period plus that overlap wide.
"""
from art.kit import picture
from art.street.villages import *

OVERLAP = 200
# Layer: (name of its drawing, period, width, height)
LAYERS = {
    1: ("sky", None, SKY_WIDTH, SKY_HEIGHT),
    2: ("far", FAR, FAR + OVERLAP, 920),
    3: ("hills", HILLS, HILLS + OVERLAP, 420),
    4: ("town", TOWN, TOWN, 380),
    5: ("kerb", KERB, KERB, 420),
}


def tiled(svg, period):
    if not period:
        return svg
    # What overhangs one end of the period comes in at the other.
    tile = kit.clipped(rect(-1, -2000, period + 2, 2000, INK), each((-period, 0, period), lambda x: at(x, 0, svg)))
    return tile + at(period, 0, tile)


def landscape(prefix, village, festival=False, layers=LAYERS):
    for number in layers:
        name, period, width, height = LAYERS[number]
        picture(f"{prefix}bg0{number}", width, height, at(0, height, tiled(getattr(village, name)(festival), period)), density=1)


landscape("", Home())
landscape("hallow_", Dark())
landscape("hallowevent_", Dark(), True, (2, 3, 5))
for prefix, village in (("snow", Snow()), ("spring", Spring()), ("summer", Summer())):
    landscape(f"{prefix}_", village)
    landscape(f"{prefix}event_", village, True)

for prefix, road in (("", cobbled_road), ("snow_", snowy_road), ("summer_", sandy_road)):
    picture(f"{prefix}bg06", KERB, 128, at(0, 128, tiled(road(), KERB)), density=1)
