// The orders in which the player can have the heroes, recipes and village lots listed.
#pragma once

#include "state/Records.h"

#include <string>
#include <vector>

class Node;

// The current codes are GameData's, and kept in the local settings.

namespace HeroSortCode {
enum : int {
    Grade = 6000,
    Level = 6001,
    Attack = 6002,
    HitPoints = 6003,
    SameHero = 6004,
    Expedition = 6005,
    First = Grade,
    Last = Expedition
};
}
namespace RecipeSortCode {
enum : int {
    Grade = 7000,
    Price = 7001,
    CookingTime = 7002,
    Portions = 7003,
    Stock = 7004,
    First = Grade,
    Last = Stock
};
}
namespace BuildingSortCode {
enum : int { Type = 8000, Lot = 8001, First = Type, Last = Lot };
}

/// Which heroes a list offers.
enum class HeroFilter {
    All = 0,
    FreeForExpedition = 1, ///< Neither in the party being edited nor on a bounty.
    FreeForBounty = 2,     ///< Neither on an expedition nor in the hunt being edited.
    ForSale = 3,           ///< Idle and not locked.
};

struct CollectionHero {
    int heroId = 0;
    int grade = 0;
};

namespace GameUtil {

// Each answers whether `a` goes before `b`.
bool sortHeroGradeFuction(const gmHeroData& a, const gmHeroData& b);
bool sortHeroLvFuction(const gmHeroData& a, const gmHeroData& b);
bool sortHeroAttackFuction(const gmHeroData& a, const gmHeroData& b);
bool sortHeroHpFuction(const gmHeroData& a, const gmHeroData& b);
bool sortHeroSameIdFuction(const gmHeroData& a, const gmHeroData& b);
bool sortHeroAdventureFuction(const gmHeroData& a, const gmHeroData& b);
bool sortRecipeGradeFuction(const gmFoodData& a, const gmFoodData& b);
bool sortRecipePriceFuction(const gmFoodData& a, const gmFoodData& b);
bool sortRecipeTimeFuction(const gmFoodData& a, const gmFoodData& b);
bool sortRecipeIngredientFuction(const gmFoodData& a, const gmFoodData& b);
bool sortRecipeCntFuction(const gmFoodData& a, const gmFoodData& b);
bool sortBuildingTypeFuction(const gmVillageData& a, const gmVillageData& b);
bool sortBuildingMakeTimeFuction(const gmVillageData& a, const gmVillageData& b);
bool sortTotemTypeFuction(const invenItem& a, const invenItem& b);
bool sortHeroGrade(const CollectionHero& a, const CollectionHero& b);

/// Buildings with a higher score are listed first.
int getBuildingTypeScore(int buildingId);

/// Copies of the records, in the current order.
std::vector<gmHeroData> getSortingHeroList(HeroFilter filter = HeroFilter::All);
std::vector<gmFoodData> getSortingRecipeList();
/// These two reorder the shared lists themselves.
void getSortingTotemList();
void getSortingBuildingList();

/// The name of the order HeroSortCode::First + index; that of the first order for any other index.
std::string getHeroSortingText(int index);
/// Makes the current hero order the caption of a sort button.
void setHeroSortingButtonLabel(Node* button);

} // namespace GameUtil
