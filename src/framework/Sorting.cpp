/*
 * Puts heroes, recipes and village lots in the chosen order, and totems in the order of their ids.
 * For heroes and recipes, the current code less the first of its range picks a comparison from a
 * table, and a sorted copy is returned; totems and lots are reordered in place. The comparisons
 * are strict, answering false for equal records, as the standard sorts require.
 */
#include "framework/Sorting.h"

#include "framework/RecipeArithmetic.h"
#include "framework/Ui.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/framework.h"

#include <algorithm>

using namespace GameUtil;

namespace {

template <class Record>
using Order = bool (*)(const Record&, const Record&);

struct HeroOrder {
    Order<gmHeroData> before;
    int name;
};

// Entries stand in the order of HeroSortCode, as the index is the code less `First`: 6002 picks
// entry 2, the attack order.
constexpr HeroOrder kHeroOrders[] = {
    {sortHeroGradeFuction, Text::SortByStars},     {sortHeroLvFuction, Text::Level},
    {sortHeroAttackFuction, TotemAbility::Attack}, {sortHeroHpFuction, TotemAbility::HitPoints},
    {sortHeroSameIdFuction, Text::SortBySameHero}, {sortHeroAdventureFuction, Text::SortByExpedition},
};

// These follow RecipeSortCode in the same way: 7002 picks entry 2, the cooking time.
constexpr Order<gmFoodData> kRecipeOrders[] = {sortRecipeGradeFuction, sortRecipePriceFuction,
                                               sortRecipeTimeFuction, sortRecipeIngredientFuction,
                                               sortRecipeCntFuction};

// An index out of range gives the first order, so an unknown code still has a comparison and a
// name.
const HeroOrder& heroOrder(int index) {
    return kHeroOrders[index >= 0 && index < std::ssize(kHeroOrders) ? index : 0];
}

int currentHeroIndex() {
    return GameData::getInstance()->heroSortCode - HeroSortCode::First;
}

/// Expedition parties from the first on, then the bounties from the last.
int expeditionKey(const gmHeroData& hero) {
    // Sorted from high to low, party 1 gives 9999 and party 2 gives 9998, ahead of bounty 3 with 3
    // and idle heroes with 0. This needs party numbers far below 10000.
    return hero.party != 0 ? 10000 - hero.party : hero.wantedParty;
}

bool passes(const gmHeroData& hero, HeroFilter filter) {
    switch (filter) {
    // The group being edited is judged by its Tmp field, the other by its stored one: a hero with
    // `party` set but `partyTmp` at 0 is offered here.
    case HeroFilter::FreeForExpedition: return hero.partyTmp == 0 && hero.wantedParty == 0;
    case HeroFilter::FreeForBounty: return hero.party == 0 && hero.wantedPartyTmp == 0;
    case HeroFilter::ForSale: return hero.party == 0 && hero.wantedParty == 0 && !hero.lock;
    default: return true;
    }
}

/// The higher score first, then the higher dish id.
bool byDishScore(const gmFoodData& a, const gmFoodData& b, int (*score)(int dishId)) {
    // Dishes 5 and 9 with equal scores come out as 9, 5. `score` runs at each comparison, so its
    // answers must not change during a sort.
    return std::pair(score(a.foodId), a.foodId) > std::pair(score(b.foodId), b.foodId);
}

} // namespace

namespace GameUtil {

bool sortHeroGradeFuction(const gmHeroData& a, const gmHeroData& b) {
    // Equal grades go by hero id, so copies of one hero with the same grade stand together,
    // highest level first.
    return std::tie(a.grade, a.heroId, a.lv) > std::tie(b.grade, b.heroId, b.lv);
}

bool sortHeroLvFuction(const gmHeroData& a, const gmHeroData& b) {
    return std::tie(a.lv, a.grade) > std::tie(b.lv, b.grade);
}

bool sortHeroAttackFuction(const gmHeroData& a, const gmHeroData& b) {
    return std::tie(a.atk, a.lv) > std::tie(b.atk, b.lv);
}

bool sortHeroHpFuction(const gmHeroData& a, const gmHeroData& b) {
    return std::tie(a.hp, a.lv) > std::tie(b.hp, b.lv);
}

bool sortHeroSameIdFuction(const gmHeroData& a, const gmHeroData& b) {
    return std::tie(a.heroId, a.lv) > std::tie(b.heroId, b.lv);
}

bool sortHeroAdventureFuction(const gmHeroData& a, const gmHeroData& b) {
    return std::pair(expeditionKey(a), a.lv) > std::pair(expeditionKey(b), b.lv);
}

bool sortRecipeGradeFuction(const gmFoodData& a, const gmFoodData& b) {
    return std::tie(a.grade, a.masterRate) > std::tie(b.grade, b.masterRate);
}

bool sortRecipePriceFuction(const gmFoodData& a, const gmFoodData& b) {
    return byDishScore(a, b, [](int dish) { return GameData::getInstance()->getFoodPrice(dish); });
}

bool sortRecipeTimeFuction(const gmFoodData& a, const gmFoodData& b) {
    // Negated so that the shorter time wins: 60 becomes -60, which beats -90.
    return byDishScore(a, b, [](int dish) { return -getFoodMakeCoolTime(dish); });
}

bool sortRecipeIngredientFuction(const gmFoodData& a, const gmFoodData& b) {
    return byDishScore(a, b, getCanFoodMakeCnt);
}

bool sortRecipeCntFuction(const gmFoodData& a, const gmFoodData& b) {
    return byDishScore(a, b, [](int dish) { return UserInventory::getInstance()->getItemCnt(dish); });
}

bool sortBuildingTypeFuction(const gmVillageData& a, const gmVillageData& b) {
    // With the score negated, one ascending comparison puts high scores first and, among equals,
    // low lot numbers first: (-10, 7) goes before (-9, 2).
    return std::pair(-getBuildingTypeScore(a.type), a.villageNum) <
           std::pair(-getBuildingTypeScore(b.type), b.villageNum);
}

bool sortBuildingMakeTimeFuction(const gmVillageData& a, const gmVillageData& b) {
    // Compares lot numbers alone; no time is involved.
    return a.villageNum < b.villageNum;
}

bool sortTotemTypeFuction(const invenItem& a, const invenItem& b) {
    return a.id < b.id;
}

bool sortHeroGrade(const CollectionHero& a, const CollectionHero& b) {
    return std::tie(a.grade, a.heroId) > std::tie(b.grade, b.heroId);
}

int getBuildingTypeScore(int buildingId) {
    switch (buildingId) {
    case BuildingId::Recruiting: return 10;
    case BuildingId::Shop: return 9;
    case BuildingId::BountyBoard: return 8;
    case BuildingId::Roulette: return 7;
    case BuildingId::GoldProducer: return 6;
    case BuildingId::IngredientProducer: return 5;
    case BuildingId::GemProducer: return 4;
    default: return 0;
    }
}

// The sorts are stable, so that equal records do not swap places each time a list is rebuilt.

std::vector<gmHeroData> getSortingHeroList(HeroFilter filter) {
    std::vector<gmHeroData> heroes = GameData::getInstance()->heroes;
    std::erase_if(heroes, [filter](const gmHeroData& hero) { return !passes(hero, filter); });
    std::ranges::stable_sort(heroes, heroOrder(currentHeroIndex()).before);
    return heroes;
}

std::vector<gmFoodData> getSortingRecipeList() {
    std::vector<gmFoodData> recipes = GameData::getInstance()->recipes;
    const int code = GameData::getInstance()->recipeSortCode;
    // With a code outside the range the copy keeps its stored order, whereas heroes fall back to
    // their first order.
    if (code >= RecipeSortCode::First && code <= RecipeSortCode::Last)
        std::ranges::stable_sort(recipes, kRecipeOrders[code - RecipeSortCode::First]);
    return recipes;
}

void getSortingTotemList() {
    // Positions in the shared list noted before this call may hold other totems afterwards.
    std::ranges::stable_sort(UserInventory::getInstance()->totems, sortTotemTypeFuction);
}

void getSortingBuildingList() {
    GameData* game = GameData::getInstance();
    // Both orders compare lot numbers, so lots with different numbers have one fixed order even
    // though this sort may swap equal records. Any other code leaves the list as it is.
    switch (game->buildingSortCode) {
    case BuildingSortCode::Type: std::ranges::sort(game->villageLots, sortBuildingTypeFuction); break;
    case BuildingSortCode::Lot: std::ranges::sort(game->villageLots, sortBuildingMakeTimeFuction); break;
    }
}

std::string getHeroSortingText(int index) {
    // Takes an index, not a code: 2 names the attack order, while 6002 would be out of range and
    // name the first.
    return tr(heroOrder(index).name);
}

void setHeroSortingButtonLabel(Node* button) {
    constexpr int kLabelTag = 1;
    // Removes the caption of an earlier call, which would otherwise stay beside the new one; no
    // other child of the button may use this tag.
    button->removeChildByTag(kLabelTag);
    ui::addLabel(button, getHeroSortingText(currentHeroIndex()), ui::text(16, Colors::Ink),
                 ui::centerOf(button).z(0).tag(kLabelTag));
}

} // namespace GameUtil
