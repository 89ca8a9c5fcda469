#pragma once

#include "state/StaticDocument.h"

#include <array>

/// Typed access to the fixed game data: `catalog::food(id).cookType()`, `for (auto hero :
/// catalog::heroes())`.
///
/// Every record also has id(), grade() and exists(). An unknown id gives a record that reads as all zeros.
/// An object's name is the text of its own id.
namespace catalog {

struct IngredientNeed {
    int id = 0; ///< 0 for an empty slot.
    int count = 0;
};

struct Food : StaticRecord {
    /// Learned as soon as all its ingredients are discovered, rather than given by somebody.
    bool learnedByDiscovery() const { return type() == 1; }
    int type() const { return getInt("type"); }
    int cookType() const { return getInt("cook_type"); }
    int descriptionText() const { return getInt("disc"); }
    /// The four slots, with the counts for one portion.
    std::array<IngredientNeed, 4> ingredients() const;
};

struct Ingredient : StaticRecord {
    int cost() const { return getInt("cost"); }
    int dungeon() const { return getInt("dungeon"); }
    int descriptionText() const { return getInt("disc"); }
};

struct Weapon : StaticRecord {
    /// The weapon's kind (1009xxxx), which also names its bearer's job.
    int type() const { return getInt("type"); }
    int atk() const { return getInt("atk"); } ///< Percent bonus.
    int def() const { return getInt("def"); }
    int speed() const { return getInt("speed"); }
    int range() const { return getInt("range"); }
    int knockback() const { return getInt("knockback"); }
    int weapon() const { return getInt("weapon"); } ///< Number of its icon and attachment.
    int next1() const { return getInt("next1"); }
    int next2() const { return getInt("next2"); }
};

struct Npc : StaticRecord {
    int closeness() const { return getInt("closeness"); } ///< The highest likability.
    int cool() const { return getInt("cool"); }           ///< Seconds between visits.
    const std::string& skin() const { return getString("skin"); }
    int recipe() const { return getInt("recipe"); }
    int talk() const { return getInt("talk"); }   ///< Its group of talk lines.
    int house() const { return getInt("house"); } ///< A BuildingId.
    int num() const { return getInt("num"); }     ///< Which building of that kind, from 1.
    std::array<int, 4> favouriteFoods() const;
};

struct Hero : StaticRecord {
    /// Listed in the collection book.
    bool isRegular() const { return getInt("class") == 1; }
    /// Can be drawn with a contract.
    bool isRecruitable() const { return isRegular() && type() == 0; }
    int type() const { return getInt("type"); }
    int species() const { return getInt("species"); }
    const std::string& skin() const { return getString("skin"); }
    int atk() const { return getInt("atk"); } ///< Thousandths for each level.
    int hp() const { return getInt("hp"); }   ///< Thousandths for each level.
    std::array<int, 3> passives() const { return {getInt("p1"), getInt("p2"), getInt("p3")}; }
};

struct Armor : StaticRecord {
    int hp() const { return getInt("hp"); } ///< Percent bonus.
    int next() const { return getInt("next"); }
};

struct Achievement : StaticRecord {
    int type() const { return getInt("type"); } ///< An AchievementType.
    int goal() const { return getInt("goal"); }
    int descriptionText() const { return getInt("desc"); }
    int rewardType() const { return getInt("reward_type"); }
    int reward() const { return getInt("reward"); }
};

struct Monster : StaticRecord {
    int drop() const { return getInt("drop1"); }
    int atk() const { return getInt("atk"); }
    int hp() const { return getInt("hp"); }
    int move() const { return getInt("move"); }
    int spd() const { return getInt("spd"); }
    int range() const { return getInt("range"); }
    int knockback() const { return getInt("knockback"); }
};

struct Building : StaticRecord {
    int descriptionText() const { return getInt("desc"); }
    int max() const { return getInt("max"); }
    int level() const { return getInt("level"); }
    int time() const { return getInt("time"); }
    int cost() const { return getInt("cost"); }
};

struct Passive : StaticRecord {
    int valueAt(int level) const;
};

struct Talk : StaticRecord {
    int group() const { return getInt("type"); }
    int speaker() const { return getInt("npc"); }
    int text() const { return getInt("talk"); }
};

struct Quest : StaticRecord {
    int target() const { return getInt("target"); }
    int reward() const { return getInt("reward"); } ///< Gems.
};

struct Totem : StaticRecord {
    int target() const { return getInt("target"); }   ///< A totemTarget.
    int ability() const { return getInt("ability"); } ///< A TotemAbility.
    int descriptionText() const { return getInt("disc"); }
};

struct Dress : StaticRecord {
    int cost() const { return getInt("cost"); }
    int descriptionText() const { return getInt("desc"); }
    const std::string& skin() const { return getString("skin"); }
    int shop() const { return getInt("shop"); }
};

Food food(int id);
Ingredient ingredient(int id);
Weapon weapon(int id);
Npc npc(int id);
Hero hero(int id);
Armor armor(int id);
Achievement achievement(int id);
Monster monster(int id);
Building building(int id);
Passive passive(int id);
Quest quest(int id);
Totem totem(int id);
Dress dress(int id);
/// An object of any kind.
StaticRecord object(int id);

// Whole documents, in file order.
std::vector<Food> foods();
std::vector<Ingredient> ingredients();
std::vector<Weapon> weapons();
std::vector<Npc> npcs();
std::vector<Hero> heroes();
std::vector<Achievement> achievements();
std::vector<Monster> monsters();
std::vector<Building> buildings();
std::vector<Totem> totems();
std::vector<Dress> dresses();
/// The lines of one dialogue.
std::vector<Talk> talks(int group);

} // namespace catalog
