"""A region for every weapon, named by its picture number, and for every armour, named by its id."""

from art.icons.armor import ARMOR
from art.icons.common import atlas, regions

atlas("icon_weaponlist", regions(ARMOR))
