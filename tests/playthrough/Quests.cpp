/*
 * Turns a quest's number into what the player does about it now. pursueQuest either carries out
 * deeds at once or returns Wishes, which tell the daily round what to cook, sell, gather or look
 * out for. It is called again each round until the quest is done, so the functions here go by the
 * current state of the game, take the next step that can be paid for and leave the rest to a later
 * call. Prices go through afford, which either grants an aided player the difference or makes an
 * unaided one save up.
 */
#include "playthrough/Quests.h"

#include "contest/ContestParty.h"
#include "driver/Script.h"
#include "expedition/CombatRules.h"
#include "expedition/ExpeditionRules.h"
#include "framework/Formatting.h"
#include "framework/Sorting.h"
#include "goals/AchievementRules.h"
#include "heroes/SaleRules.h"
#include "kitchen/ManageRules.h"
#include "playthrough/Deeds.h"
#include "playthrough/Means.h"
#include "restaurant/RestaurantCodes.h"
#include "restaurant/StreetRules.h"
#include "restaurant/Villages.h"
#include "shop/ShopRules.h"
#include "state/UserInventory.h"
#include "village/Bounties.h"
#include "village/BountyRules.h"
#include "village/ContestTickets.h"
#include "village/LotRules.h"
#include "village/Lots.h"

#include <algorithm>
#include <cmath>

using namespace means;
using enum MoneyType;

namespace {

constexpr int kTomato = 10000107;
constexpr int kCoconut = 10000113;
constexpr int kBeef = 10000118;
constexpr int kCheapestOutfit = 10190002;
constexpr int kChallengeLevel = 100;
// A limit for each call of hunt. An aided player can afford every upgrade, so money alone would
// not end the loop.
constexpr int kUpgradesBeforeAHunt = 25;
constexpr int kUpgradesBetweenMatches = 30;

template <class Records>
int countOf(const Records& records) {
    return static_cast<int>(records.size());
}

// The kitchen

void upgradeTruck() {
    if (afford(Gold, truckRules::upgradePrice(game().getUserInt(UserDataKey::TruckLevel))))
        deeds::upgradeTruck();
}

// When every slot is taken, the truck is upgraded instead, and the hiring follows in a later
// round.
void hireChef() {
    const int chefs = countOf(game().chefs);
    if (chefs == truckRules::chefSlots(game().getUserInt(UserDataKey::TruckLevel))) return upgradeTruck();
    if (afford(Gold, cooking::hirePrice(chefs))) deeds::hireChef();
}

Wishes trainFirstChef(cooking::Upgrade kind, int level) {
    while (true) {
        const cooking::UpgradeOffer offer = cooking::upgradeOffer(*game().getChef(1), kind);
        // The price is settled before the chef is looked at, so the stove is kept empty only once
        // the upgrade can be paid for.
        if (offer.level >= level || !afford(offer.money, offer.price)) return {};
        // A chef with food in the making is not upgraded. The wish keeps new batches away, so that
        // a later call finds the chef idle.
        if (game().getChef(1)->makeFoodCnt > 0) return {.keepChefIdle = true};
        deeds::upgradeChef(1, kind);
    }
}

/// An aided player lets the stoves and the bags work in its absence.
void leaveForAWhile() {
    // The test is needed because waitOut would send an unaided player away as well, two hours
    // being more than the one it plays through.
    if (isAided()) waitOut(2 * kHourMs);
}

/// How many finds of the first map a portion takes; a dish that needs any others is left for last.
double effortOf(int dish) {
    double effort = 0;
    for (const auto [id, count] : catalog::food(dish).ingredients()) {
        if (id == 0 || id == ObjectId::BasicIngredient) continue;
        const catalog::Ingredient ingredient = catalog::ingredient(id);
        // True when at least one expedition is at the ingredient's map now.
        const bool beingFound =
            std::ranges::count(game().dungeons, ingredient.dungeon(), &gmDungeonData::dungeonType);
        // Each grade counts 2.5 times the one below. Two portions' worth of a grade 3 ingredient
        // make 2 * 6.25 = 12.5, or 1250 when no expedition is at its map.
        effort += count * std::pow(2.5, ingredient.grade() - 1) * (beingFound ? 1 : 100);
    }
    return effort;
}

// Picks the recipes that are closest to the grade and works on those alone. Each call raises a
// recipe by one grade at most, and recipes that already have the grade take up places in the count
// without adding a wish.
Wishes upgradeRecipes(int grade, int count) {
    std::vector<gmFoodData> recipes = game().recipes;
    const int mastery = GameData::getFoodUpgradeMax(grade - 1);
    std::ranges::stable_sort(recipes, {}, [mastery](const gmFoodData& recipe) {
        // Mastery still missing times the effort of a portion. The 0.5 keeps the missing mastery
        // in play for dishes that need no finds: 40 missing at effort 0 weigh 20 and not 0.
        return std::max(mastery - recipe.masterRate, 0) * (effortOf(recipe.foodId) + 0.5);
    });
    recipes.resize(count);
    Wishes wishes;
    for (const gmFoodData& recipe : recipes) {
        if (recipe.grade >= grade) continue;
        wishes.master.push_back(recipe.foodId);
        if (recipeRules::isMastered(recipe) && afford(Gem, game().getFoodUpgradeCost(recipe.foodId)))
            deeds::upgradeRecipe(recipe.foodId);
    }
    leaveForAWhile();
    return wishes;
}

/// To the map of an ingredient that the dish lacks; 0 when it lacks none.
int mapToCook(int dish, int portions) {
    for (const auto [id, count] : catalog::food(dish).ingredients())
        if (id != 0 && id != ObjectId::BasicIngredient && held(id) < count * portions)
            return catalog::ingredient(id).dungeon();
    return 0;
}

Wishes deliverOrders() {
    Wishes wishes{.orders = true};
    for (const gmRequestData& order : std::vector(game().largeOrders)) {
        if (!order.isArrived) continue;
        // Dishes in stock are taken off first. With 12 held for an order of 10 the portions come
        // to -2, no ingredient is lacking, and the map is 0.
        const int map = mapToCook(order.foodId, order.cnt - held(order.foodId));
        // The first order that lacks something decides the map; later ones do not replace it.
        if (wishes.map == 0) wishes.map = map;
    }
    leaveForAWhile();
    return wishes;
}

// Heroes and expeditions

/// One upgrade for one of those heroes, if there is the gold.
bool strengthen(const std::vector<int>& heroSeqs) {
    // The false returned when no upgrade is left or the gold is short is what ends the loops in
    // climb, hunt and competeForGrade.
    const auto upgrade = bestUpgrade(heroSeqs);
    if (!upgrade || !afford(Gold, upgrade->price)) return false;
    deeds::upgradeHero(upgrade->seq, upgrade->kind, upgrade->toNextTen);
    return true;
}

/// The first party is strengthened whenever it has fallen back.
Wishes climb(int map) {
    // Both values outlive the call and the quest: the floor seen last time, and the upgrades that
    // could not be paid for yet.
    static int lastFloor = 0;
    static int upgradesOwed = 0;
    const int floor = game().getDungeonData(1)->floor;
    // A lower floor than last time means that the party has fallen back. Going from 12 to 9 sets
    // the debt to 3, whatever was left of it; if the gold covers one upgrade, 2 stay owed for the
    // next call.
    if (floor < std::exchange(lastFloor, floor)) upgradesOwed = 3;
    while (upgradesOwed > 0 && strengthen(partyOf(1)))
        --upgradesOwed;
    return {.map = map};
}

Wishes gather(int ingredient) {
    Wishes wishes = climb(catalog::ingredient(ingredient).dungeon());
    wishes.hoard = ingredient;
    if (game().isExistOpenedItem(ingredient)) leaveForAWhile();
    return wishes;
}

void upgradeHero(int seq, EnhanceKind kind, bool toNextTen) {
    const gmHeroData& hero = *game().getHero(seq);
    const int steps = toNextTen ? enhanceRules::stepsToNextTen(hero, kind) : 1;
    // The price is that of the same number of steps as the deed's button buys, so what afford has
    // secured is enough.
    if (afford(Gold, enhanceRules::getPrice(hero, kind, steps))) deeds::upgradeHero(seq, kind, toNextTen);
}

// Goes to the first party member who still has the starter weapon. One hero is served per call,
// and nothing happens when none is left.
void giveJob() {
    for (int seq : partyOf(1))
        if (game().getHero(seq)->weapon_id == ObjectId::StarterWeapon)
            return upgradeHero(seq, EnhanceKind::Weapon, true);
}

void finishDailyMissions() {
    // Rewards that are ready go first. The single level-up is only for the mission that asks for
    // one, and only while that mission is open.
    if (hasAchievementNews(AchievementType::Daily)) return deeds::claimAchievements();
    if (!game().checkAchievementValueComplete(AchievementIndex::DailyHeroLevel))
        upgradeHero(partyOf(1).front(), EnhanceKind::Level, false);
}

void buyWithMedals(int card) {
    const shop::MedalGoods& goods = shop::kMedalGoods.at(card);
    if (afford(Medal, goods.price)) deeds::buyWithMedals(goods.nameText);
}

void equipTotem() {
    const std::vector<invenItem>& totems = UserInventory::getInstance()->totems;
    if (!totems.empty()) return deeds::equipTotem(totems.front().seq);
    buyWithMedals(MedalCard::TotemBox);
}

void buyContract() {
    // A contract already in hand is enough, so repeated rounds do not pile them up.
    if (!contractInHand()) buyWithMedals(MedalCard::Contract);
}

// Goes through the heroes in order and offers the first one that has a match a statue of its grade
// or, failing that, a twin that may be let go. The return right after the deed also ends both
// loops over game().heroes before the sacrifice can disturb them. Without any match, a contract is
// bought in the hope of a twin.
void addTotemSlot() {
    for (const gmHeroData& hero : game().heroes) {
        const int statue = ObjectId::statue(hero.grade);
        if (held(statue) > 0) return deeds::sacrifice(hero.seq, statue);
        for (const gmHeroData& twin : game().heroes)
            if (twin.heroId == hero.heroId && twin.seq != hero.seq && saleRules::canLetGo(twin))
                return deeds::sacrifice(hero.seq, twin.seq);
    }
    buyContract();
}

void enlargeBag() {
    if (afford(Gem, bagUpgradePrice(game().getDungeonData(1)->invenLevel))) deeds::enlargeBag(1);
}

// The village

int lotOf(int type) {
    // Passing BuildingId::None finds a lot that is still empty. The result 0 means that there is
    // no such lot.
    const auto lot = std::ranges::find(game().villageLots, type, &gmVillageData::type);
    return lot == game().villageLots.end() ? 0 : lot->villageNum;
}

void buildAnother(int type) {
    if (!reachLevel(catalog::building(type).level())) return;
    if (lotOf(BuildingId::None) == 0) {
        if (!afford(Gold, nextLotPrice(countOf(game().villageLots)))) return;
        deeds::buyLot();
    }
    // The empty lot is looked up again, because the one found may have been bought just now.
    deeds::build(lotOf(BuildingId::None), type);
}

/// The lot with that building; 0 while it has yet to be built.
int lotWith(int type) {
    if (lotOf(type) == 0) buildAnother(type);
    // Looked up afresh after the attempt to build, which may have failed for want of level or
    // gold. Callers have to check for 0.
    return lotOf(type);
}

void awaitProduction(int type) {
    // Despite its name, targetSec is compared with serverTime and so counts in milliseconds, which
    // is what waitOut expects. A time already past makes for no wait.
    if (const int lot = lotWith(type)) waitOut(game().getVillageData(lot)->targetSec - game().serverTime);
}

/// Builds for the villagers who are quickest to win, and serves them.
Wishes befriendVillagers(int count) {
    std::vector<gmNpcData> villagers = game().npcs;
    std::ranges::stable_sort(villagers, {}, [](const gmNpcData& npc) {
        // Active villagers come first, as false sorts before true, and among them those with the
        // least liking left to win: one lacking 30 goes before one lacking 50.
        return std::pair{!npc.active, npc.max_like - npc.likability};
    });
    villagers.resize(count);
    Wishes wishes;
    for (const gmNpcData& npc : villagers) {
        if (!npc.active) {
            buildAnother(catalog::npc(npc.npcId).house());
            // The villagers after the first inactive one are inactive too, so the loop can end
            // here, with one house attempted per call.
            break;
        }
        if (npc.likability < npc.max_like) wishes.befriend.push_back(npc.npcId);
    }
    // With none of today's dishes in stock there is nothing to serve, so the time is better spent
    // away.
    if (std::ranges::none_of(game().todayMenu, held)) leaveForAWhile();
    return wishes;
}

void spinWheel() {
    const int lot = lotWith(BuildingId::Roulette);
    if (lot != 0) deeds::spinWheel(lot);
}

void buyFromShop() {
    const int lot = lotWith(BuildingId::Shop);
    if (lot != 0 && afford(Gold, game().getShopData(0)->cost)) deeds::buyFromShop(lot);
}

std::vector<int> bestOf(const std::vector<gmHeroData>& heroes, int count, int (*worth)(int seq)) {
    std::vector<int> seqs;
    for (const gmHeroData& hero : heroes)
        seqs.push_back(hero.seq);
    // Highest worth first, with equals left in their given order. Fewer than count are returned
    // when there are not that many heroes.
    std::ranges::stable_sort(seqs, std::greater{}, worth);
    seqs.resize(std::min(count, countOf(seqs)));
    return seqs;
}

int power(int seq) {
    return game().getBattlePoint(seq);
}

/// What a level is worth against this week's slime.
int talent(int seq) {
    const catalog::Hero hero = catalog::hero(game().getHero(seq)->heroId);
    // The factors 3 and 2 make a species that beats the slime worth half as much again, in whole
    // numbers: an attack of 100 counts 300 against 200.
    return hero.atk() * (HeroSpecies::beatsSlime(hero.species(), game().contestSlimeType) ? 3 : 2);
}

void hunt(int stars) {
    if (lotWith(BuildingId::BountyBoard) == 0) return;
    const auto pointsFor = [stars](const gmWantedData& bounty) {
        return huntTerms(catalog::ingredient(bounty.rewardId).grade(), stars).battlePoint;
    };
    // A copy, since the waiting and the deeds below may change the list. A bounty that is neither
    // open nor cooling down weighs 0 and is dealt with first; otherwise the one asking for the
    // fewest points is chosen.
    const gmWantedData bounty =
        *std::ranges::min_element(game().wantedList, {}, [&](const gmWantedData& each) {
            const bool underWay = each.state != WantedState::Open && each.state != WantedState::CoolingDown;
            return underWay ? 0 : pointsFor(each);
        });
    if (isTimed(bounty) && !waitOut(bountySecondsLeft(bounty, game().serverTime) * kSecondMs)) return;
    // This goes by the state before the wait: a hunt that was under way is claimed now, while a
    // bounty that was cooling down goes on to be started.
    if (bounty.state != WantedState::Open && bounty.state != WantedState::CoolingDown)
        return deeds::claimHunt(bounty.seq);
    const std::vector<int> hunters =
        bestOf(GameUtil::getSortingHeroList(HeroFilter::FreeForBounty), kMaxHunters, power);
    if (hunters.empty()) return buyContract();
    // A lost hunt costs only time, and the next monster may be easier.
    for (int upgrades = 0; upgrades < kUpgradesBeforeAHunt; ++upgrades)
        if (totalBattlePoint(hunters) >= pointsFor(bounty) || !strengthen(hunters)) break;
    deeds::startHunt(bounty.seq, stars, hunters);
}

void compete(int teamSize) {
    const int lot = lotWith(BuildingId::ContestHall);
    if (lot == 0) return;
    if (contestTicketsHeld() == 0) waitOut(secondsToNextTicket() * kSecondMs);
    // The extra second matters to an unaided player, for whom waitOut plays on through any wait of
    // up to exactly one hour.
    if (isRankCalcGap(GameUtil::getRemainTimeGap(game().contestResetTime))) waitOut(kHourMs + kSecondMs);
    deeds::playContest(lot, bestOf(game().heroes, teamSize, power));
}

/// After a match that was not good enough, spare medals hire heroes of more stars, and the most talented
/// train.
void competeForGrade() {
    compete(contest::kMaxPartySize);
    // A counter above 0 means that the quest has been met, so there is no need to spend anything
    // on the team.
    if (lotOf(BuildingId::ContestHall) == 0 || game().getUserInt(UserDataKey::QuestCnt) > 0) return;
    // A share of 1 lets all medals go that are not being saved. Asking canSpare first also keeps
    // afford from granting an aided player medals here.
    while (canSpare(Medal, shop::kMedalGoods[MedalCard::PremiumContract].price, 1))
        buyWithMedals(MedalCard::PremiumContract);
    while (const auto contract = contractInHand())
        deeds::recruit(*contract);
    // Ranked by talent and not by power, so that a new hero with a better attack is trained ahead
    // of one who merely has more upgrades.
    const std::vector<int> team = bestOf(game().heroes, contest::kMaxPartySize, talent);
    for (int upgrades = 0; upgrades < kUpgradesBetweenMatches && strengthen(team);)
        ++upgrades;
}

// The street

bool parkAt(int village) {
    // False tells the caller to leave the rest for a later round, once the level is there.
    if (storedVillageType() == village) return true;
    const int level = villageOf(village).openLevel;
    // The map goes by the level on the truck's sign, which follows with the next sale.
    if (!reachLevel(level) || game().getUserInt(UserDataKey::Level) < level) return false;
    deeds::travel(village);
    return true;
}

// Returns the wish even if the truck could not move or the wait was declined; the catching itself
// is left to the round.
Wishes catchCritters(int village) {
    if (parkAt(village) && reachLevel(kCritterLevel)) waitOut(game().getTimerRemaining(TimerId::Critter));
    return {.critters = true};
}

Wishes celebrate(int event) {
    // The event's number is also used as the village's, so the two sets of constants have to
    // agree.
    if (!parkAt(event)) return {};
    if (game().getCurrentEvent() != event) {
        waitOut(game().getTimerRemaining(SeasonalEvent::cooldownTimer(event)));
        deeds::startFestival();
    }
    // The seq of a festival goal is a dish. The first goal's dish is put on sale, and the map is
    // where an ingredient missing for one portion is found.
    const int dish = game().getEventGoals(event).front().seq;
    return {.sell = dish, .map = mapToCook(dish, 1)};
}

void changeOutfit() {
    // Buying and wearing are separate steps: once the outfit is owned, the next call puts it on.
    if (game().isExistDress(kCheapestOutfit)) return deeds::wear(kCheapestOutfit);
    if (parkAt(VillageType::Dark) && afford(Gem, game().getDressPrice(kCheapestOutfit)))
        deeds::buyOutfit(kCheapestOutfit);
}

// clang-format off
/// The quests that ask nothing of the daily round.
void doErrand(int number, int target) {
    switch (number) {
    case 3: case 20: case 37: case 40: break; // The visitors come by themselves.
    case 9: case 21: case 38: case 44: case 90: reachLevel(target); break;
    // Nothing is bought here. afford is called for its effect alone, which is to grant the missing
    // gold or to have it saved up.
    case 48: case 69: case 87: afford(Gold, target); break;
    case 2: case 26: case 60: case 77: return hireChef();
    case 25: case 73: return upgradeTruck();
    case 5: return finishDailyMissions();
    case 8: return buildAnother(BuildingId::GoldProducer);
    case 11: case 28: return giveJob();
    case 12: return upgradeHero(partyOf(1).front(), EnhanceKind::Level, false);
    case 17: return awaitProduction(BuildingId::GoldProducer);
    case 27: return awaitProduction(BuildingId::GemProducer);
    case 24: return deeds::collectBalloon();
    case 29: return spinWheel();
    case 31: return equipTotem();
    case 32: return addTotemSlot();
    case 33: case 68: return enlargeBag();
    case 34: parkAt(VillageType::Dark); break;
    case 45: return compete(contest::kMaxPartySize);
    case 59: case 84: return competeForGrade();
    case 81: return compete(1);
    case 53: return hunt(1);
    case 56: return hunt(2);
    case 70: return hunt(3);
    case 85: return hunt(4);
    case 61: return buyFromShop();
    case 72: return changeOutfit();
    case 14: case 49: case 88:
        if (afford(Gold, nextSlotPrice(countOf(game().dungeons)))) deeds::buyExpedition();
        break;
    case 42: case 62:
        if (afford(Gem, orderRules::slotPrice(countOf(game().largeOrders)))) deeds::buyOrderSlot();
        break;
    case 57:
        if (reachLevel(kChallengeLevel)) deeds::lookAtChallenges();
        break;
    case 71:
        if (afford(Gem, bountySlotPrice(countOf(game().wantedList)))) deeds::buyBountySlot();
        break;
    case 75: return buyWithMedals(MedalCard::PremiumContract);
    default: throw ScriptError("the player has no plan for this quest");
    }
}

} // namespace

// The numbers are the quests' serials, and target is the count or level that the quest asks for.
// Quests that shape the daily round return their wishes here; the others go to doErrand and leave
// the round without any, and a number unknown to both throws.
Wishes pursueQuest(int number) {
    const int target = catalog::quest(ObjectId::quest(number)).target();
    switch (number) {
    case 1: return {.sell = kTutorialDish};
    case 4: case 43: case 52: case 63: case 83: return deliverOrders();
    // Medals are the goal themselves. Until there are enough, an unaided player earns them by
    // delivering orders.
    case 30: case 74: return afford(Medal, target) ? Wishes{} : deliverOrders();
    case 7: case 46: case 65: case 78: return trainFirstChef(cooking::Upgrade::Speed, target);
    case 51: return trainFirstChef(cooking::Upgrade::BatchSize, target);
    case 16: case 47: return upgradeRecipes(2, target);
    case 50: case 64: return upgradeRecipes(3, target);
    case 66: case 76: return upgradeRecipes(4, target);
    case 79: case 86: return upgradeRecipes(5, target);
    case 6: case 13: return climb(1);
    case 55: return climb(2);
    case 82: return climb(3);
    case 15: return gather(kTomato);
    case 58: return gather(kCoconut);
    case 89: return gather(kBeef);
    case 19: return {.chests = true};
    case 10: case 22: return catchCritters(VillageType::Home);
    case 36: return catchCritters(VillageType::Dark);
    case 41: return catchCritters(VillageType::Santa);
    case 35: return celebrate(SeasonalEvent::Dark);
    case 39: return celebrate(SeasonalEvent::Santa);
    case 23: case 54: case 67: case 80: return befriendVillagers(target);
    default: doErrand(number, target); return {};
    }
}
// clang-format on
