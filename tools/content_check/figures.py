"""Every object has its icon, and every figure the skins, attachments and animations that the game asks for."""

WEAPON_SLOTS = ("bow", "sword", "shield", "axe", "spear", "pistol", "crossbow", "shotgun")
ATTACKS = ("attack1", "spearattack1", "axeattack1", "bowattack1", "clossbowack1", "pistolack1", "shotgunack1")
# By a job id's last two digits: the slot that holds the weapon, and its attachment's folder. The rest are swords.
HELD_AS = {
    **dict.fromkeys((3, 6, 7), ("spear", "sword")),
    **dict.fromkeys((8, 9, 11), ("bow", "bow")),
    **dict.fromkeys((10, 13), ("pistol", "pistol")),
    12: ("crossbow", "crossbow"),
    14: ("shotgun", "shotgun"),
}
CRITTERS = "fruitbat greenonion ghost pumpkin gosari mmbat icemint honeyball barley chicken strawberry watermelon"
# Seconds. A hit pushes its target for this long and then cancels the target's own attack.
KNOCK_BACK = 0.3


def item_icons(content):
    kinds = ("ingredient", "food", "building", "passive", "item", "etc")
    yield from _regions(content, "icon_material", [seq for kind in kinds for seq in content.documents[kind]])


def outfit_icons(content):
    yield from _regions(content, "icon_material", content.dress)


def gear_icons(content):
    pictures = [weapon["weapon"] for weapon in content.weapon.values()]
    yield from _regions(content, "icon_weaponlist", pictures + list(content.armor))


def portraits(content):
    yield from _regions(content, "icon_hero", _skins(content.hero) + list(content.npc))


def hero_figures(content):
    strikes = [attack + half for attack in ATTACKS for half in "ab"]
    hero = yield from _figure(content, "hero_ani", ["idle1", "walk1", "stun", "die"] + strikes, _skins(content.hero))
    if not hero:
        return
    yield from _wind_ups("hero_ani", hero, ATTACKS)
    needed = {(slot, "blank") for slot in WEAPON_SLOTS} | {("sword", "sword/10005001")}
    for weapon in content.weapon.values():
        slot, folder = HELD_AS.get(weapon["type"] % 100, ("sword", "sword"))
        needed.add((slot, f"{folder}/{weapon['weapon']}"))
    yield from (f"hero_ani lacks {name} in slot {slot}" for slot, name in sorted(needed - hero.skins["default"]))


def townsfolk(content):
    merchants = ["merchant_goblin", "merchant_goblin02"]
    yield from _figure(content, "human_ani", ["idle", "walk"], _skins(content.npc) + merchants)
    yield from _figure(content, "owner_cha", ["idle", "bye"], _skins(content.dress))


def chef(content):
    cooking = ["cook_fry", "cook_simmer", "cook_roast"]
    figure = yield from _figure(content, "hassan", ["idle1", "idle2"] + cooking)
    if figure and len({figure.lengths.get(name) for name in cooking}) > 1:
        yield "the chef's three ways of cooking must take equally long, as only frying is timed"


def monsters(content):
    for name in map(str, content.monster):
        monster = yield from _figure(content, name, ["idle", "run", "attack1a", "attack1b", "stun", "die"])
        if monster:
            yield from _wind_ups(name, monster, ["attack1"])


def critters(content):
    for name in CRITTERS.split():
        yield from _figure(content, name, ["animation1", "animation2"])


def slime_boss(content):
    skins = ["slime01", "slime02", "slime03"]
    yield from _figure(content, "grandslime", ["appear", "idle", "attack1a", "attack1b"], skins)
    yield from _figure(content, "eff_shot_slime2", ["animation"], ["slimeeff01", "slimeeff02", "slimeeff03"])


def _regions(content, atlas, names):
    present = content.regions(atlas)
    return (f"{atlas} lacks {name}" for name in names if str(name) not in present)


def _skins(document):
    return [record.get("skin", "") for record in document.values()]


def _figure(content, name, animations, skins=()):
    """Yields what the skeleton lacks, and returns it."""
    skeleton = content.skeleton(name)
    if not skeleton:
        yield f"skeleton {name} is missing"
        return None
    yield from (f"{name} lacks the animation {wanted}" for wanted in animations if wanted not in skeleton.lengths)
    yield from (f"{name} lacks the skin {skin}" for skin in skins if skin not in skeleton.skins)
    return skeleton


def _wind_ups(name, skeleton, attacks):
    for attack in attacks:
        if skeleton.lengths.get(attack + "a", 0) >= KNOCK_BACK:
            yield f"{name}: {attack}a must be shorter than {KNOCK_BACK} s, or a knock-back cancels its blow"


CHECKS = [item_icons, outfit_icons, gear_icons, portraits, hero_figures, townsfolk, chef, monsters, critters, slime_boss]
