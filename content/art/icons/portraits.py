"""A portrait for every hero, named by its skin, and for every villager, named by its id."""

from art.kit import Drawing, atlas, clipped, group, rect
from assets.raster import render_trimmed
from rigs.kit.preview import pose
from rigs.people import body, cast

SIDE = 80
CHEST = -31  # Where the figure is cut off.
SCALES = (0.76, 1.0)  # A tall hat shrinks its wearer, down to where it is cut instead.
VILLAGER_IDS = 10040000

figures = body.person_rig(
    "portraits", cast.HEROES | cast.VILLAGERS
)  # Only posed: nothing under content/art is built as a skeleton.


def portrait(name, skin):
    figure = pose(figures, skin)
    _, (_, top, _, _) = render_trimmed(figure, 1)
    scale = max(SCALES[0], min(SCALES[1], (SIDE - 2) / (CHEST - top)))
    bust = group(figure, x=SIDE / 2 - scale, y=SIDE - CHEST * scale, scale=scale)
    return Drawing(name, SIDE, SIDE, clipped(rect(0, 0, SIDE, SIDE, "#000", 10, line=0), bust))


villagers = [skin for skin in cast.VILLAGERS if skin.startswith("npc")]
atlas(
    "icon_hero",
    [portrait(skin, skin) for skin in cast.HEROES]
    + [portrait(VILLAGER_IDS + int(skin.removeprefix("npc")), skin) for skin in villagers],
)
