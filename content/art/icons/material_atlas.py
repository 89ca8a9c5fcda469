"""A region for every ingredient, dish, building, passive skill, totem, dress and other item, named by its id."""

from art.icons.buildings import BUILDINGS
from art.icons.common import atlas, regions
from art.icons.dishes import DISHES
from art.icons.ingredients import INGREDIENTS
from art.icons.items import OTHER_ITEMS, PASSIVES, TOTEMS

atlas("icon_material", regions(INGREDIENTS | DISHES | BUILDINGS | PASSIVES | TOTEMS | OTHER_ITEMS))
