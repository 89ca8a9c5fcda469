/*
 * Plays one round of upkeep for the scripted player: it decides what to do and leaves the touching
 * of the screen to the deeds. makeRound runs the steps in a fixed order, steered by the Wishes of
 * the current quest, and ends by letting time pass. In the kitchen, supply, canCook and ordered
 * feed both dishToCook and menuToOffer, so cooking and selling agree on which portions are held
 * back. The game's state is read afresh as the steps go; the static Habit objects are all that
 * this code keeps from one round to the next.
 */
#include "playthrough/Routine.h"

#include "framework/RecipeArithmetic.h"
#include "goals/AchievementRules.h"
#include "heroes/RecruitRules.h"
#include "kitchen/ManageRules.h"
#include "playthrough/Deeds.h"
#include "playthrough/Means.h"
#include "playthrough/Screen.h"
#include "restaurant/RestaurantCodes.h"
#include "support/Hands.h"
#include "village/LotRules.h"
#include "village/Lots.h"

#include <algorithm>

using namespace means;

namespace {

constexpr int kPartySize = 3;
constexpr int kEnoughInStock = 15;

/// For what a player does only now and then.
class Habit {
public:
    explicit Habit(int64_t everyMs) : everyMs(everyMs) {}
    // A yes uses up the turn, as it moves the due time a whole interval ahead. In a longer
    // condition it must therefore be asked last, after the other tests have passed. With dueMs at
    // 0, the first call is due at once.
    bool isDue() {
        if (game().serverTime - awayMs() < dueMs) return false;
        dueMs = game().serverTime - awayMs() + everyMs;
        return true;
    }

private:
    int64_t everyMs;
    int64_t dueMs = 0;
};

// The kitchen

int onTheStove(int dish) {
    int portions = 0;
    for (const gmChefData& chef : game().chefs)
        if (chef.makeFoodId == dish) portions += chef.makeFoodCnt;
    return portions;
}

// Portions still cooking count as present, which keeps two chefs from both filling the same
// shortage.
int supply(int dish) {
    return held(dish) + onTheStove(dish);
}

int canCook(int dish, const Wishes& wishes) {
    if (!game().isExistRecipe(dish)) return 0;
    // wishes.hoard is 0 when nothing is hoarded, so without the test a need with id 0 would match
    // it and rule the dish out.
    for (const catalog::IngredientNeed need : catalog::food(dish).ingredients())
        if (need.id != 0 && need.id == wishes.hoard) return 0;
    return GameUtil::getCanFoodMakeCnt(dish);
}

std::vector<int> dishesByPrice() {
    std::vector<int> dishes;
    for (const gmFoodData& recipe : game().recipes)
        dishes.push_back(recipe.foodId);
    std::ranges::stable_sort(dishes, std::greater{}, [](int dish) { return game().getFoodPrice(dish); });
    return dishes;
}

/// How many portions the large orders ask for, of those that are worth saving up for.
int ordered(int dish, const Wishes& wishes) {
    if (game().getQuestStep() < kLargeOrderQuest) return 0;
    int portions = 0;
    for (const gmRequestData& order : game().largeOrders)
        if (order.isArrived && order.foodId == dish) portions += order.cnt;
    // Unless the quest asks for orders, a dish counts only if all its orders together can be met.
    // With 10 portions ordered, 3 in supply and ingredients for 6, the answer is 0; with
    // ingredients for 7 it is 10.
    return wishes.orders || supply(dish) + canCook(dish, wishes) >= portions ? portions : 0;
}

// Returns at the first need that can be met: the dish the quest wants sold, then large orders,
// dishes to master, and general stock, the dearest dish first. 0 means that no chef should start
// anything.
int dishToCook(const Wishes& wishes) {
    const std::vector<int> dishes = dishesByPrice();
    if (canCook(wishes.sell, wishes) > 0 && supply(wishes.sell) < 3) return wishes.sell;
    for (int dish : dishes)
        if (supply(dish) < ordered(dish, wishes) && canCook(dish, wishes) > 0) return dish;
    for (int dish : wishes.master) {
        const gmFoodData& recipe = *game().getFoodRecipeData(dish);
        // Portions on the stove count towards mastery already: with a rate of 40, a maximum of 50
        // and 10 cooking, no further batch is begun.
        if (canCook(dish, wishes) >= 3 &&
            recipe.masterRate + onTheStove(dish) < GameData::getFoodUpgradeMax(recipe.grade))
            return dish;
    }
    // The ingredients of a dish that is to be mastered go into nothing else.
    if (isAided() && !wishes.master.empty()) return 0;
    // Aided befriending lifts the limit, because passTheTime then keeps hurrying villagers for as
    // long as the menu has stock.
    const int enough = wishes.befriend.empty() || !isAided() ? kEnoughInStock : 1000;
    for (int dish : dishes)
        if (canCook(dish, wishes) >= 2 && supply(dish) < enough) return dish;
    return 0;
}

std::vector<int> menuToOffer(const Wishes& wishes) {
    std::vector<int> menu;
    // The dish the quest wants is listed even with no stock. The loop below skips it so that it
    // does not appear twice.
    if (game().isExistRecipe(wishes.sell)) menu.push_back(wishes.sell);
    int portions = 0;
    for (int dish : dishesByPrice()) {
        // Portions owed to large orders are not for sale: 8 in supply with 5 ordered leaves 3, and
        // 5 with 5 keeps the dish off the menu.
        const int forSale = supply(dish) - ordered(dish, wishes);
        if (forSale <= 0 || dish == wishes.sell || std::ssize(menu) == truckRules::kMenuSlots) continue;
        if (dish == ObjectId::StarterDish && portions >= 5 && !isAided()) continue;
        menu.push_back(dish);
        portions += forSale;
    }
    return menu;
}

void trainChef(int number) {
    const auto offer = cooking::upgradeOffer(*game().getChef(number), cooking::Upgrade::Speed);
    if (canSpare(offer.money, offer.price, 0.05)) deeds::upgradeChef(number, cooking::Upgrade::Speed);
}

void tendKitchen(const Wishes& wishes) {
    static Habit menuHabit(kMinuteMs);
    for (int number = wishes.keepChefIdle ? 2 : 1; number <= std::ssize(game().chefs); ++number) {
        if (game().getChef(number)->makeFoodCnt > 0) continue;
        const int dish = dishToCook(wishes);
        // The choice does not depend on the chef, so the remaining ones would get the same answer.
        if (dish == 0) break;
        // Training has to come before cooking, since a busy chef cannot be trained.
        trainChef(number);
        deeds::cook(number, dish);
    }
    const std::vector<int> menu = menuToOffer(wishes);
    const bool soldOut = std::ranges::none_of(game().todayMenu, held);
    // A menu that differs only in its order is left alone. A sold-out menu is replaced at once,
    // another at most once a minute; the habit is asked last so that no turn is spent without a
    // change.
    if (!menu.empty() && !std::ranges::is_permutation(menu, game().todayMenu) &&
        (soldOut || menuHabit.isDue()))
        deeds::setMenu(menu);
    for (int seq = 0; seq < std::ssize(game().largeOrders); ++seq)
        if (game().getQuestStep() >= kLargeOrderQuest && orderRules::canDeliver(*game().getLargeOrder(seq)))
            deeds::deliverOrder(seq);
}

// Heroes

void tendParties(const Wishes& wishes) {
    for (int slot = 1; slot <= std::ssize(game().dungeons); ++slot) {
        std::vector<int> joining = partyOf(0);
        // Fills the party up to three, the strongest at home first: a party of 2 gets one hero.
        joining.resize(std::min(joining.size(), kPartySize - partyOf(slot).size()));
        if (!joining.empty()) deeds::addToParty(slot, joining);

        const gmDungeonData bag = *game().getDungeonData(slot);
        // A bag with at least 4 items is fetched early when the kitchen has run dry. The
        // comparison with <= also covers the 0 that dishToCook gives for nothing to cook.
        const bool pantryBare = bag.itemCnt >= 4 && dishToCook(wishes) <= ObjectId::StarterDish &&
                                std::ranges::none_of(dishesByPrice(), [](int dish) {
                                    return dish != ObjectId::StarterDish && supply(dish) > 2;
                                });
        // Whole-number division rounds down, so a bag for 10 is brought in at 7.
        if (bag.itemCnt >= bag.bagCapacity() * 3 / 4 || pantryBare) {
            deeds::bringBag(slot);
            deeds::watchForChests(0);
        }
    }
}

/// The first party explores the newest map, once the lesson has shown how; the others work the maps in order.
void spreadParties(const Wishes& wishes) {
    static Habit habit(5 * kMinuteMs);
    if (game().getQuestStep() <= ObjectId::quest(14)) return;
    const int opened = game().getUserInt(UserDataKey::OpenedDungeon);
    for (int slot = 1; slot <= std::ssize(game().dungeons); ++slot) {
        // The first party takes the wished map, or else the newest; party 2 goes to map 1 and
        // party 3 to map 2. The outer minimum keeps them within the opened maps.
        const int map = std::min(slot > 1 ? slot - 1 : wishes.map != 0 ? wishes.map : opened, opened);
        // One habit serves all the slots, so at most one party is sent in five minutes and the
        // others wait for later rounds.
        if (game().getDungeonData(slot)->dungeonType != map && habit.isDue()) deeds::sendParty(slot, map);
    }
}

void strengthenParties() {
    static Habit habit(2 * kMinuteMs);
    if (!habit.isDue()) return;
    // The best bargain is worked out anew after each purchase, as prices and strengths have
    // changed. A party's turn ends at the first one that cannot be spared, without a search for
    // something cheaper.
    for (int slot = 1; slot <= std::ssize(game().dungeons); ++slot)
        for (auto upgrade = bestUpgrade(partyOf(slot));
             upgrade && canSpare(MoneyType::Gold, upgrade->price, 0.1); upgrade = bestUpgrade(partyOf(slot)))
            deeds::upgradeHero(upgrade->seq, upgrade->kind, upgrade->toNextTen);
}

/// Better recipes, and homes for more customers.
void growTheBusiness() {
    if (game().getQuestStep() <= ObjectId::quest(16)) return;
    for (const gmFoodData& recipe : game().recipes)
        if (recipeRules::isMastered(recipe) &&
            canSpare(MoneyType::Gem, game().getFoodUpgradeCost(recipe.foodId), 0.1))
            deeds::upgradeRecipe(recipe.foodId);
    // Counted before the purchase, so that lots + 1 is the new lot: with 3 lots, the building goes
    // up on lot 4.
    const int lots = static_cast<int>(game().villageLots.size());
    for (const int type : {BuildingId::IngredientProducer, BuildingId::GoldProducer}) {
        // The list is a priority: gold producers wait until the ingredient producers have reached
        // their maximum.
        if (countBuildings(type) == catalog::building(type).max()) continue;
        if (!canSpare(MoneyType::Gold, nextLotPrice(lots))) return;
        deeds::buyLot();
        return deeds::build(lots + 1, type);
    }
}

// Whatever wears a "new" mark

void collectRewards() {
    static Habit goalsHabit(3 * kMinuteMs);
    if (game().getQuestStep() >= kAchievementQuest &&
        std::ranges::any_of(
            std::array{AchievementType::Daily, AchievementType::Repeatable, AchievementType::Stepped},
            hasAchievementNews) &&
        goalsHabit.isDue())
        deeds::claimAchievements();
    // The second quest is the first to mention the village.
    if (game().getQuestStep() < ObjectId::quest(2)) return;
    // Goes through a copy, because tapping a lot may change the game's own list during the loop.
    for (const gmVillageData& lot : std::vector(game().villageLots))
        if (lot.rewardShow) deeds::tapLot(lot.villageNum);
    for (const gmNpcData& npc : game().npcs)
        if (npc.active && npc.likability >= npc.max_like && !npc.isRecipe) deeds::receiveGift(npc.npcId);
    if (const auto contract = contractInHand()) deeds::recruit(*contract);
}

void passTheTime(const Wishes& wishes) {
    if (wishes.chests) return deeds::watchForChests(20);
    deeds::catchCritters(wishes.critters);
    if (isAided() && !wishes.befriend.empty()) {
        for (int second = 0; second < 20 && std::ranges::any_of(game().todayMenu, held); ++second) {
            hurryVillagers(wishes.befriend);
            hands::wait(1);
        }
    }
    for (const gmChefData& chef : game().chefs)
        if (chef.makeFoodCnt > 1 && !isAided()) deeds::hurry(chef.num);
    hands::wait(3);
}

} // namespace

std::vector<int> partyOf(int slot) {
    std::vector<int> members;
    // A hero with a wantedParty appears in no slot, not even 0, so tendParties does not pick that
    // hero again.
    for (const gmHeroData& hero : game().heroes)
        if (hero.party == slot && hero.wantedParty == 0) members.push_back(hero.seq);
    std::ranges::stable_sort(members, std::greater{}, [](int seq) { return game().getBattlePoint(seq); });
    return members;
}

std::optional<HeroUpgrade> bestUpgrade(const std::vector<int>& heroSeqs) {
    // A tier of gear adds about a sixth to attack or to hit points; a level adds its share to both.
    constexpr double kGearGain = 0.08;
    std::optional<HeroUpgrade> best;
    double bestValue = 0;
    for (int seq : heroSeqs) {
        const gmHeroData& hero = *game().getHero(seq);
        for (const EnhanceKind kind : {EnhanceKind::Level, EnhanceKind::Weapon, EnhanceKind::Armor}) {
            if (enhanceRules::isCapped(hero, kind)) continue;
            const bool gear = kind != EnhanceKind::Level;
            // Gear is priced for all the steps to the next ten but credited with the same gain
            // however few are left, so gear close to a ten looks like a bargain.
            const int64_t price =
                enhanceRules::getPrice(hero, kind, gear ? enhanceRules::stepsToNextTen(hero, kind) : 1);
            // Strength gained per gold. At 1000 battle points, a level from 20 for 100 gold gives
            // 1000 / 20 / 100 = 0.5, and gear for 200 gold gives 1000 * 0.08 / 200 = 0.4, so the
            // level wins.
            const double value = game().getBattlePoint(seq) * (gear ? kGearGain : 1.0 / hero.lv) / price;
            if (value <= bestValue) continue;
            bestValue = value;
            best = {seq, kind, gear, price};
        }
    }
    return best;
}

std::optional<int> contractInHand() {
    for (const recruitRules::Contract* contract : recruitRules::onOffer())
        if (contract->coupon != recruitRules::kNoCoupon && recruitRules::canPay(*contract))
            return contract->id;
    return std::nullopt;
}

void makeRound(const Wishes& wishes) {
    // Bags come before the kitchen so that what they bring can be cooked in the same round, and
    // purchases come after the rewards.
    tendParties(wishes);
    spreadParties(wishes);
    tendKitchen(wishes);
    collectRewards();
    strengthenParties();
    growTheBusiness();
    passTheTime(wishes);
}
