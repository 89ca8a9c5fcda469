#pragma once

// Every object of the game has an 8-digit id: prefix * 10000 + serial.

/// The kind of an object: the first four digits of its id.
enum class ObjectIdPrefix {
    Ingredient = 1000,
    Food = 1001, ///< A dish, and its recipe.
    Weapon = 1002,
    Npc = 1004,
    Hero = 1005,
    HeroSpecies = 1006,
    Armor = 1007,
    Achievement = 1008,
    WeaponKind = 1009,
    DungeonName = 1010,
    Monster = 1011,
    Building = 1012,
    Passive = 1013,
    Talk = 1015,
    Quest = 1016,
    Totem = 1017,
    TotemAbility = 1018,
    Dress = 1019,
    Text = 1020,
    Reveal = 1021,
    EtcItem = 1022,
};

constexpr int kIdsPerPrefix = 10000;

constexpr ObjectIdPrefix prefixOf(int objectId) {
    return static_cast<ObjectIdPrefix>(objectId / kIdsPerPrefix);
}
constexpr int serialOf(int objectId) {
    return objectId % kIdsPerPrefix;
}
constexpr int makeObjectId(ObjectIdPrefix prefix, int serial) {
    return static_cast<int>(prefix) * kIdsPerPrefix + serial;
}

/// Ids that the code knows by heart.
namespace ObjectId {
constexpr int BasicIngredient = 10000101;    ///< Never runs out.
constexpr int FallbackIngredient = 10000102; ///< Drawn when nothing else has been discovered.
constexpr int Pumpkin = 10000104;
constexpr int StarterDish = 10010001;
constexpr int StarterWeapon = 10020001;
constexpr int FirstVisitor = 10040012; ///< The one villager who visits before any house is built.
constexpr int StarterHero = 10050001;
constexpr int StarterArmor = 10070001;
constexpr int FirstAchievement = 10080001; ///< Plus an AchievementIndex.
constexpr int FirstQuest = 10160001;
constexpr int LastQuest = 10160090;
constexpr int StarterDress = 10190001;
constexpr int FeverTicket = 10220006;
constexpr int ContractFragment = 10220007; ///< A hundred make a four-star-or-better contract.
constexpr int Statue4Fragment = 10220008;  ///< A hundred make a grade 4 statue.
constexpr int Statue5Fragment = 10220009;  ///< A hundred make a grade 5 statue.

/// The statue of a grade from 1 to 5.
constexpr int statue(int grade) {
    return 10219999 + grade;
}
/// The n-th quest of the chain, counted from 1.
constexpr int quest(int n) {
    return makeObjectId(ObjectIdPrefix::Quest, n);
}
} // namespace ObjectId

/// What stands on a village lot (gmVillageData::type).
namespace BuildingId {
constexpr int None = 0;
constexpr int Recruiting = 10120001;
constexpr int GoldProducer = 10120002;
constexpr int IngredientProducer = 10120003;
constexpr int GemProducer = 10120004;
constexpr int Shop = 10120005;
constexpr int Roulette = 10120006;
constexpr int BountyBoard = 10120007;
constexpr int ContestHall = 10120008;
} // namespace BuildingId

/// What a totem improves. The id is also the text of the ability's name.
namespace TotemAbility {
constexpr int Attack = 10180001;
constexpr int HitPoints = 10180002;
constexpr int Defence = 10180003;
constexpr int CritRate = 10180004;
constexpr int CritDamage = 10180005;
constexpr int RoastSpeed = 10180006;
constexpr int SimmerSpeed = 10180007;
constexpr int FrySpeed = 10180008;
constexpr int DoubleDish = 10180009;
constexpr int BurstTime = 10180010;
constexpr int BatchLimit = 10180011;
} // namespace TotemAbility
