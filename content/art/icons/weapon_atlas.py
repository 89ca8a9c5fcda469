"""A region for every weapon, named by its picture number, and for every armour, named by its id."""

from art.icons.armor import ARMOR
from art.icons.common import SIDE, Drawing, atlas, group, regions
from art.shared.fitting import fitted
from rigs.people.weapons import SPEAR, SWORD, WEAPONS


def weapon_icon(number, slot, drawing):
    """The weapon that a hero holds, turned to point at the top right corner."""
    stoutness = 1.45 if slot == SPEAR else 1  # Or its length would leave a mere thread.
    turned = group(group(drawing, scale=(stoutness, 1)), rotate=45 if slot in (SWORD, SPEAR) else -30)
    return Drawing(number, SIDE, SIDE, fitted(SIDE, SIDE, turned))


atlas("icon_weaponlist", [weapon_icon(number, *WEAPONS[number]) for number in sorted(WEAPONS)] + regions(ARMOR))
