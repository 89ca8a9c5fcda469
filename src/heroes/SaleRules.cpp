/*
 * Prices and sells heroes, totems and goods, and turns fragments into rewards. Heroes and totems
 * pass the same filters, `heroForSale` and `totemForSale`, both when they are priced and when they
 * are sold, so one that has been locked, put to work or worn in the meantime neither pays nor
 * disappears. The bulk sales pay first, then take the records out of memory and delete them in one
 * database update. Stocks and records live in `GameData` and `UserInventory`; nothing is kept
 * here.
 */
#include "heroes/SaleRules.h"

#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <cmath>

namespace saleRules {
namespace {

// Null stands both for a seq that is gone and for a hero that must stay, so the callers' loops
// skip either.
const gmHeroData* heroForSale(int seq) {
    const gmHeroData* hero = GameData::getInstance()->getHero(seq);
    return hero && canLetGo(*hero) ? hero : nullptr;
}

const invenItem* totemForSale(int seq) {
    const invenItem* totem = UserInventory::getInstance()->getInvenTotem(seq);
    return totem && totem->heroSeq == 0 ? totem : nullptr;
}

/// Deletes in one update the records that `takeOut` took out of memory.
template <class TakeOut>
void deleteRecords(RecordKind kind, const std::vector<int>& seqs, TakeOut takeOut) {
    // The update is opened, filled and sent in that order. A seq for which `takeOut` returns false
    // adds nothing, so a record is deleted only if it has just left memory.
    UserDatabase* database = UserDatabase::getInstance();
    database->initUpdateData();
    for (int seq : seqs)
        if (takeOut(seq)) database->addUpdateData("", backend::Variant(), kind, seq, true);
    database->sendUpdateData();
}

} // namespace

bool canLetGo(const gmHeroData& hero) {
    return hero.party == 0 && hero.wantedParty == 0 && !hero.lock;
}

// Grade 3 brings 3 * 3 * 5 = 45 medals, grade 5 brings 125.
int heroPrice(int heroId) {
    const int grade = catalog::hero(heroId).grade();
    return grade * grade * 5;
}

// A seq that stands in the list twice is counted twice, so callers must pass each one once.
int priceOfHeroes(const std::vector<int>& seqs) {
    int total = 0;
    for (int seq : seqs)
        if (const gmHeroData* hero = heroForSale(seq)) total += heroPrice(hero->heroId);
    return total;
}

int priceOfTotems(const std::vector<int>& seqs) {
    int total = 0;
    for (int seq : seqs)
        if (const invenItem* totem = totemForSale(seq))
            total += GameData::getInstance()->getTotemSellPriceWithId(totem->id);
    return total;
}

void sellHeroes(const std::vector<int>& seqs) {
    // The price has to be worked out before the heroes go: afterwards `heroForSale` would find
    // none of them and the sum would be 0.
    UserInventory::getInstance()->addMoney(MoneyType::Medal, priceOfHeroes(seqs));
    deleteRecords(RecordKind::Hero, seqs, [](int seq) {
        if (!heroForSale(seq)) return false;
        GameData::getInstance()->removeHero(seq);
        return true;
    });
}

void sellTotems(const std::vector<int>& seqs) {
    UserInventory* inventory = UserInventory::getInstance();
    inventory->addMoney(MoneyType::Medal, priceOfTotems(seqs));
    // The totem is erased from the list directly, since the batch deletes its record. `erase_if`
    // returns how many went, and that number serves as the answer.
    deleteRecords(RecordKind::Totem, seqs, [inventory](int seq) {
        return totemForSale(seq) &&
               std::erase_if(inventory->totems, [seq](const invenItem& totem) { return totem.seq == seq; });
    });
}

bool sellTotem(int seq) {
    const invenItem* totem = totemForSale(seq);
    if (!totem) return false;
    UserInventory* inventory = UserInventory::getInstance();
    // The price is read before `removeTotem`, after which `totem` must not be used.
    inventory->addMoney(MoneyType::Medal, GameData::getInstance()->getTotemSellPriceWithId(totem->id));
    inventory->removeTotem(seq);
    return true;
}

// Fractions are dropped: an ingredient that costs 100 sells for 25, as 100 to the power of 0.7 is
// about 25.1, and a dish priced at 15 sells for 7. Anything else is worth 0.
int64_t unitPrice(int itemId) {
    switch (prefixOf(itemId)) {
    case ObjectIdPrefix::Ingredient:
        return static_cast<int64_t>(std::pow(catalog::ingredient(itemId).cost(), 0.7));
    case ObjectIdPrefix::Food: return GameData::getInstance()->getFoodPrice(itemId) / 2;
    default: return 0;
    }
}

int unitsAt(int held, int percent) {
    // The product is made in 64 bits: 80 percent of 30,000,000 passes through 2.4 billion, too
    // much for an int. Half of 7 gives 3.
    return static_cast<int>(int64_t{held} * percent / 100);
}

void sellGoods(int itemId, int count) {
    UserInventory* inventory = UserInventory::getInstance();
    // The basic ingredient cannot be sold, so its count becomes 0. The payment below uses the
    // lowered count, so it matches what is taken.
    count = itemId == ObjectId::BasicIngredient ? 0 : std::min(count, inventory->getItemCnt(itemId));
    inventory->removeItem(itemId, count);
    inventory->addMoney(MoneyType::Gold, count * unitPrice(itemId));
}

int statueOfFragment(int itemId) {
    return itemId == ObjectId::Statue4Fragment   ? ObjectId::statue(4)
           : itemId == ObjectId::Statue5Fragment ? ObjectId::statue(5)
                                                 : 0;
}

bool canCombine(int itemId) {
    return (itemId == ObjectId::ContractFragment || statueOfFragment(itemId) != 0) &&
           UserInventory::getInstance()->getItemCnt(itemId) >= kFragmentsPerReward;
}

// One call makes one reward: 250 fragments become one reward and 150 fragments.
bool combine(int itemId) {
    if (!canCombine(itemId)) return false;
    UserInventory* inventory = UserInventory::getInstance();
    if (itemId == ObjectId::ContractFragment)
        GameData::getInstance()->addHeroCoupon(HeroCoupon::FourStarOrBetter, 1);
    else
        inventory->addItem(statueOfFragment(itemId), 1);
    inventory->removeItem(itemId, kFragmentsPerReward);
    return true;
}

} // namespace saleRules
