#pragma once

#include "state/Codes.h"
#include "state/ObjectIds.h"

#include <cstdint>
#include <string>

// The player's records. A stored field is named as its key in the database. Due times are absolute
// milliseconds of the server clock, whatever their name says, unless noted.

struct gmHeroData {
    int seq = 0; ///< Unique, from 1.
    int heroId = 0;
    int party = 0;       ///< Expedition slot, 0 for none.
    int wantedParty = 0; ///< Seq of the bounty being hunted, 0 for none.
    int lv = 1;
    int exp = 0;
    int grade = 1;
    int weapon_id = 0;
    int weapon_lv = 0;
    int armor_id = 0;
    int armor_lv = 0;
    int str_lv = 0;
    int hp_lv = 0;
    // Derived by GameData::setHeroStat; not stored.
    int atk = 0;
    int def = 10;
    int hp = 0;
    int critRate = 0;    ///< Percent.
    int critDamage = 50; ///< Percent on top of a normal hit.
    // Working copies for the screens that edit a party.
    int partyTmp = 0;
    int wantedPartyTmp = 0;

    int invenCnt = 3;  ///< Totem slots.
    bool lock = false; ///< Protected from sale and sacrifice.
};

/// An expedition slot.
struct gmDungeonData {
    int floor = 0;
    int dungeonNum = 0; ///< The slot's number, from 1.
    int invenLevel = 0;
    int itemCnt = 0;     ///< Items in the bag.
    int dungeonType = 0; ///< The map, 1 to 6.
    int64_t targetSec = 0;

    int bagCapacity() const { return invenLevel * 3 + 20; }
};

struct gmChefData {
    int num = 0; ///< The chef's number, from 1.
    int level = 0;
    int craft_level = 0;
    int makeFoodId = 0; ///< The dish being cooked, 0 for none.
    int makeFoodCnt = 0;
    int makeFoodMaxCnt = 0;
    int invenCnt = 9; ///< Totem slots.
    // Totals of the totems worn, derived by GameData::setChefStat; not stored.
    int roastBonus = 0;
    int simmerBonus = 0;
    int fryBonus = 0;
    int doubleDishBonus = 0;
    int burstTimeBonus = 0;
    int batchLimitBonus = 0;

    float max_gauge = 0;
    float current_gauge = 0;
    int64_t targetSec = 0;
};

/// An owned recipe.
struct gmFoodData {
    int foodId = 0;
    int masterRate = 0;
    int cookType = 0; ///< A CookType.
    int grade = 1;
};

/// A large order.
struct gmRequestData {
    int seq = 0;
    int foodId = 0;
    int cnt = 0;
    int gold = 0;
    int medal = 0;
    int faceId = 0;    ///< The hero whose figure plays the customer.
    int isArrived = 0; ///< 1 once the order can be delivered.
    int64_t targetTime = 0;
};

/// A village lot.
struct gmVillageData {
    int villageNum = 0; ///< The lot's number, from 1.
    int type = 0;       ///< A BuildingId.
    int npc1 = 0;
    int npc2 = 0;
    int npc3 = 0;
    int npc4 = 0;
    int64_t targetSec = 0;
    bool rewardShow = false; ///< Not stored.
};

struct gmNpcData {
    int npcId = 0;
    int likability = 0;
    int max_like = 0;
    int lineNum = 0;
    float cooltime = 0; ///< Seconds until the next visit.
    int itemId = 0;
    int itemCnt = 0;
    int itemGold = 0;
    bool isRecipe = false; ///< The villager's recipe has been given.
    bool active = false;   ///< Takes part in visits; not stored.
};

struct gmTimerData {
    TimerId type{};
    int64_t targetSec = 0; ///< 0 while the timer has never run.
};

/// A bounty.
struct gmWantedData {
    int seq = 0;
    int coolTime = 0; ///< Seconds that the hunt takes.
    int monsterId = 0;
    int rewardId = 0;
    int rewardCnt = 0;
    int medal = 0;
    int battlePoint = 0;
    int difficult = 0;
    int state = 0;          ///< A WantedState.
    int resultState = 0;    ///< WantedState::Won or Lost.
    float successRate = 0;  ///< Percent; not stored.
    int64_t targetTime = 0; ///< In seconds of the server clock; saved games rely on it.
    int starCnt = 1;
};

/// A slot of the village shop.
struct gmShopData {
    int seq = 0; ///< 0 to 7.
    int itemId = 0;
    int itemCnt = 0;
    int cost = 0;
    int state = 0; ///< A ShopSlotState.
};

/// A slot of the fortune wheel.
struct gmTempleItem {
    int seq = 0;  ///< 1 to 12.
    int type = 0; ///< A WheelPrize.
    int amount = 0;
    int weight = 0; ///< Cumulative.
};

/// An entry of the inventory. The last four fields are for totems only.
struct invenItem {
    int id = 0;
    int cnt = 0;
    int grade = 1;
    int value = 0;   ///< Strength of the ability, in hundredths of a percent.
    int seq = 0;     ///< Unique, from 1.
    int heroSeq = 0; ///< Seq of the hero or number of the chef who wears it, 0 for nobody.
    int target = 0;  ///< A totemTarget.
};

struct gmMailData {
    int id = 0;         ///< The mail's key in the mailbox.
    int rewardType = 0; ///< A RewardType.
    int rewardId = 0;
    int rewardValue = 0;
    std::string mailText; ///< At most 255 bytes.
};

/// An offer of a seasonal event's shop.
struct gmEventShopData {
    int seq = 0;      ///< 1 to 4; -1 when the shop has no stock.
    int itemType = 0; ///< A RewardType.
    int itemValue = 0;
    int buyMax = 0;
    int buyCur = 0;
    int cost = 0;
    int isOnce = 0;
    int itemId = 0;
};

/// A dish whose sales earn a seasonal event's currency.
struct eventGoalData {
    int max = 0;
    int seq = 0;  ///< The dish.
    int unit = 0; ///< Currency for each serving.
};

inline bool heroComparison(const gmHeroData& a, const gmHeroData& b) {
    return a.seq < b.seq;
}
inline bool itemComparison(const invenItem& a, const invenItem& b) {
    return a.seq < b.seq;
}
