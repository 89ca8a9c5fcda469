/*
 * Holds the weapon tree and carries out a job change, which swaps the hero's weapon id for gems.
 * The lookups depend on the weapon id alone; `change` takes the payment, then updates the hero and
 * saves it. It accepts the weapon id as given, so comparing tiers with `tierOf` is left to the
 * caller.
 */
#include "heroes/JobRules.h"

#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace jobRules {

namespace {
/// A job's description follows its name, which is the weapon type's text, by this many ids.
constexpr int kDescriptionOffset = 1000;
constexpr int kGemsPerGrade = 50;
} // namespace

const std::vector<int> weaponTreeIds[kTierCount] = {
    {10020001},
    {10020002, 10020021},
    {10020003, 10020022},
    {10020004, 10020005, 10020023, 10020029},
    {10020006, 10020011, 10020024, 10020030},
    {10020007, 10020012, 10020025, 10020031},
    {10020008, 10020013, 10020026, 10020032},
    {10020009, 10020014, 10020027, 10020033},
    {10020010, 10020015, 10020028, 10020034},
    {10020016, 10020017, 10020018, 10020019, 10020035, 10020036, 10020037, 10020038},
};

// The result is an index into `weaponTreeIds` only while it is below `kTierCount`: 10020005 gives
// 3, but an id outside the tree gives 100.
int tierOf(int weaponId) {
    for (int tier = 0; tier < kTierCount; ++tier)
        if (std::ranges::count(weaponTreeIds[tier], weaponId)) return tier;
    return kNoTier;
}

int descriptionText(int weaponId) {
    return catalog::weapon(weaponId).type() + kDescriptionOffset;
}

// Grade 1 is free, and grade 3 costs (3 - 1) * 50 = 100 gems.
int changeCost(int weaponId) {
    return (catalog::weapon(weaponId).grade() - 1) * kGemsPerGrade;
}

bool change(int heroSeq, int weaponId, const std::function<void()>& paid) {
    GameData* data = GameData::getInstance();
    gmHeroData* hero = data->getHero(heroSeq);
    // The hero is tested first, so an unknown seq ends here before any gems are spent.
    if (!hero || !UserInventory::getInstance()->spendMoney(MoneyType::Gem, changeCost(weaponId)))
        return false;
    hero->weapon_id = weaponId;
    // The callback already sees the new weapon id, but runs ahead of `setHeroStat` and the save.
    if (paid) paid();
    data->setHeroStat(heroSeq);
    UserDatabase::getInstance()->saveHeroData(heroSeq);
    return true;
}

} // namespace jobRules
