"""A region for every ingredient, dish, building, passive skill, totem, dress and other item, named by its id."""

import json

from art.icons.buildings import BUILDINGS
from art.icons.common import SIDE, Drawing, atlas, regions
from art.icons.dishes import DISHES
from art.icons.ingredients import INGREDIENTS
from art.icons.items import OTHER_ITEMS, PASSIVES, TOTEMS
from art.shared.fitting import fitted
from assets import CONTENT
from rigs import owner
from rigs.kit.preview import pose


def dress_icons():
    """The cook, wearing each one."""
    dresses = json.loads((CONTENT / "data/dress_data.json").read_bytes())
    return [
        Drawing(dress["seq"], SIDE, SIDE, fitted(SIDE, SIDE, pose(owner.rig, dress["skin"]), 0)) for dress in dresses
    ]


atlas("icon_material", regions(INGREDIENTS | DISHES | BUILDINGS | PASSIVES | TOTEMS | OTHER_ITEMS) + dress_icons())
