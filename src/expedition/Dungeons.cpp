// A slot's row: its buttons, its figures and its way from floor to floor.
#include "expedition/Dungeons.h"

#include "expedition/DungeonNextEffect.h"
#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionRules.h"
#include "expedition/Heroes.h"
#include "expedition/Monsters.h"
#include "framework/Figures.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/SettingKeys.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/expedition.h"

#include <algorithm>

namespace {
constexpr float kButtonY = -34;
constexpr float kTitleY = -18;
constexpr float kTitleWidth = 250;
constexpr float kTapReach = 50;
constexpr float kWorldHeight = 252;
constexpr float kGroundY = 22;
constexpr float kHeroScale = 0.75f;

// The first two values order the row's own children, the next three those of the world, so the two
// groups are not comparable.
constexpr int kButtonZ = 1;
constexpr int kCurtainZ = 3;
constexpr int kHeroZ = 178;
constexpr int kGroundZ = 200;
constexpr int kTranceZ = 210;
constexpr int kRepeatNoteTag = 100;
constexpr int kCurtainTag = 101;

constexpr int kFloorChangesPerSave = 5;
constexpr int kFallbackMonster = 10110001;
constexpr float kPolymorphStunSeconds = 1.2f;
constexpr int kFloorQuest = ObjectId::quest(5);

std::string floorTitle(int map, int floor) {
    const std::string name = tr(mapNameText(map));
    const std::string unit = tr(Text::FloorUnit);
    if (TextData::getInstance()->isEnglish()) return formatText("%s %s %d ", name, unit, floor);
    return formatText("%s %d %s", name, floor, unit);
}

// On a 640 wide screen the members stand near 220, 420 and 330, shifted by up to 10 points. A
// fourth would share the first spot.
float campSpot(size_t member) {
    constexpr float kFromMiddle[] = {-100, 100, 10};
    return winSize().width / 2 + kFromMiddle[member % std::size(kFromMiddle)] +
           (2 * GameRandom::unit() - 1) * 10;
}
} // namespace

bool Dungeons::init() {
    scheduleUpdate();
    setUI();
    return true;
}

// Looks the record up at each call instead of holding a pointer, so a record that disappears is
// replaced by the member and callers need no null check.
gmDungeonData& Dungeons::record() {
    gmDungeonData* data = GameData::getInstance()->getDungeonData(dungeonNum);
    return data ? *data : orphanRecord;
}

void Dungeons::saveRecord() {
    UserDatabase::getInstance()->saveDungeonData(dungeonNum);
    unsavedFloorChanges = 0;
}

void Dungeons::report(int type, int value) {
    if (delegate) delegate->dungeonCallback(type, value);
}

void Dungeons::setUI() {
    const float width = winSize().width;
    bagIcon = ui::addSprite(this, "icon_dungeon_01.png", ui::at(35, kButtonY).z(kButtonZ));
    bagLabel = ui::addLabel(bagIcon, "0/0", ui::onPicture(16).fit(66), ui::centerOf(bagIcon, {0, -30}));
    partyButton = ui::addSprite(this, "icon_dungeon_03.png", ui::at(width - 35, kButtonY).z(kButtonZ));
    mapButton = ui::addSprite(this, "icon_dungeon_02.png", ui::at(width - 110, kButtonY).z(kButtonZ));
    const ui::Place title = ui::at(width / 2, kTitleY).z(kButtonZ);
    ui::addSprite(this, "txtbox_title_dungeon.png", title);
    floorLabel = ui::addLabel(this, "", ui::light(18).bold().fit(kTitleWidth), title);
    repeatToggle =
        ui::add(this, Spines::createWithFile("eff_ui_dungeon_repeat"), ui::at(110, kButtonY).z(kButtonZ));
    repeatToggle->startAnimation("animation1", false);
}

void Dungeons::touchEndDungeon(Vec2 screenPoint) {
    // A node's position is in its parent's space, so the touch is converted to that space first.
    // This also holds for the chest, whose parent is the world rather than the row.
    const auto isOn = [screenPoint](const Node* node) {
        return node &&
               node->getParent()->convertToNodeSpace(screenPoint).distance(node->getPosition()) <= kTapReach;
    };
    if (isOn(bagIcon)) return bringBagItem(false);
    if (isOn(partyButton)) return report(DungeonCallbackCode::PartyButton, dungeonNum);
    if (isOn(mapButton)) return report(DungeonCallbackCode::MapButton, dungeonNum);
    if (isOn(repeatToggle)) return toggleRepeat();
    if (world && isOn(world->getChildByTag(kChestTag))) openBox();
}

std::string Dungeons::repeatKey() const {
    return SettingKey::DungeonRepeatPrefix + std::to_string(dungeonNum);
}

void Dungeons::toggleRepeat() {
    repeat = !repeat;
    repeatToggle->startAnimation(repeat ? "animation2" : "animation1", repeat);
    ui::addLabel(this, repeat ? Text::RepeatOn : Text::RepeatOff, ui::onPicture(18, Colors::White).fit(210),
                 ui::at(repeatToggle->getPosition() + Vec2{0, -40}).z(kButtonZ).tag(kRepeatNoteTag))
        ->runAction(act::sequence(act::delay(0.5f), act::fadeOut(0.4f), act::removeSelf()));
    Settings::getInstance()->setBool(repeatKey(), repeat);
    Settings::getInstance()->flush();
}

// Building a floor

void Dungeons::setBackground() {
    // Removing the world takes the figures, drops and chest on it along, so both pointer lists are
    // emptied with it.
    if (world) world->removeFromParent();
    monsters.clear();
    heroes.clear();
    const int map = playableMap(record().dungeonType);
    world = ui::addSprite(this, formatText("bg_dungeon_%02d.png", map), ui::Place().anchor(Anchor::TopLeft));
    ui::addSprite(world, map == kDungeonMapCount ? "bg_dungeon_02_floor.png" : "bg_dungeon_01_floor.png",
                  ui::at(0, -4).anchor(Anchor::BottomLeft).z(kGroundZ));
}

void Dungeons::setFloor(int floor) {
    gmDungeonData& data = record();
    // Both corrected values are written back to the record, because setBackground and addMonster
    // read the map from there.
    data.floor = floor = std::clamp(floor, 1, kTopFloor);
    const int map = data.dungeonType = playableMap(data.dungeonType);
    setBackground();
    setMonsters(floor);
    noteProgress(floor, map);
    floorLabel->setString(floorTitle(map, floor));
    setInvenLabel();
}

void Dungeons::noteProgress(int floor, int map) {
    GameData* game = GameData::getInstance();
    if (floor > game->getDungeonStage(map)) {
        if (game->getQuestStep() == kFloorQuest) game->storeUserDataInt(UserDataKey::QuestCnt, floor);
        game->setDungeonStage(map, floor);
        game->setAchievementValue(AchievementIndex::dungeonFloor(map), floor);
        UserDatabase::getInstance()->saveUserData(UserDataKey::DungeonStage);
    }
    // Only progress on the newest map opens the next one: with map 3 opened, a deep floor on map 2
    // changes nothing.
    if (map < kDungeonMapCount && game->getUserInt(UserDataKey::OpenedDungeon) == map &&
        floor > GameData::getNextMapOpenStage(map))
        game->storeUserDataInt(UserDataKey::OpenedDungeon, map + 1);
}

void Dungeons::setMonsters(int floor) {
    // Three monsters stand 50 and 20 points inside the right edge and 10 points beyond it.
    for (int i = 0; i < monstersPerFloor(record().dungeonType); ++i)
        addMonster(floor, kAnyGrade)
            ->setPosition({winSize().width - 50 + static_cast<float>(30 * i), kGroundY});
}

Monsters* Dungeons::addMonster(int floor, int grade) {
    const int map = record().dungeonType;
    // The loot is rolled first and decides which monster carries it; loot without a carrier in the
    // data gets the fallback monster.
    const int loot = grade == kAnyGrade ? getRandomDropItem(floor) : getRandObject(grade, map);
    const catalog::Monster carrier = GameData::getInstance()->getMonsterDataWithFood(loot);

    auto* monster = ui::add(world, create<Monsters>(), ui::Place().z(kGroundZ));
    monster->setMonster(carrier.exists() ? carrier.id() : kFallbackMonster, monsterLevel(floor, map), map);
    monster->start_idle();
    monster->setHpBar(HpBarType::Monster);
    monster->setDirection(Facing::Left);
    monster->setDropItem(loot, getDropItemCnt());
    monsters.push_back(monster);
    return monster;
}

void Dungeons::makeHero(bool camp) {
    for (Creature* old : std::exchange(heroes, {}))
        old->removeFromParent();
    skills.clear();
    for (const gmHeroData& member : party) {
        if (!catalog::hero(member.heroId).exists()) continue;
        auto* hero = create<Heroes>();
        hero->setHero(member.heroId, kHeroScale, member.seq);
        // Spacing goes by the heroes made so far, not by the party index, so a skipped member
        // leaves no gap.
        const float x = camp ? campSpot(heroes.size()) : static_cast<float>(20 * heroes.size());
        ui::add(world, hero, ui::at(x, kGroundY).z(kHeroZ));
        hero->start_idle();
        hero->setHpBar(HpBarType::Hero);
        if (x > winSize().width / 2) hero->setDirection(Facing::Left);
        heroes.push_back(hero);
        addPartySkills(skills, member.heroId);
    }
}

// A passive of value 15 comes up when the percent roll is below 15; without the passive nothing is
// rolled.
bool Dungeons::rollSkill(int passiveId) const {
    const partySkill* skill = findPartySkill(skills, passiveId);
    return skill && GameRandom::percent() < static_cast<float>(skill->value());
}

// Trades the first monster whose loot is below the top grade for one that carries the next grade.
// Both callers run it after setState, when the skills are filled and the other monsters have
// joined the battle, so the newcomer has to join by itself.
void Dungeons::checkPolymorph(int floor) {
    if (!rollSkill(PassiveId::Polymorph)) return;
    const auto lootGrade = [](const Creature* monster) {
        return catalog::ingredient(static_cast<const Monsters*>(monster)->dropItemId).grade();
    };
    const auto found = std::ranges::find_if(
        monsters, [&](const Creature* monster) { return lootGrade(monster) < kTopIngredientGrade; });
    if (found == monsters.end()) return;

    // Spot and grade are read before the monster goes, and the erase comes before addMonster,
    // whose push_back could invalidate the iterator.
    const Vec2 spot = (*found)->getPosition();
    const int grade = lootGrade(*found);
    (*found)->removeFromParent();
    monsters.erase(found);
    if (GameData::getInstance()->gameState == GameState::Dungeon)
        ui::addBurst(world, "eff_ms_trance", "animation", ui::at(spot).scale(4).z(kTranceZ));

    Monsters* better = addMonster(floor, grade + 1);
    better->setPosition(spot);
    better->joinBattle(&monsters, &heroes, &skills);
    better->checkPassive();
    better->startStun(kPolymorphStunSeconds);
}

// The battle

void Dungeons::setState(ExpeditionSlotState newState) {
    // Stored before the switch, since startFloor calls setState again and the state it settles on
    // must not be overwritten.
    state = newState;
    switch (state) {
    case ExpeditionSlotState::Idle: return;
    case ExpeditionSlotState::FloorStart: return startFloor();
    case ExpeditionSlotState::Battle: return startBattle();
    case ExpeditionSlotState::Cleared: return addNextEffect(DungeonNextEffect::kForward);
    case ExpeditionSlotState::Wiped: return addNextEffect(DungeonNextEffect::kBackward);
    case ExpeditionSlotState::BagFull: return makeHero(true);
    }
}

void Dungeons::startFloor() {
    // Exactly full still fights: with a capacity of 200, the party camps from 201 items on.
    if (record().itemCnt > record().bagCapacity()) {
        bagFull = true;
        // A fresh world drops the monsters that setFloor has placed, so the party camps alone.
        setBackground();
        return setState(ExpeditionSlotState::BagFull);
    }
    makeHero(false);
    setState(heroes.empty() ? ExpeditionSlotState::Idle : ExpeditionSlotState::Battle);
}

void Dungeons::startBattle() {
    if (heroes.empty()) return;
    startFollowAction(heroes.front(), world);
    for (Creature* hero : heroes) {
        hero->joinBattle(&heroes, &monsters, &skills);
        hero->checkPassive();
    }
    for (Creature* monster : monsters) {
        monster->joinBattle(&monsters, &heroes, &skills);
        monster->checkPassive();
    }
}

void Dungeons::update(float) {
    if (state != ExpeditionSlotState::Battle) return;
    doFollowAction();
    const size_t heroesBefore = heroes.size();
    removeFallen();

    // In a frame in which a hero fell the view goes to the first one left, otherwise to the one
    // furthest right, so that no removed figure stays the target.
    if (heroes.empty())
        stopFollowAction();
    else if (heroes.size() < heroesBefore)
        setFollowTarget(heroes.front());
    else
        setFollowTarget(*std::ranges::max_element(heroes, {}, &Node::getPositionX));

    // Monsters are checked first, so a frame in which both sides fall counts as cleared. The state
    // then leaves Battle, which keeps the next update from adding a second curtain.
    if (monsters.empty())
        setState(ExpeditionSlotState::Cleared);
    else if (heroes.empty())
        setState(ExpeditionSlotState::Wiped);
}

void Dungeons::removeFallen() {
    for (Creature* monster : monsters) {
        if (!monster->getRemove()) continue;
        GameData::getInstance()->addAchievementValue(AchievementIndex::RepeatMonster, 1);
        // The drop needs the monster's position and item, so it is made before the monster is
        // taken away below.
        setDropItem(static_cast<Monsters*>(monster));
    }
    const auto takeAway = [](Creature* figure) {
        if (figure->getRemove()) figure->removeFromParent();
        return figure->getRemove();
    };
    std::erase_if(monsters, takeAway);
    std::erase_if(heroes, takeAway);
}

void Dungeons::resetHeroStat() {
    for (Creature* hero : heroes)
        static_cast<Heroes*>(hero)->resetData();
}

int Dungeons::getPartyBattlePoint() const {
    int sum = 0;
    for (const gmHeroData& member : party)
        sum += GameData::getInstance()->getBattlePoint(member.seq);
    return sum;
}

int Dungeons::getMonsterBattlePoint() const {
    int sum = 0;
    // Uses full health, whatever is left of it: an attack of 120 and a maximum of 850 count as
    // 205. The dead add nothing even before they are removed.
    for (const Creature* monster : monsters)
        if (!monster->getDie()) sum += monster->atk + monster->maxHp / 10;
    return sum;
}

// From floor to floor

void Dungeons::addNextEffect(int type) {
    auto* curtain = create<DungeonNextEffect>();
    curtain->delegate = this;
    curtain->setCallbackType(type);
    // A child of the row and not of the world, because its report rebuilds the world while it is
    // still playing.
    ui::add(this, curtain, ui::at(winSize().width / 2, -kWorldHeight / 2).z(kCurtainZ).tag(kCurtainTag));
}

void Dungeons::removeNextEffect() {
    // addNextEffect does not look for an earlier curtain, so more than one child may carry the
    // tag.
    while (getChildByTag(kCurtainTag))
        removeChildByTag(kCurtainTag);
}

void Dungeons::popupCallback(int code, int) {
    if (code == DungeonNextEffect::kForward) startNextFloor(true, false);
    if (code == DungeonNextEffect::kBackward) startBeforeFloor();
}

void Dungeons::startNextFloor(bool withChest, bool force) {
    // Restarts the clock from which setReturn counts the time away.
    record().targetSec = GameData::getInstance()->serverTime;
    // A full bag holds the floor; the camp still counts towards the next save.
    if (bagFull) {
        setBackground();
        setState(ExpeditionSlotState::BagFull);
        return countFloorChange();
    }
    // In repeat mode floor 12 is built again; otherwise, or when forced, 13 follows.
    setFloor(record().floor + (repeat && !force ? 0 : 1));
    setState(ExpeditionSlotState::FloorStart);
    // Comes after setFloor and setState, both of which may replace the world and the chest with
    // it.
    if (withChest) addBox(record().floor);
    countFloorChange();
    checkPolymorph(record().floor);
}

// Repeat mode plays no part here, and no chest is left. Even with an overfull bag the floor goes
// down first, and startFloor then makes the camp.
void Dungeons::startBeforeFloor() {
    record().targetSec = GameData::getInstance()->serverTime;
    setFloor(floorAfterRetreat(record().floor));
    setState(ExpeditionSlotState::FloorStart);
    countFloorChange();
    checkPolymorph(record().floor);
}

void Dungeons::countFloorChange() {
    // At most four floor changes wait unsaved: the fifth writes the record, and any save in
    // between restarts the count.
    if (++unsavedFloorChanges >= kFloorChangesPerSave) saveRecord();
}
