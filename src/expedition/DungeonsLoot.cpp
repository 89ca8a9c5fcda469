// A slot's bag and chests, and what it finds while the player is away.
#include "expedition/Delivery.h"
#include "expedition/DropObject.h"
#include "expedition/Dungeons.h"
#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionRules.h"
#include "expedition/Monsters.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "framework/Spines.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/StateUtil.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace {
constexpr int kFlightZ = 3;
constexpr int kLootZ = 205;         // in front of the fighters, who would hide it
constexpr Vec2 kFlightEnd{50, 100}; // in the list, near its foot
constexpr float kChestY = 18;
/// A saved count above this is damage rather than loot: a bag stops a few items past 200.
constexpr int kMostItemsInBag = 9999;

/// Up to 250 points either way.
float scatter() {
    return (2 * GameRandom::unit() - 1) * 250;
}
} // namespace

void Dungeons::setDungeonData(const gmDungeonData* data) {
    // Set first, because repeatKey and record look things up by this number.
    dungeonNum = data->dungeonNum;
    repeat = Settings::getInstance()->getBool(repeatKey());
    if (repeat) repeatToggle->startAnimation("animation2", true);

    const int floor = data->floor;
    const GradeLadder ladder = GradeLadder::rebuild(floor, GameRandom::unit());
    // gainDropItem adds to the stored count, so it is zeroed first: a saved 37 goes to 0 and is
    // back at 37 after the loop.
    const int count = std::min(std::exchange(record().itemCnt, 0), kMostItemsInBag);
    for (int i = 0; i < count; ++i) {
        const int grade = ladder.grade(GameRandom::unit(), floor);
        gainDropItem(1, getRandObject(grade, playableMap(data->dungeonType)), grade);
    }
}

int Dungeons::getRandomDropItem(int floor) {
    return getRandObject(GradeLadder::live(floor).grade(GameRandom::unit(), floor), record().dungeonType);
}

int Dungeons::getRandObject(int grade, int map) {
    return pickIngredient(grade, map, static_cast<uint32_t>(GameUtil::getCurrentTimeSecond()));
}

int Dungeons::getDropItemCnt() const {
    // Rolled when addMonster makes the monster, not when it falls.
    return rollSkill(PassiveId::DoubleDrop) ? 2 : 1;
}

void Dungeons::setDropItem(const Monsters* monster) {
    auto* drop =
        ui::add(world, create<DropObject>(), ui::at(monster->getPosition() + Vec2{0, -10}).z(kLootZ));
    // The bag, its count and the full flag change only when the drop makes this call, not when the
    // monster falls.
    drop->gainCallback = [this](int count, int itemId, int grade) { gainDropItem(count, itemId, grade); };
    drop->setItem(monster->dropItemId, monster->dropCount);
}

// The bag

void Dungeons::gainDropItem(int count, int itemId, int grade) {
    addToBag(bag, {.id = itemId, .cnt = count, .grade = grade});
    record().itemCnt += count;
    // The item is kept even past the capacity, and the battle goes on; startNextFloor reads the
    // flag at the next move forward.
    if (record().itemCnt > record().bagCapacity()) bagFull = true;
    setInvenLabel();
}

void Dungeons::setInvenLabel() {
    const gmDungeonData& data = record();
    bagLabel->setString(formatText("%d/%d", data.itemCnt, data.bagCapacity()));
    // The mark appears one item before the flag is set: at 200 of 200 the bag is marked, but
    // bagFull still needs item 201.
    if (data.itemCnt >= data.bagCapacity()) GameUtil::addNewMark(bagLabel, 0.8f, {40, 50});
}

void Dungeons::bringBagItem(bool doubled) {
    if (bag.empty()) return report(DungeonCallbackCode::BagDelivered, dungeonNum);
    // Doubled in place, so storing, the screen's list and the counting all see the same amounts.
    if (doubled) {
        for (invenItem& entry : bag)
            entry.cnt *= 2;
    }
    bool discovered = false;
    for (size_t i = 0; i < bag.size(); ++i) {
        // The |= calls storeLoot for every entry, where a short-circuiting || could skip some
        // after the first discovery.
        discovered |= storeLoot(bag[i]);
        flyBagIcon(i);
    }
    saveLoot(bag);
    // The screen lists the delivery from the bag, which is still filled.
    report(DungeonCallbackCode::BagDelivered, dungeonNum);
    countLoot(bag);
    clearBag();
    if (discovered) {
        if (findNewRecipes()) report(DungeonCallbackCode::NewRecipes);
        UserDatabase::getInstance()->saveCollection();
    }
    breakCamp();
}

// Puts nothing into the inventory: what the caller has not credited beforehand is gone. The icons
// need the entries, so they start before the clearing.
void Dungeons::emptyBag() {
    for (size_t i = 0; i < bag.size(); ++i)
        flyBagIcon(i);
    clearBag();
    breakCamp();
}

void Dungeons::clearBag() {
    bag.clear();
    record().itemCnt = 0;
    record().targetSec = GameData::getInstance()->serverTime;
    setInvenLabel();
    // Saved at once, or a reload would find the old count and roll the delivered items again.
    saveRecord();
}

void Dungeons::breakCamp() {
    bagLabel->removeChildByTag(kNewMarkTag);
    if (state == ExpeditionSlotState::BagFull) setState(ExpeditionSlotState::Cleared);
    // The curtain just added reports later, through startNextFloor, which would camp again if the
    // flag were still up.
    bagFull = false;
}

void Dungeons::flyBagIcon(size_t index) {
    const Vec2 from = bagIcon->getPosition();
    // The target is given in the list's space, so the row's height is taken off: a row at 700 aims
    // for y -600.
    const Vec2 to = kFlightEnd - Vec2{0, getPositionY()};
    // Spreads the starts over a tenth of a second whatever the bag's size: four entries wait 0,
    // 0.025, 0.05 and 0.075 seconds.
    const float wait = static_cast<float>(index) * 0.1f / static_cast<float>(bag.size());
    const Vec2 leaving{from.x, from.y + scatter()};
    const Vec2 landing{to.x + 250 * GameRandom::unit(), to.y + scatter()};
    ui::addIcon(this, bag[index].id, ui::at(from).anchor(Anchor::Bottom).z(kFlightZ))
        ->runAction(
            act::sequence(act::delay(wait), act::bezierTo(0.7f, leaving, landing, to), act::removeSelf()));
}

void Dungeons::setReturn() {
    gmDungeonData& data = record();
    if (data.targetSec <= 0) return;
    GameData* game = GameData::getInstance();
    if (std::ranges::count(game->heroes, dungeonNum, &gmHeroData::party) > 0) {
        const int64_t seconds = (game->serverTime - data.targetSec) / kSecondMs;
        // Whole intervals only: at 60 seconds each, 150 seconds make two finds. With none,
        // targetSec stays as it is, so short absences add up.
        int64_t finds = seconds / offlineInterval(getPartyBattlePoint(), getMonsterBattlePoint());
        if (finds <= 0) return;
        // Adds at least one item, even to a full bag, and then stops at the capacity: 198 of 200
        // with ten finds ends at 200.
        do
            gainDropItem(1, getRandomDropItem(data.floor), 1);
        while (--finds > 0 && data.itemCnt < data.bagCapacity());
    }
    // Reached without heroes too, so time with an empty slot is not credited later.
    data.targetSec = game->serverTime;
}

// Chests

void Dungeons::addBox(int floor) {
    const ExpeditionChestKind kind = chestKindFor(floor, GameRandom::unit());
    setChest(kind, kind == ExpeditionChestKind::Gold ? chestGold(floor, GameRandom::unit()) : 1);
}

void Dungeons::setChest(ExpeditionChestKind kind, int value) {
    chestKind = kind;
    chestValue = value;
    world->removeChildByTag(kChestTag);
    if (kind == ExpeditionChestKind::None) return;
    ui::add(world, Spines::createWithFile("eff_ui_dungeon_chest"),
            ui::at(winSize().width / 2, kChestY).z(kLootZ).tag(kChestTag))
        ->startAnimation(kind == ExpeditionChestKind::Video ? "animation4" : "animation1", false);
}

void Dungeons::openBox() {
    // The tag is the claim to the reward: showChestOpening removes it, so a second tap ends here,
    // while a video chest keeps it until openAdBox.
    if (!world->getChildByTag(kChestTag)) return;
    if (chestKind == ExpeditionChestKind::Video) return report(DungeonCallbackCode::VideoChest, dungeonNum);

    const bool isGold = chestKind == ExpeditionChestKind::Gold;
    showChestOpening(isGold ? "animation2" : "animation3", isGold ? GainKind::Gold : GainKind::Gem,
                     chestValue);
    UserInventory::getInstance()->addMoney(isGold ? MoneyType::Gold : MoneyType::Gem, chestValue);
    SoundManager::getInstance()->playEffectCoin();
    report(DungeonCallbackCode::ChestOpened);
    GameData::getInstance()->countQuest({kChestQuest});
}

void Dungeons::openAdBox() {
    SoundManager::getInstance()->playEffectCoin();
    // Floors go on behind the offer, so by now there may be another chest, or none.
    if (chestKind == ExpeditionChestKind::Video && world->getChildByTag(kChestTag)) {
        showChestOpening("animation6", GainKind::Gem, kVideoChestGems);
        GameData::getInstance()->countQuest({kChestQuest});
    }
}

void Dungeons::showChestOpening(const char* animation, GainKind kind, int amount) {
    auto* chest = world->getChildByTag<Spines>(kChestTag);
    chest->setTag(kNoTag);
    chest->startAnimation(animation, false);
    ui::addGain(chest, kind, amount, {0, 50});
}
