/*
 * Manages totems, chef bonuses, dresses and the collection. Totem values and chef bonuses are
 * derived from the catalog and the inventory and written into the player's records, so they need
 * recomputing when their sources change. The collection is two id lists: openedIds for what has
 * been found and newIds for what is still marked as new. addOpenedItem feeds both but does not
 * save, which is left to the caller.
 */
#include "platform/engine/Dialog.h"
#include "platform/engine/Log.h"
#include "state/Formulas.h"
#include "state/GameRandom.h"
#include "state/Internals.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>

int GameData::getRandomTotem(TotemRoll roll, int target) const {
    const StateGuard guard;
    // The grade is rolled once, before looking at what exists; a grade without totems for this
    // target is logged and not rolled again.
    const int grade = totemGrade(roll, GameRandom::percent());
    std::vector<int> candidates;
    for (const catalog::Totem& totem : catalog::totems())
        if (totem.grade() == grade && totem.target() == target) candidates.push_back(totem.id());
    if (candidates.empty()) logError("No totem of grade %d for target %d", grade, target);
    return pickByTenThousandths(candidates, 0);
}

int GameData::getEmptyItemSeq() {
    const StateGuard guard;
    std::vector<invenItem>& totems = UserInventory::getInstance()->totems;
    // Reorders the inventory's own list, so a totem pointer taken before this call may point to a
    // different totem afterwards.
    std::ranges::sort(totems, itemComparison);
    return firstFreeSeq(totems);
}

// Copies what follows from the totem's id into the held item, so it belongs after the id has been
// set.
void GameData::setItemValue(int seq) {
    const StateGuard guard;
    invenItem* held = UserInventory::getInstance()->getInvenTotem(seq);
    if (!held) return;
    const catalog::Totem totem = catalog::totem(held->id);
    held->value = totemValue(totem.ability(), totem.grade());
    held->target = totem.target();
}

int GameData::getTotemSellPriceWithId(int totemId) const {
    const StateGuard guard;
    return getTotemSellPriceWithGrade(catalog::totem(totemId).grade());
}

void GameData::setChefStat(int num) {
    const StateGuard guard;
    gmChefData* chef = getChef(num);
    if (!chef) return;
    UserInventory* inventory = UserInventory::getInstance();
    // Fills the same totals that setHeroStat uses, so the six reads must follow directly. The
    // bonuses are assigned, not added, and repeating the call does not pile them up.
    inventory->setTotemStat(num, totemTarget::Chef);
    chef->roastBonus = inventory->getTotemStat(TotemAbility::RoastSpeed);
    chef->simmerBonus = inventory->getTotemStat(TotemAbility::SimmerSpeed);
    chef->fryBonus = inventory->getTotemStat(TotemAbility::FrySpeed);
    chef->doubleDishBonus = inventory->getTotemStat(TotemAbility::DoubleDish);
    chef->burstTimeBonus = inventory->getTotemStat(TotemAbility::BurstTime);
    chef->batchLimitBonus = inventory->getTotemStat(TotemAbility::BatchLimit);
}

int GameData::getDressPrice(int dressId) const {
    const StateGuard guard;
    return catalog::dress(dressId).cost();
}

int GameData::getDressDesc(int dressId) const {
    const StateGuard guard;
    return catalog::dress(dressId).descriptionText();
}

bool GameData::isExistDress(int dressId) const {
    const StateGuard guard;
    return containsId(dresses, dressId);
}

// False means the dress was already owned. With save off, writing the list is up to the caller.
bool GameData::addDress(int dressId, bool save) {
    const StateGuard guard;
    if (isExistDress(dressId)) return false;
    dresses.push_back(dressId);
    if (save) UserDatabase::getInstance()->saveDataDb2(SharedRecord::Dresses);
    return true;
}

bool GameData::isExistOpenedItem(int id) const {
    const StateGuard guard;
    // Id 0 stands for nothing and counts as present. That lets empty ingredient slots pass and
    // keeps 0 from being added to the list.
    return id == 0 || containsId(openedIds, id);
}

bool GameData::isExistNewItem(int id) const {
    const StateGuard guard;
    return id == 0 || containsId(newIds, id);
}

bool GameData::addOpenedItem(int id) {
    const StateGuard guard;
    // Index 0 is a success too, hence the comparison with 0 instead of a plain truth test.
    return addOpenedItemReturnInt(id) >= 0;
}

// Returns the position of the new id in openedIds, so the third id opened gives 2, or -1 if it was
// there already.
int GameData::addOpenedItemReturnInt(int id) {
    const StateGuard guard;
    if (isExistOpenedItem(id)) return -1;
    openedIds.push_back(id);
    // The basic ingredient is opened without being marked as new.
    if (id != ObjectId::BasicIngredient) addNewItem(id);
    return static_cast<int>(openedIds.size()) - 1;
}

void GameData::addNewItem(int id) {
    const StateGuard guard;
    if (!isExistNewItem(id)) newIds.push_back(id);
}

void GameData::removeNewItem(int id) {
    const StateGuard guard;
    // Removing one entry is enough, because addNewItem does not add an id twice.
    if (const auto found = std::ranges::find(newIds, id); found != newIds.end()) newIds.erase(found);
}

void GameData::collectionOpenAll() {
    const StateGuard guard;
    for (const auto& ingredient : catalog::ingredients())
        addOpenedItem(ingredient.id());
    for (const auto& food : catalog::foods()) {
        // Saves each new recipe by itself, whereas the opened ids are written together by
        // saveCollection at the end.
        addFoodRecipe(food.id());
        addOpenedItem(food.id());
    }
    for (const auto& totem : catalog::totems())
        addOpenedItem(totem.id());
    for (const auto& hero : catalog::heroes())
        addOpenedItem(hero.id());
    // The calls above marked each newly opened id as new; clearing the list drops those marks
    // along with any older ones.
    newIds.clear();
    UserDatabase::getInstance()->saveCollection();
    messageBox("Open all", "");
}
