/*
 * Decides whether a purchase, a level or a wait is possible now, and makes it possible for an
 * aided player. begin sets the mode and has to come before waitOut, which calls g_beAway. What is
 * granted adds up in g_grants until takeGrants empties it.
 */
#include "playthrough/Means.h"

#include "state/SaveData.h"
#include "state/UserInventory.h"

namespace means {
namespace {

bool g_aided = false;
std::function<void(int64_t)> g_beAway;
std::map<MoneyType, int64_t> g_saving;
Grants g_grants;
int64_t g_awayMs = 0;

} // namespace

int held(int itemId) {
    return UserInventory::getInstance()->getItemCnt(itemId);
}

int64_t money(MoneyType type) {
    return UserInventory::getInstance()->getUserMoney(type);
}

void begin(bool aided, std::function<void(int64_t)> beAway) {
    g_aided = aided;
    g_beAway = std::move(beAway);
}

bool isAided() {
    return g_aided;
}

bool afford(MoneyType type, int64_t price) {
    const int64_t lacking = price - money(type);
    if (lacking <= 0) return true;
    if (!g_aided) {
        // The highest price asked for is kept, and canSpare holds it back: with 1000 held and 600
        // saved for, a share of 0.5 allows 200.
        g_saving[type] = std::max(g_saving[type], price);
        return false;
    }
    UserInventory::getInstance()->addMoney(type, lacking);
    (type == MoneyType::Gold    ? g_grants.gold
     : type == MoneyType::Medal ? g_grants.medals
                                : g_grants.gems) += lacking;
    return true;
}

void stopSaving() {
    g_saving.clear();
}

bool canSpare(MoneyType type, int64_t price, double share) {
    return price <= (money(type) - g_saving[type]) * share;
}

bool reachLevel(int level) {
    const int lacking = level - game().getLevel();
    if (lacking <= 0) return true;
    if (!g_aided) return false;
    SaveData* backup = SaveData::getInstance();
    // Level 5 stands for 1600 experience in all, of which only the missing part is added.
    backup->addExp(100 * (level - 1) * (level - 1) - backup->getExp());
    g_grants.levels += lacking;
    return true;
}

bool waitOut(int64_t spanMs) {
    if (spanMs <= 0) return true;
    if (!g_aided && spanMs <= kHourMs) return false;
    // The division drops the fraction of a second, and the 2 more than makes up for it: 90500 ms
    // give 92 s.
    const int64_t seconds = spanMs / kSecondMs + 2;
    g_beAway(seconds);
    g_awayMs += seconds * kSecondMs;
    return true;
}

void hurryVillagers(const std::vector<int>& npcIds) {
    if (!g_aided) return;
    for (int npcId : npcIds)
        game().getNpc(npcId)->cooltime = 0;
}

Grants takeGrants() {
    return std::exchange(g_grants, {});
}

int64_t awayMs() {
    return g_awayMs;
}

} // namespace means
