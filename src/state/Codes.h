#pragma once

#include <cstdint>

// The numbered vocabularies of the game. Saved games and the server rely on every value here.
//
// A code that only ever travels through calls is an enum class. One that is also kept as a plain number
// (in a record, a document, a tag or a setting) is a set of int constants in a namespace.

enum class MoneyType {
    Gold = 0,
    Medal = 1,
    Gem = 2,
    Candy = 3, ///< Currency of the dark event.
    Snow = 4,  ///< Currency of the santa event.
    ContestTicket = 5,
    Petal = 6, ///< Currency of the cherry event.
    Shell = 7, ///< Currency of the summer event.
};
constexpr int kMoneyTypeCount = 8;

/// The kinds of player record, each stored under <name>/<uid>.
enum class RecordKind {
    Money = 0,
    CurTime = 1, ///< Saving it asks the server for the time.
    LoginOk = 2,
    Hero = 3,
    Npc = 4,
    Food = 5,
    Ingredient = 6,
    Chef = 7,
    TodayMenu = 8,
    Dungeon = 9,
    OpenedIds = 10,
    Recipe = 11,
    LargeOrder = 12,
    NewIds = 13,
    Village = 14,
    Timer = 15,
    Wanted = 16,
    Totem = 17,
    VillageShop = 18,
    User = 19,
    DataComplete = 20,
};
constexpr int kRecordKindCount = 21;

/// The player's records in the second database (UserDatabase::saveDataDb2).
enum class SharedRecord {
    Dresses = 0,
    EventLog = 1,
    EventShop = 2,
    EtcItems = 3,
    Mailbox = 4,
    ContestRank = 5,
    ContestInfo = 6,
    Nickname = 10,
    WrongData = 11, ///< Never written; removed with the rest of an account.
};

/// The keys of the user map. Values are whole numbers unless noted.
enum class UserDataKey {
    OpenedDungeon = 0,
    DungeonStage = 1,      ///< List: the best floor of each of the six maps.
    AchievementValues = 2, ///< List "av", by AchievementIndex.
    AchievementStates = 3, ///< List "as", by AchievementIndex.
    HeroCouponCnt = 4,     ///< List, by HeroCoupon.
    LargeOrderCnt = 5,
    LastOpen = 6, ///< Server seconds of the last daily reset.
    Nickname = 7, ///< Text.
    Level = 8,
    Exp = 9,
    TutoStep = 10,
    QuestStep = 11, ///< Id of the current quest.
    QuestCnt = 12,
    FortuneCnt = 13, ///< Free roulette spins left today.
    BannerFlag = 14, ///< Bool: banner ads are removed.
    TruckLevel = 15,
    Pack = 16,     ///< List of flags, by PackageIndex.
    HeroRate = 17, ///< Premium draws in a row that gave three stars.
    TruckSkin = 18,
    Review = 19,
    BuyGetBagAll = 20,
    CropRainCnt = 21,
    DataFlag = 22, ///< 32 one-time flags, by DataFlag.
};
constexpr int kUserDataKeyCount = 23;

constexpr const char* kDefaultNickname = "Dish Cart";

namespace DataFlag {
constexpr int CrossPromoGems = 0; ///< The one-time 1000 gems of the shop were taken.
}

enum class TimerId {
    ShopFreeGem = 0,
    ShopVideoReward = 1,
    VillageShopRestock = 2,
    FreeRecruit = 3,
    Balloon = 4,
    PackageOffer = 5,
    Critter = 6,
    DarkCooldown = 7,
    DarkRunning = 8,
    SantaCooldown = 9,
    SantaRunning = 10,
    ContestTicket = 11,
    CherryCooldown = 12,
    CherryRunning = 13,
    SummerCooldown = 14,
    SummerRunning = 15,
};
constexpr int kTimerCount = 16;

/// Spans on the server clock, which counts milliseconds.
constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60 * kSecondMs;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kDayMs = 24 * kHourMs;

/// What the database asks the running scene to replay (GameData::takeEvent).
enum class dataEventCode { MoneyChanged = 0, ServerTimeTick = 1, UserDataComplete = 2 };

enum class LoginState {
    Pending = 0,  ///< The scenes poll for the result of a sign-in.
    Finished = 2, ///< Signed in, or the attempt is over.
};

/// The screen that the in-game scene shows.
enum class GameState { Village = 0, Restaurant = 1, Dungeon = 2 };

/// A seasonal event. Its number is also the number of its village.
namespace SeasonalEvent {
constexpr int None = -1;
constexpr int Dark = 1;
constexpr int Santa = 2;
constexpr int Cherry = 3;
constexpr int Summer = 4;
constexpr int Count = 4;

/// The most currency that selling goal dishes yields in one run of an event.
constexpr int MaxEarnings = 500;

constexpr bool isValid(int event) {
    return event >= Dark && event <= Summer;
}

// These three expect a valid event.
constexpr MoneyType currency(int event) {
    using enum MoneyType;
    return event == Dark ? Candy : event == Santa ? Snow : event == Cherry ? Petal : Shell;
}
constexpr TimerId runningTimer(int event) {
    using enum TimerId;
    return event == Dark     ? DarkRunning
           : event == Santa  ? SantaRunning
           : event == Cherry ? CherryRunning
                             : SummerRunning;
}
constexpr TimerId cooldownTimer(int event) {
    return static_cast<TimerId>(static_cast<int>(runningTimer(event)) - 1);
}
} // namespace SeasonalEvent

/// Where the truck stands (GameData::getVillageType).
namespace VillageType {
constexpr int Home = 0;
constexpr int Dark = SeasonalEvent::Dark;
constexpr int Santa = SeasonalEvent::Santa;
constexpr int Cherry = SeasonalEvent::Cherry;
constexpr int Summer = SeasonalEvent::Summer;
} // namespace VillageType

/// The counters of a seasonal event's log.
enum class EventLogKey { Gained = 0, Spent = 1, RewardStep = 2 };

/// What a mail, a coupon, an event offer or a contest prize grants.
namespace RewardType {
constexpr int Gold = 1001;
constexpr int Gem = 1002;
constexpr int Medal = 1003;
constexpr int Contract = 1004;
constexpr int PremiumContract = 1005;
constexpr int LesserTotem = 1006;  ///< Grade 1 to 3.
constexpr int GreaterTotem = 1007; ///< Grade 3 to 5.
constexpr int Recipe = 1008;
constexpr int Hero = 1009;
constexpr int RemoveBanner = 1010;
constexpr int WipeProgress = 1011;
constexpr int EtcItem = 1012;
constexpr int Pumpkin = 1013;
constexpr int Ingredient = 1014;
constexpr int FeverTicket = 1015;
constexpr int ContractFragment = 1016;
constexpr int Statue5Fragment = 1017;
constexpr int Statue4Fragment = 1018;
constexpr int ContestTicket = 1019;
constexpr int SignOut = 1100;
} // namespace RewardType

/// A place in the lists "av" and "as". The achievement's id is ObjectId::FirstAchievement + index.
namespace AchievementIndex {
// Daily missions.
constexpr int DailyCook = 0;
constexpr int DailyServe = 1;
constexpr int DailyLargeOrder = 2;
constexpr int DailyHeroLevel = 3;
constexpr int DailyChefBurst = 4;
constexpr int DailyLoot = 5;
constexpr int DailyWeaponUpgrade = 6;
constexpr int DailyArmorUpgrade = 7;
constexpr int DailyAll = 8; ///< How many of the other daily missions are claimed.
// Repeatable.
constexpr int RepeatServe = 9;
constexpr int RepeatLargeOrder = 10;
constexpr int RepeatMonster = 11;
constexpr int RepeatBounty = 12;
// Stepped.
constexpr int Dungeon1Floor = 13; ///< Maps 2 to 5 follow; see dungeonFloor().
constexpr int NpcFriends = 18;
constexpr int MasteredRecipes = 19;
constexpr int VillageLots = 20;
constexpr int Dungeon6Floor = 27;
// One-time challenges. All but the bounty are computed from other records.
constexpr int ChallengeDungeon5 = 21;
constexpr int ChallengeLevel = 22;
constexpr int ChallengeBounty = 23;
constexpr int ChallengeRecipes = 24;
constexpr int ChallengeFriends = 25;
constexpr int ChallengeMoreRecipes = 26;

constexpr int UsedCount = 28;
constexpr int ListSize = 56;

constexpr bool isDaily(int index) {
    return index >= DailyCook && index <= DailyAll;
}
constexpr bool isRepeatable(int index) {
    return index >= RepeatServe && index <= RepeatBounty;
}
/// The achievement that follows the best floor of a map from 1 to 6.
constexpr int dungeonFloor(int map) {
    return map == 6 ? Dungeon6Floor : Dungeon1Floor + map - 1;
}
} // namespace AchievementIndex

namespace AchievementType {
constexpr int Daily = 1;
constexpr int Repeatable = 2;
constexpr int Stepped = 3;
constexpr int Challenge = 4;
} // namespace AchievementType

constexpr int kDungeonMapCount = 6;
constexpr int kMaxGrade = 5; ///< Of heroes, recipes and totems.

namespace CookType {
constexpr int Fry = 1;
constexpr int Simmer = 2;
constexpr int Roast = 3;
} // namespace CookType

/// Who can wear a totem.
namespace totemTarget {
constexpr int Hero = 0;
constexpr int Chef = 1;
} // namespace totemTarget

/// The odds of GameData::getRandomTotem.
enum class TotemRoll { AnyGrade = 0, Grade1To3 = 1, Grade3To5 = 2, Grade4To5 = 3 };

/// The odds of GameData::addHero.
enum class RecruitKind { Normal = 0, Premium = 1, FourStarOrBetter = 5 };

/// A place in the list "heroCouponCnt".
namespace HeroCoupon {
constexpr int Normal = 0;
constexpr int Premium = 1;
constexpr int FiveStar = 4;
constexpr int FourStarOrBetter = 5;
constexpr int ListSize = 6;
} // namespace HeroCoupon

/// A place in the list "pack".
namespace PackageIndex {
constexpr int Starter = 0;
constexpr int FiveHero = 1;
constexpr int DarkVillage = 2;
constexpr int SantaVillage = 3;
constexpr int Premium = 4;
constexpr int CherryVillage = 5;
constexpr int SecondStarter = 6;
constexpr int SummerVillage = 7;
constexpr int ListSize = 8;
} // namespace PackageIndex

namespace WantedState {
constexpr int Open = 0;
constexpr int Hunting = 1;
constexpr int Won = 2;
constexpr int CoolingDown = 3;
constexpr int Lost = 4;
} // namespace WantedState

namespace ShopSlotState {
constexpr int OnOffer = 0;
constexpr int Sold = 1;
} // namespace ShopSlotState

/// What a slot of the fortune wheel pays (gmTempleItem::type).
namespace WheelPrize {
constexpr int Gold = 1;
constexpr int Medal = 2;
constexpr int Gem = 3;
constexpr int Contract = 4;
constexpr int PremiumContract = 5;
constexpr int HeroTotem = 6;
constexpr int ChefTotem = 7;
constexpr int FewIngredients = 8;
constexpr int ManyIngredients = 9;
} // namespace WheelPrize
