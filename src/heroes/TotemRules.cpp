/*
 * Moves totems between the free stock and their wearers, and gives a hero one more slot in return
 * for an offering. The link is the totem's `heroSeq`: 0 means free, otherwise it is the seq of a
 * hero or a chef, depending on the totem's target. `equip` and `unequip` go through `changeOwner`,
 * which saves the totem and refreshes the wearer's stats. `putOn` tests no slots and leaves the
 * stats alone, so its caller follows up with `refreshWearer`.
 */
#include "heroes/TotemRules.h"

#include "heroes/SaleRules.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace totemRules {
namespace {

// An unknown owner has 0 slots, so `hasFreeSlot` turns it down.
int slotsOf(int owner, int target) {
    GameData* data = GameData::getInstance();
    if (target == totemTarget::Hero) {
        const gmHeroData* hero = data->getHero(owner);
        return hero ? hero->invenCnt : 0;
    }
    const gmChefData* chef = data->getChef(owner);
    return chef ? chef->invenCnt : 0;
}

void changeOwner(invenItem& totem, int owner) {
    // The one whose stats change is the new wearer, or the former one when the totem comes off. It
    // must be read before `heroSeq` is overwritten: going from 12 to 0 refreshes 12. A move
    // straight from one wearer to another would refresh only the new one, so `equip` accepts free
    // totems only.
    const int affected = owner != 0 ? owner : totem.heroSeq;
    totem.heroSeq = owner;
    UserDatabase::getInstance()->saveTotemData(totem.seq);
    refreshWearer(affected, totem.target);
}

bool takeOffering(const gmHeroData& hero, int offering) {
    // An offering is either the id of the statue for the hero's grade or the seq of a second hero
    // of the same kind. The id of another grade's statue does not match here and is looked up as a
    // seq.
    if (offering == ObjectId::statue(hero.grade)) {
        UserInventory* inventory = UserInventory::getInstance();
        if (inventory->getItemCnt(offering) < 1) return false;
        inventory->removeItem(offering, 1);
        return true;
    }
    const gmHeroData* twin = GameData::getInstance()->getHero(offering);
    if (!twin || twin->seq == hero.seq || twin->heroId != hero.heroId || !saleRules::canLetGo(*twin))
        return false;
    // Removing the twin changes the list of heroes, so `hero` must not be read after this.
    GameData::getInstance()->removeHero(offering);
    return true;
}

} // namespace

bool hasFreeSlot(int owner, int target) {
    return UserInventory::getInstance()->getTotemCntUserSeq(owner, target) < slotsOf(owner, target);
}

bool canEquip(int totemSeq, int owner) {
    const invenItem* totem = UserInventory::getInstance()->getInvenTotem(totemSeq);
    return totem && totem->heroSeq == 0 && hasFreeSlot(owner, totem->target);
}

bool equip(int totemSeq, int owner) {
    if (!canEquip(totemSeq, owner)) return false;
    changeOwner(*UserInventory::getInstance()->getInvenTotem(totemSeq), owner);
    return true;
}

void putOn(int totemSeq, int owner) {
    if (invenItem* totem = UserInventory::getInstance()->getInvenTotem(totemSeq)) {
        totem->heroSeq = owner;
        UserDatabase::getInstance()->saveTotemData(totemSeq);
    }
}

void refreshWearer(int owner, int target) {
    if (target == totemTarget::Hero)
        GameData::getInstance()->setHeroStat(owner);
    else
        GameData::getInstance()->setChefStat(owner);
}

void unequip(int totemSeq) {
    invenItem* totem = UserInventory::getInstance()->getInvenTotem(totemSeq);
    // A free totem is left alone; otherwise `changeOwner` would refresh the stats of owner 0.
    if (totem && totem->heroSeq != 0) changeOwner(*totem, 0);
}

bool sacrifice(int heroSeq, int offering) {
    GameData* data = GameData::getInstance();
    const gmHeroData* hero = data->getHero(heroSeq);
    // `takeOffering` uses up the statue or the twin, so it comes last: a hero who already has
    // `kMaxSlots` loses nothing.
    if (!hero || hero->invenCnt >= kMaxSlots || !takeOffering(*hero, offering)) return false;
    data->getHero(heroSeq)->invenCnt += 1; // The list has changed if a twin went.
    return true;
}

} // namespace totemRules
