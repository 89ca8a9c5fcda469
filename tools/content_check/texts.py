"""Every object has its words. The asset build has already refused a text that lacks a language or a placeholder."""

import re

from .content import span

DESCRIPTION = 1000
DESCRIBED_BY = {
    "ingredient": "disc",
    "food": "disc",
    "item": "disc",
    "etc": "disc",
    "achievement": "desc",
    "building": "desc",
    "passive": "desc",
    "dress": "desc",
    "talk": "talk",
}


def every_text_exists(content):
    jobs = {weapon["type"] for weapon in content.weapon.values()}
    described = jobs | span(10100001, 10100006) | set(content.quest)
    needed = described | {seq + DESCRIPTION for seq in described}
    needed |= {hero["species"] for hero in content.hero.values()} | span(10180001, 10180011)
    for kind, document in content.documents.items():
        if kind != "talk":
            needed |= set(document)
        if kind in DESCRIBED_BY:
            needed |= {record.get(DESCRIBED_BY[kind], 0) for record in document.values()}
    for seq in sorted(needed):
        lacking = [language for language, table in content.texts.items() if not table.get(seq)]
        if lacking:
            yield f"text {seq} is missing in {', '.join(lacking)}"


def names_differ(content):
    for language, table in content.texts.items():
        for kind in ("ingredient", "food", "weapon", "npc", "hero", "monster", "item", "dress"):
            first = {}
            for seq in content.documents[kind]:
                if seq in table and first.setdefault(table[seq], seq) != seq:
                    yield f"{first[table[seq]]} and {seq} are both called '{table[seq]}' in {language}"


def quests_state_their_targets(content):
    """The texts spell their targets out, so a retuned quest must be reworded. Small numbers may stand as words."""
    for language, table in content.texts.items():
        for seq, quest in content.quest.items():
            words = table.get(seq, "") + "\n" + table.get(seq + DESCRIPTION, "")
            numbers = {int(re.sub(r"\D", "", number)) for number in re.findall(r"\d+(?:[,. ]\d{3})*", words)}
            if quest["target"] > 2 and quest["target"] not in numbers:
                yield f"quest {seq} does not mention its target of {quest['target']} in {language}"


CHECKS = [every_text_exists, names_differ, quests_state_their_targets]
