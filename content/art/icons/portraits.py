"""A portrait for every hero, named by its skin, and for every villager, named by its id."""

from art.kit import Drawing, atlas, clipped, group, rect
from assets.raster import render_trimmed
from rigs.kit.preview import pose
from rigs.people import body, cast

SIDE = 80
# A height on the figure, where it lies in the picture, and the least and greatest scale: a tall hat shrinks its wearer,
# down to where it is cut instead.
BUST = (-31, SIDE, 0.76, 1.0)
ABOVE_LEVEL_PLATE = (-45, 58, 0.78, 0.92)  # A hero's card covers all below the chin, and the top 18 points with stars.
VILLAGER_IDS = 10040000

figures = body.person_rig(
    "portraits", cast.HEROES | cast.VILLAGERS
)  # Only posed: nothing under content/art is built as a skeleton.


def portrait(name, skin, framing):
    anchor, y, least, greatest = framing
    figure = pose(figures, skin)
    _, (_, top, _, _) = render_trimmed(figure, 1)
    scale = max(least, min(greatest, (y - 2) / (anchor - top)))
    bust = group(figure, x=SIDE / 2 - scale, y=y - anchor * scale, scale=scale)
    return Drawing(name, SIDE, SIDE, clipped(rect(0, 0, SIDE, SIDE, "#000", 10, line=0), bust))


villagers = [skin for skin in cast.VILLAGERS if skin.startswith("npc")]
atlas(
    "icon_hero",
    [portrait(skin, skin, ABOVE_LEVEL_PLATE) for skin in cast.HEROES]
    + [portrait(VILLAGER_IDS + int(skin.removeprefix("npc")), skin, BUST) for skin in villagers],
)
