/*
 * Carries out the hero and expedition deeds by tapping through the game's own screens. A deed
 * first brings up its starting screen through goTo, openHero, slotRow or openParty, so it does not
 * depend on where the last one ended. It then taps a picture, a text or a row, and awaits the
 * popup that the tap brings up before touching anything in it. Nothing is remembered between
 * calls.
 */
#include "expedition/DungeonLayer.h"
#include "expedition/Dungeons.h"
#include "expedition/ExpeditionRules.h"
#include "expedition/MapPopup.h"
#include "expedition/MapSelectPopup.h"
#include "expedition/PartyInfoPopup.h"
#include "expedition/PartySettingHero.h"
#include "framework/Spines.h"
#include "heroes/GameBottom_Hero.h"
#include "heroes/GameBottom_Inven.h"
#include "heroes/GameTop_Hero.h"
#include "heroes/GameTop_Inven_TargetSelect.h"
#include "heroes/HeroAddPopup.h"
#include "heroes/HeroSelectPopup.h"
#include "heroes/UpgradeSelectPopup.h"
#include "playthrough/Deeds.h"
#include "playthrough/Means.h"
#include "playthrough/Screen.h"
#include "support/Hands.h"
#include "text/common.h"
#include "text/expedition.h"
#include "text/hero_screens.h"
#include "text/restaurant.h"
#include "text/village.h"

using namespace screen;
using means::game;

namespace {

constexpr int kChestTag = 8;
constexpr int kFirstWearer = 1; // a hero or a chef
constexpr float kUpgradeKindPitch = 110;

// A hero list that is already in sight and takes touches is used as it stands. Otherwise the
// restaurant's heroes tab is opened first.
GameTop_Hero& openHero(int seq, int tabText) {
    closeAll();
    const auto* shown = find<GameBottom_Hero>();
    if (!shown || !shown->isTouchEnabled()) {
        goTo(GameState::Restaurant);
        tapText(Text::HeroesTab);
    }
    tap(row(await<GameBottom_Hero>(), seq));
    auto& panel = await<GameTop_Hero>();
    tapText(panel, tabText);
    return panel;
}

Node& slotRow(int slot) {
    goTo(GameState::Dungeon);
    return row(await<DungeonLayer>(), slot);
}

PartyInfoPopup& openParty(int slot) {
    tapPicture(slotRow(slot), "icon_dungeon_03.png");
    return await<PartyInfoPopup>();
}

} // namespace

void deeds::upgradeHero(int seq, EnhanceKind kind, bool toNextTen) {
    GameTop_Hero& panel = openHero(seq, Text::Upgrade);
    // The kinds lie side by side around the middle of the box, so the tap is offset from its
    // centre. If there are three kinds, the division gives 1, and kinds 0, 1 and 2 are tapped at
    // -110, 0 and +110.
    const int fromMiddle = static_cast<int>(kind) - kEnhanceKindCount / 2;
    tap(findPicture(panel, "box_hero_beefup.png")->getWorldBox().center() +
        Vec2{kUpgradeKindPitch * fromMiddle, 0});
    tapPicture(panel, toNextTen ? "button_hero_beefup_ten.png" : "button_hero_beefup_one.png");
    // Looked for and not awaited, since an upgrade without a weapon choice brings up no such
    // popup. Heroes with an odd seq take the first weapon and those with an even one the second,
    // so seq 7 taps tag 100.
    if (auto* choice = find<UpgradeSelectPopup>()) {
        // The weapon choice tags its two buttons 100 and 101, the first weapon and the second.
        tap(*find<MenuItem>(*choice, seq % 2 == 1 ? 100 : 101));
    }
}

void deeds::equipTotem(int totemSeq) {
    goTo(GameState::Restaurant);
    tapText(Text::ItemsTab);
    auto& items = await<GameBottom_Inven>();
    tapText(items, Text::TotemsTab);
    tap(row(items, totemSeq));
    tapText(Text::EquipTotem);
    tap(await([] { return find<Node>(await<GameTop_Inven_TargetSelect>(), kFirstWearer); }, "a wearer"));
}

void deeds::sacrifice(int heroSeq, int twinSeq) {
    tapPicture(openHero(heroSeq, Text::TotemsTab), "icon_hero_acce_add.png");
    // The row is either another hero's seq or a statue's item id; addTotemSlot passes both kinds.
    tap(row(await<HeroSelectPopup>(), twinSeq));
    tapText(Text::Acknowledge);
}

void deeds::recruit(int contract) {
    goTo(GameState::Village);
    tapText(Text::Tavern);
    auto& tavern = await<HeroAddPopup>();
    tap(row(tavern, contract));
    tapText(tavern, Text::Recruit);
    await([&] { return findPicture(tavern, "ui_eggopen_star.png"); }, "the new hero");
    hands::wait(1);
}

void deeds::bringBag(int slot) {
    tapPicture(slotRow(slot), "icon_dungeon_01.png");
}

void deeds::watchForChests(double seconds) {
    goTo(GameState::Dungeon);
    const int64_t end = game().serverTime + static_cast<int64_t>(seconds * kSecondMs);
    // The body comes before the test, so even a span of 0 seconds gets one look.
    do {
        const auto isChest = [](Node& node) {
            // A chest counts only from 150 above the bottom edge of the window.
            return node.getTag() == kChestTag && dynamic_cast<Spines*>(&node) &&
                   Rect({0, 150}, winSize()).containsPoint(node.convertToWorldSpace({}));
        };
        if (const Node* chest = search(await<DungeonLayer>(), isChest)) {
            tap(chest->convertToWorldSpace({0, 10}));
            closeAll();
        }
        hands::wait(1);
    } while (game().serverTime < end);
}

void deeds::addToParty(int slot, const std::vector<int>& heroSeqs) {
    PartyInfoPopup& party = openParty(slot);
    for (int seq : heroSeqs) {
        // Each hero needs the add button anew, while one confirmation at the end covers them all.
        tapPicture(party, "icon_partyset_add.png");
        tap(row(await<PartySettingHero>(), seq));
    }
    tapText(party, Text::ConfirmParty);
}

void deeds::sendParty(int slot, int map) {
    tapPicture(slotRow(slot), "icon_dungeon_02.png");
    tap(await([map] { return find<Sprite>(await<MapPopup>(), map); }, "the map"));
    const int best = game().getDungeonStage(map);
    std::vector<int> stages = stagePoints(best);
    // With the locked stages gone, the last one left is the highest open stage. At least one has
    // to remain, as back() needs a list that is not empty.
    std::erase_if(stages, [best](int stage) { return !isStageUnlocked(stage, best); });
    tap(row(await<MapSelectPopup>(), stages.back()));
    tapText(Text::ConfirmStage);
}

void deeds::enlargeBag(int slot) {
    tapPicture(openParty(slot), "button_inven_upgrade.png");
    tapText(Text::Buy);
}

void deeds::buyExpedition() {
    goTo(GameState::Dungeon);
    tapPicture("slot_lock.png");
    tapText(Text::Buy);
}
