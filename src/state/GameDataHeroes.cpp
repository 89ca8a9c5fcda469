/*
 * Recruits and removes heroes and works out their stats. addHero and addHeroById both take a free
 * seq and end in enlist, which creates the record, computes its stats, opens the hero in the
 * collection and saves. A seq is used again after its hero is gone, so removeHero also clears the
 * nickname and totems tied to it. Anything that changes a hero's gear should be followed by
 * setHeroStat, because getBattlePoint reads the stored results.
 */
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "state/Formulas.h"
#include "state/GameRandom.h"
#include "state/Internals.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace {

constexpr int kLowestPremiumGrade = 3;

std::vector<int> recruitableHeroes(int grade) {
    std::vector<int> ids;
    for (const catalog::Hero& hero : catalog::heroes())
        if (hero.isRecruitable() && hero.grade() == grade) ids.push_back(hero.id());
    return ids;
}

// Only premium recruiting moves the counter: a grade 3 result takes it from 4 to 5, any other
// grade puts it back to 0. The roll uses the value from before the change.
int rollGrade(GameData& data, RecruitKind kind) {
    const int pity = data.getUserInt(UserDataKey::HeroRate);
    const int grade = recruitGrade(kind, GameRandom::percent(), pity);
    if (kind == RecruitKind::Premium)
        data.storeUserDataInt(UserDataKey::HeroRate, grade == kLowestPremiumGrade ? int64_t{pity} + 1 : 0);
    return grade;
}

int takeHeroSeq(GameData& data) {
    const int seq = data.getEmptyHeroSeq();
    logInfo("hero seq %d", seq);
    return seq;
}

int enlist(GameData& data, int seq, int heroId, int grade) {
    data.heroes.push_back({.seq = seq,
                           .heroId = heroId,
                           .grade = grade,
                           .weapon_id = ObjectId::StarterWeapon,
                           .armor_id = ObjectId::StarterArmor});
    // setHeroStat finds the hero by seq, so the record must already be in the list, and the save
    // below must come after it to store the computed stats.
    data.setHeroStat(seq);
    // addOpenedItem is true just for a first find, so a duplicate hero does not cause the
    // collection to be saved again.
    if (data.addOpenedItem(heroId)) UserDatabase::getInstance()->saveCollection();
    UserDatabase::getInstance()->saveHeroData(seq);
    return seq;
}

} // namespace

// Grade 0 asks for a rolled grade; another value is used as given. Returns the new hero's seq, or
// 0 if nobody of that grade can be recruited.
int GameData::addHero(RecruitKind kind, int grade, bool unique) {
    const StateGuard guard;
    const int seq = takeHeroSeq(*this);
    if (grade == 0) grade = rollGrade(*this, kind);

    const std::vector<int> candidates = recruitableHeroes(grade);
    if (candidates.empty()) {
        logError("No hero of grade %d can be recruited", grade);
        return 0;
    }
    // The remainder turns the draw into an index: 5023 with 7 candidates gives 4. The empty list
    // has to be ruled out first, or this would divide by zero.
    const auto draw = [&] { return drawTenThousandths() % static_cast<int>(candidates.size()); };
    int pick = draw();
    // Once the player owns each recruitable hero of the top grade, duplicates are accepted at any
    // grade and the first pick stands.
    if (unique && getHeroOpenAllByGrade(kMaxGrade)) {
        logInfo("hero rnd %d", pick);
    } else if (unique && !getHeroOpenAllByGrade(grade)) {
        // Drawn again, the same way, until the pick is new; with every candidate owned it would never end.
        while (checkSameHero(candidates[pick]))
            pick = draw();
    }
    return enlist(*this, seq, candidates[pick], grade);
}

int GameData::addHeroById(int heroId) {
    const StateGuard guard;
    const catalog::Hero hero = catalog::hero(heroId);
    // An id that the catalog does not know is entered with grade 1.
    return enlist(*this, takeHeroSeq(*this), heroId, hero ? hero.grade() : 1);
}

void GameData::removeHero(int seq) {
    const StateGuard guard;
    const auto hero = std::ranges::find(heroes, seq, &gmHeroData::seq);
    if (hero == heroes.end()) return;

    Settings* settings = Settings::getInstance();
    // The nickname is kept in the settings under a key made from the seq, so a later hero with the
    // same seq would inherit it.
    if (const std::string key = GameUtil::getHeroNicknameKey(seq); !settings->getString(key).empty()) {
        settings->setString(key, "");
        settings->flush();
    }
    // The next recruit gets this seq again, and must not find the totems on.
    for (invenItem& totem : UserInventory::getInstance()->totems) {
        // The target is checked as well as the number, because a totem meant for a chef may carry
        // the same one.
        if (totem.target != totemTarget::Hero || totem.heroSeq != seq) continue;
        totem.heroSeq = 0;
        UserDatabase::getInstance()->saveTotemData(totem.seq);
    }
    UserDatabase::getInstance()->removeData(RecordKind::Hero, seq);
    // Erasing moves the records behind it, so pointers to heroes obtained earlier must not be used
    // after this call.
    heroes.erase(hero);
}

// Sorts the hero list itself before looking for a gap, so indexes and pointers into the list do
// not survive the call.
int GameData::getEmptyHeroSeq() {
    const StateGuard guard;
    std::ranges::sort(heroes, heroComparison);
    return firstFreeSeq(heroes);
}

void GameData::setHeroStat(int seq) {
    const StateGuard guard;
    gmHeroData* hero = getHero(seq);
    const catalog::Hero type = catalog::hero(hero ? hero->heroId : 0);
    if (!hero || !type) return;

    UserInventory* inventory = UserInventory::getInstance();
    // Collects the totals that the getTotemStat calls below read. They do not name a hero, so no
    // other setTotemStat call may come in between.
    inventory->setTotemStat(seq, totemTarget::Hero);
    const catalog::Weapon weapon = catalog::weapon(hero->weapon_id);
    computeHeroStats(*hero, {.heroAtk = type.atk(),
                             .heroHp = type.hp(),
                             .weaponAtk = weapon.atk(),
                             .weaponDef = weapon.def(),
                             .armorHp = catalog::armor(hero->armor_id).hp(),
                             .totemAtk = inventory->getTotemStat(TotemAbility::Attack),
                             .totemHp = inventory->getTotemStat(TotemAbility::HitPoints),
                             .totemDef = inventory->getTotemStat(TotemAbility::Defence),
                             .totemCritRate = inventory->getTotemStat(TotemAbility::CritRate),
                             .totemCritDamage = inventory->getTotemStat(TotemAbility::CritDamage)});
}

int GameData::getBattlePoint(int seq) {
    const gmHeroData* hero = getHero(seq);
    // With 120 attack and 450 hit points the result is 120 + 45 = 165.
    return hero ? saturate(int64_t{hero->atk} + hero->hp / 10) : 0;
}

bool GameData::checkSameHero(int heroId) const {
    return findRecord(heroes, &gmHeroData::heroId, heroId);
}

bool GameData::getHeroOpenAllByGrade(int grade) const {
    // Also true when the catalog has no recruitable hero of this grade.
    return std::ranges::all_of(recruitableHeroes(grade), [this](int id) { return checkSameHero(id); });
}

std::string GameData::getHeroSkin(int heroId) const {
    return catalog::hero(heroId).skin();
}
