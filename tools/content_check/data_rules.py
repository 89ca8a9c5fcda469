"""What the game's code takes for granted about the documents."""

from collections import Counter
from itertools import product

from .content import CLOSED_LISTS, REQUIRED_IDS, recipe, span

FLOUR, EGG, TOMATO = 10000101, 10000102, 10000107
STARTER_DISH, TUTORIAL_DISH = 10010001, 10010002
STARTER_HERO, STARTER_WEAPON, STARTER_ARMOR = 10050001, 10020001, 10070001
NO_JOB = 10090022
SHOP, ROULETTE = 10120005, 10120006
LOTS = 14
LEARNED_BY_DISCOVERY, VILLAGER_GIFT, EVENT_REWARD = 1, 2, 3
DRESS_REWARD = 5

CRITTER_INGREDIENTS = span(10000137, 10000144) | {10000152, 10000153}
NEVER_ORDERED_IN_BULK = {10010047, 10010048} | span(10010050, 10010057) | span(10010065, 10010067)
EVENT_DISHES = {10010049, 10010054, 10010057, 10010067}
EVENT_DRESSES = span(10190002, 10190007) | span(10190014, 10190019)
SCRIPTED_TALKS = span(0, 12) | span(33, 44)

# Members that name a record of another document. 0 means none.
REFERENCES = {
    "food": {"mt1 mt2 mt3 mt4": "ingredient"},
    "weapon": {"next1 next2": "weapon"},
    "npc": {"food1 food2 food3 food4 recipe": "food", "house": "building"},
    "hero": {"p1 p2 p3": "passive"},
    "armor": {"next": "armor"},
    "monster": {"drop1": "ingredient"},
}

MOST = 2**31 - 1
MOST_PER_LEVEL = MOST // 999
RANGES = {
    "ingredient": {"grade": (1, 7), "cost": (1, MOST), "dungeon": (0, 6)},
    "food": {"type": (1, 3), "cook_type": (1, 3), "grade": (1, 5)},
    "weapon": {"grade": (1, 10), "speed": (1, MOST), "range": (1, MOST), "weapon": (1, MOST)},
    "npc": {"closeness": (1, MOST), "cool": (15, MOST), "recipe": (1, MOST)},
    "hero": {
        "grade": (1, 5),
        "class": (1, 1),
        "species": (10060001, 10060006),
        "atk": (1000, MOST_PER_LEVEL),
        "hp": (1000, MOST_PER_LEVEL),
    },
    "achievement": {"goal": (1, MOST), "reward_type": (1, 5), "reward": (1, MOST)},
    "monster": {"hp": (1, MOST), "move": (1, MOST), "spd": (100, MOST), "range": (1, MOST)},
    "building": {"max": (1, LOTS), "time": (0, MOST // 1000)},
    "passive": {"lv1": (1, MOST), "lv2": (1, MOST), "lv3": (1, MOST)},
    "quest": {"target": (1, MOST), "reward": (1, MOST)},
    "item": {"grade": (1, 5), "target": (0, 1)},
    "etc": {"grade": (1, 5)},
}

# By the quest id's last two digits: the quests whose progress is yes or no, and the bounds of some others.
YES_OR_NO_QUESTS = (5, 12, 16, 18, 25, 31, 32, 34, 35, 39, 45, 53, 56, 57, 59, 61, 70, 72, 75, 81, 84, 85)
QUEST_TARGETS = {
    **{quest: (1, 1) for quest in YES_OR_NO_QUESTS},
    **{quest: (1, 7) for quest in (26, 60, 77, 14, 49, 88)},  # extra chefs and expeditions
    **{quest: (21, 200) for quest in (33, 68)},  # bag size
    **{quest: (2, 5) for quest in (42, 62)},  # order slots
    **{quest: (1, 20) for quest in (23, 54, 67, 80)},  # villagers' recipes
    2: (1, 1),  # the first truck holds two chefs
    8: (1, LOTS - 2),
    9: (5, MOST),  # the next quest's critters come from level 5
    13: (50, MOST),  # opens map 2 before its lesson
    21: (10, MOST),  # the next quest's bats come from level 10
    38: (40, MOST),  # opens the winter village
    71: (1, 3),  # extra bounties
    73: (1, 3),  # truck level
}
# A building that a quest needs, and the last level quest before it.
BUILDING_GATES = {10120004: 21, ROULETTE: 21, 10120008: 44, 10120007: 44, SHOP: 44}


def ids_and_references(content):
    for kind, required in REQUIRED_IDS.items():
        present = set(content.documents[kind])
        yield from (f"{kind} {seq} is missing" for seq in sorted(required - present))
        if kind in CLOSED_LISTS:
            yield from (f"the game has no place for {kind} {seq}" for seq in sorted(present - required))
    for kind, references in REFERENCES.items():
        for (members, other), (seq, record) in product(references.items(), content.documents[kind].items()):
            for member in members.split():
                if record.get(member) and record[member] not in content.documents[other]:
                    yield f'{kind} {seq}: "{member}" names {other} {record[member]}, which does not exist'
    for kind, document in content.documents.items():
        for seq, record in document.items():
            for member, value in record.items():
                if type(value) is not (str if member == "skin" else int):
                    yield f'{kind} {seq}: "{member}" is {value!r}'
            for member, (low, high) in RANGES.get(kind, {}).items():
                if type(record.get(member, 0)) is int and not low <= record.get(member, 0) <= high:
                    yield f'{kind} {seq}: "{member}" must be {_range(low, high)}'


def _range(low, high):
    return str(low) if low == high else f"{low} or more" if high == MOST else f"{low} to {high}"


def drops(content):
    places = {(r.get("dungeon"), r["grade"]) for r in content.ingredient.values()}
    for dungeon, grade in sorted(set(product(range(1, 7), range(1, 8))) - places):
        yield f"map {dungeon} drops nothing of grade {grade}"
    dropped = {monster.get("drop1") for monster in content.monster.values()}
    used = {ingredient for dish in content.food.values() for ingredient in recipe(dish)}
    for seq, ingredient in content.ingredient.items():
        if seq not in CRITTER_INGREDIENTS | {FLOUR} and not (seq in dropped and ingredient.get("dungeon")):
            yield f"ingredient {seq} needs a map and a monster that drops it"
        if seq not in used:
            yield f"no dish uses ingredient {seq}"


def dishes(content):
    gifts = Counter(npc["recipe"] for npc in content.npc.values())
    for seq, dish in content.food.items():
        parts = recipe(dish)
        if not parts or min(parts.values()) < 1:
            yield f"dish {seq} needs ingredients, each with a count"
        if parts.keys() & CRITTER_INGREDIENTS and seq not in NEVER_ORDERED_IN_BULK:
            yield f"dish {seq} can be ordered in bulk, but its ingredients are caught one by one"
        source = VILLAGER_GIFT if seq in gifts else EVENT_REWARD if seq in EVENT_DISHES else LEARNED_BY_DISCOVERY
        if dish["type"] != source:
            yield f'dish {seq} must have "type" {source}, going by who gives it'
        if gifts[seq] > 1:
            yield f"dish {seq} is the gift of several villagers"


def tutorial(content):
    starter, second = recipe(content.food[STARTER_DISH]), recipe(content.food[TUTORIAL_DISH])
    if set(starter) != {FLOUR} or starter[FLOUR] * content.ingredient[FLOUR]["cost"] != 10:
        yield "the starter dish must be made of flour alone and cost 10"
    if not set(second) <= {FLOUR, EGG} or not 1 <= second.get(EGG, 0) <= 5:
        yield "the tutorial's dish must be made of flour and the first bag's five eggs"
    first_bag = {s for s, dish in content.food.items() if dish["type"] == 1 and set(recipe(dish)) <= {FLOUR, EGG}}
    if first_bag != {STARTER_DISH, TUTORIAL_DISH}:
        yield "the first bag must reveal the tutorial's dish and no other: the lesson points at its place in the list"
    if _drops(content, 1, 1) != {EGG} or TOMATO not in _drops(content, 2, 1):
        yield "map 1 must start with eggs alone, and map 2 with tomatoes"
    if not _tutorial_party_wins(content):
        yield "the weakest party that the tutorial can recruit loses the first floor"


def _drops(content, dungeon, grade):
    return {seq for seq, r in content.ingredient.items() if (r.get("dungeon"), r["grade"]) == (dungeon, grade)}


def _tutorial_party_wins(content):
    """Trades blows at the party's and the monsters' rates, with no help from passives or knock-back."""
    party = [content.hero[STARTER_HERO]]
    for grade in (1, 4):
        party.append(min(_recruits(content, grade), key=lambda hero: hero["atk"] * hero["hp"], default=party[0]))
    monster = next((m for m in content.monster.values() if m.get("drop1") == EGG), content.monster[10110001])
    monsters_hp = 2 * 0.66 * monster["hp"]
    monsters_rate = 2 * 0.06 * monster.get("atk", 0) / (monster["spd"] // 100)
    party_rate = sum(hero["atk"] // 1000 for hero in party) * 100 / content.weapon[STARTER_WEAPON]["speed"]
    return monsters_hp / party_rate * monsters_rate < sum(hero["hp"] // 1000 for hero in party) / 2


def _recruits(content, grade):
    return [hero for hero in content.hero.values() if hero["grade"] == grade and not hero.get("type")]


def heroes_and_totems(content):
    yield from (f"no hero of grade {grade} can be recruited" for grade in range(1, 6) if not _recruits(content, grade))
    totems = {(totem["grade"], totem.get("target", 0)) for totem in content.item.values()}
    for grade, target in sorted(set(product(range(1, 6), (0, 1))) - totems):
        yield f"no totem has grade {grade} and target {target}"
    for seq, totem in content.item.items():
        if totem.get("ability") not in (span(10180006, 10180011) if totem.get("target") else span(10180001, 10180005)):
            yield f"totem {seq}'s ability does not suit its target"
    for seq in (10130005, 10130011, 10130012):
        if any(content.passive[seq][f"lv{level}"] >= 100 for level in (1, 2, 3)):
            yield f"passive {seq} takes a share away and must stay below 100"


def gear(content):
    yield from _upgrade_tree(content.weapon, STARTER_WEAPON, ("next1", "next2"), "atk")
    yield from _upgrade_tree(content.armor, STARTER_ARMOR, ("next",), "hp")
    for seq, weapon in content.weapon.items():
        if weapon.get("type") not in ({NO_JOB} if seq == STARTER_WEAPON else span(10090001, 10090014)):
            yield f"weapon {seq} has no proper job"


def _upgrade_tree(document, root, links, bonus):
    reached = {root}
    for seq, record in document.items():
        for successor in (document[record[link]] for link in links if record.get(link)):
            reached.add(successor["seq"])
            # Nine levels of +1 lie between two tiers.
            if successor["grade"] != record["grade"] + 1 or successor.get(bonus, 0) < record.get(bonus, 0) + 10:
                yield f"{successor['seq']} must be one grade above {seq} and at least 10 stronger"
    yield from (f"nothing evolves into {seq}" for seq in sorted(set(document) - reached))


def village(content):
    if sum(building["max"] for building in content.building.values()) != LOTS:
        yield f'the buildings\' "max" must add up to the {LOTS} lots, as nothing can be demolished'
    for seq in (10120002, 10120003, 10120004):
        if not content.building[seq].get("time"):
            yield f'producer {seq} needs a "time"'
    for seq, quest in BUILDING_GATES.items():
        if content.building[seq].get("level", 0) > content.quest[10160000 + quest]["target"]:
            yield f"building {seq} is still locked when its quest comes"

    homes = {seq: (npc.get("house", 0), npc.get("num", 0)) for seq, npc in content.npc.items()}
    first_homes = {10040012: (0, 0), 10040018: (10120001, 1), 10040001: (10120002, 1), 10040002: (10120002, 1)}
    for seq, (house, number) in homes.items():
        if seq in first_homes:
            if (house, number) != first_homes[seq]:
                yield f"villager {seq} must live where a new game puts them"
        elif not house or not 1 <= number <= content.building[house]["max"] or homes[seq] in first_homes.values():
            yield f"villager {seq} can never move in"
    for (house, number), residents in Counter(homes.values()).items():
        if residents > (1 if house in (SHOP, ROULETTE) else 2):
            yield f"too many villagers live in building {house} number {number}"


def talks(content):
    lines = Counter(line.get("type", 0) for line in content.talk.values())
    yield from (f"talk {group} has no lines" for group in sorted(SCRIPTED_TALKS - set(lines)))
    if lines[0] < 10:
        yield "the prologue needs ten lines to reach its last picture"
    for seq, npc in content.npc.items():
        if npc.get("talk", 0) in SCRIPTED_TALKS or not lines[npc["talk"]]:
            yield f"villager {seq} needs a talk of their own"
    speakers = span(-1, 3) | set(content.npc) | set(content.hero)
    yield from (f"line {s} has no known speaker" for s, r in content.talk.items() if r.get("npc", 0) not in speakers)


def quests(content):
    for number, (low, high) in QUEST_TARGETS.items():
        if not low <= content.quest[10160000 + number]["target"] <= high:
            yield f"quest {10160000 + number} needs a target of {_range(low, high)}"


def achievements(content):
    rows = [content.achievement[seq] for seq in sorted(content.achievement)]
    for row, tab in zip(rows, [1] * 9 + [2] * 4 + [3] * 8 + [4] * 6 + [3]):
        if row.get("type") != tab:
            yield f'achievement {row["seq"]} must have "type" {tab}'
        if tab == 2 and row["reward_type"] != 3:
            yield f"achievement {row['seq']} must pay gems, as claiming all does"
    for index, (low, high) in {8: (1, 8), 20: (1, 1), 23: (1, 1), 25: (1, len(content.npc))}.items():
        if not low <= rows[index]["goal"] <= high:
            yield f"achievement {rows[index]['seq']} needs a goal of {_range(low, high)}"
    awarded = {row["reward"] for row in rows if row["reward_type"] == DRESS_REWARD}
    if awarded != set(content.dress) - EVENT_DRESSES - {10190001}:
        yield "the challenges must award exactly the outfits that no event sells"


def events(content):
    yield from (f"outfit {seq} needs a price" for seq in sorted(EVENT_DRESSES) if not content.dress[seq].get("cost"))
    for name in ("_dark_goal", "_santa_goal", "_cherry_goal", "_summer_goal"):
        goals = content.event_goals.get(name, [])
        if not 1 <= len(goals) <= 4:
            yield f"{name} needs one to four goals"
        for goal in goals:
            if goal.get("seq") not in content.food or not 1 <= goal.get("unit", 0) <= 100:
                yield f"{name}: {goal} needs a dish and a unit of 1 to 100"


CHECKS = [drops, dishes, tutorial, heroes_and_totems, gear, village, talks, quests, achievements, events]
