/*
 * Chooses villagers, dishes and waits, and books what a sale changes. The waits are the `cooltime`
 * counters on the villagers' records in GameData, which nextVisitor reads and holdRevisitWaits
 * raises. A sale passes through bookSale to the quests, stock, experience, likability,
 * achievements and gold, and whether the dish was liked matters to the likability alone.
 */
#include "restaurant/VisitorRules.h"

#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/SaveData.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace {
constexpr float kFirstSpotOffset = 610;
constexpr float kSpotSpacing = 90;
constexpr int kWaitSpread = 20;
constexpr int kMostDressesCounted = 21;

void countSaleForQuests(int dish) {
    using ObjectId::quest;
    auto* data = GameData::getInstance();
    if (dish == kTutorialDish) data->countQuest({quest(1)});
    data->countQuest({quest(3), quest(20), quest(37), quest(40)});
}

void raiseLikability(const Sale& sale) {
    auto* data = GameData::getInstance();
    gmNpcData* npc = data->getNpc(sale.npcId);
    // A sale to someone without a villager's record earns no likability.
    if (!npc) return;
    const int gain = likabilityGain(sale.dish, catalog::food(sale.dish).grade(), sale.liked);
    npc->likability = std::min(npc->max_like, npc->likability + gain);
    // A full villager with `isRecipe` unset gets here again at each further sale. Passing on a
    // fresh total instead of adding one keeps them from being counted twice.
    if (npc->likability < npc->max_like || npc->isRecipe) return;
    const auto friends = std::ranges::count_if(
        data->npcs, [](const gmNpcData& other) { return other.likability >= other.max_like; });
    data->setAchievementValue(AchievementIndex::NpcFriends, static_cast<int>(friends));
}
} // namespace

VisitorOrder chooseOrder(const std::vector<int>& menu, const std::array<int, 4>& favourites) {
    // Searching backwards finds the last match: a menu of 5, 7, 9 with favourites 5 and 7 gives 7.
    const auto favourite =
        std::find_first_of(menu.rbegin(), menu.rend(), favourites.begin(), favourites.end());
    if (favourite != menu.rend()) return {*favourite, true};
    // Has to come before back() below, which needs at least one dish.
    if (menu.empty()) return {};
    std::vector<int> candidates = menu;
    // The remainder of a whole draw picks each swap, not a share of it.
    for (size_t i = 1; i < candidates.size(); ++i)
        std::swap(candidates[i], candidates[static_cast<size_t>(GameRandom::next()) % (i + 1)]);
    return {candidates.back(), false};
}

float counterSpotOffset(const std::vector<int>& menu, int dish) {
    // On a menu of three, the first dish gives 610 and the third 790. For a missing dish find
    // returns the end, which gives 880.
    return kFirstSpotOffset + kSpotSpacing * static_cast<float>(std::ranges::find(menu, dish) - menu.begin());
}

int drawRevisitWait(int npcId) {
    return catalog::npc(npcId).cool() + GameRandom::below(kWaitSpread);
}

float shortenedByDresses(float wait, int dressCount) {
    // Five dresses turn a wait of 200 into 192; from 21 on it stays at 160.
    return wait - static_cast<float>(std::min(dressCount, kMostDressesCounted) - 1) * wait / 100;
}

int nextVisitor() {
    // When several are ready, the order of the list decides.
    for (const gmNpcData& npc : GameData::getInstance()->npcs)
        if (npc.active && npc.cooltime <= 0) return npc.npcId;
    return 0;
}

void holdRevisitWaits() {
    for (gmNpcData& npc : GameData::getInstance()->npcs)
        if (npc.active) npc.cooltime += 1;
}

int likabilityGain(int dish, int dishGrade, bool liked) {
    // The division drops the remainder, so liked dishes of grades 1 to 5 bring 2, 2, 3, 3 and 4.
    // The starter dish brings 1 even when liked.
    return liked && dish != ObjectId::StarterDish ? (dishGrade - 1) / 2 + 2 : 1;
}

void bookSale(const Sale& sale) {
    auto* data = GameData::getInstance();
    auto* inventory = UserInventory::getInstance();
    countSaleForQuests(sale.dish);
    inventory->removeItem(sale.dish, sale.count);
    // The price is credited as it stands, here and as gold below; `count` affects the stock alone.
    SaveData::getInstance()->addExp(sale.price);
    raiseLikability(sale);
    data->countAchievement(AchievementIndex::DailyServe, 1, false);
    data->countAchievement(AchievementIndex::RepeatServe, 1, false);
    inventory->addMoney(MoneyType::Gold, sale.price);
}

int feverHeroCount(int truckSkin) {
    return truckSkin == TruckSkin::Summer ? 81 : 51;
}

int drawEventHero(int event) {
    static const std::array<std::vector<int>, SeasonalEvent::Count> kGuests{{
        {10050091, 10050092, 10050093, 10050094},
        {10050081, 10050095, 10050096},
        {10050097, 10050098, 10050099},
        {10050100, 10050101, 10050102},
    }};
    // Events count from 1 and the table from 0. A number outside the table makes at() throw.
    const std::vector<int>& guests = kGuests.at(event - 1);
    return guests[GameRandom::below(1000) % guests.size()];
}
