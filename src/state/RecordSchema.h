#pragma once

#include "platform/engine/Log.h"
#include "state/GameData.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <span>

// How each record is laid out in the database: said once, for both saving and loading.

/// What loading does when a key is absent or has the wrong type.
enum class Presence {
    Required,  ///< The field keeps its value, and the fault is logged.
    Optional,  ///< The field keeps its value.
    Defaulted, ///< The field gets the value that it has in a new record.
    WriteOnly, ///< The key is never read.
};

/// The numbers that a stored value may hold; loading moves any other to the nearer end. The bounds are wider
/// than what play can reach: they keep arithmetic from overflowing and loops from running without end.
struct Bounds {
    int64_t least = 0;
    int64_t most = 1'000'000'000;

    int64_t hold(const backend::Variant& value) const { return std::clamp(value.int64_value(), least, most); }
};

template <typename Record>
struct RecordField {
    const char* name;
    std::variant<int Record::*, int64_t Record::*, float Record::*, bool Record::*, TimerId Record::*> member;
    Presence presence = Presence::Required;
    Bounds bounds{};

    backend::Variant read(const Record& record) const {
        return std::visit([&](auto field) { return toVariant(record.*field); }, member);
    }

    /// False, and no change, for a value of the wrong type.
    bool write(Record& record, const backend::Variant& value) const {
        return std::visit([&](auto field) { return fromVariant(record.*field, value); }, member);
    }

private:
    static backend::Variant toVariant(TimerId id) { return static_cast<int>(id); }
    static backend::Variant toVariant(auto value) { return value; }

    template <typename Value>
    bool fromVariant(Value& field, const backend::Variant& value) const {
        if (std::is_same_v<Value, bool> ? !value.is_bool() : !value.is_numeric()) return false;
        if constexpr (std::is_same_v<Value, bool>)
            field = value.bool_value();
        else if constexpr (std::is_same_v<Value, float>)
            field = static_cast<float>(std::clamp<double>(value.double_value(), bounds.least, bounds.most));
        else
            field = static_cast<Value>(bounds.hold(value));
        return true;
    }
};

/// A record's fields. The first one names the record's node.
template <typename Record>
class RecordSchema {
public:
    constexpr RecordSchema(std::span<const RecordField<Record>> fields) : fields(fields) {}

    int idOf(const Record& record) const { return fields.front().read(record).int_value(); }
    void setId(Record& record, int id) const { fields.front().write(record, id); }

    Record* find(std::vector<Record>& records, int id) const {
        const auto search = [&](auto key) -> Record* {
            for (Record& record : records)
                if (static_cast<int>(record.*key) == id) return &record;
            return nullptr;
        };
        return std::visit(search, fields.front().member);
    }

    backend::Variant::Map encode(const Record& record) const {
        backend::Variant::Map stored;
        for (const RecordField<Record>& field : fields)
            stored[field.name] = field.read(record);
        return stored;
    }

    void decode(Record& record, const backend::Variant& stored) const {
        for (const RecordField<Record>& field : fields) {
            if (field.presence == Presence::WriteOnly || field.write(record, stored[field.name])) continue;
            if (field.presence == Presence::Defaulted) field.write(record, field.read(Record{}));
            if (field.presence == Presence::Required)
                logError("A stored record has no usable \"%s\"", field.name);
        }
    }

    std::span<const RecordField<Record>> fields;
};

namespace schema {
extern const RecordSchema<gmHeroData> hero;
extern const RecordSchema<gmNpcData> npc;
extern const RecordSchema<invenItem> stock; ///< Dishes and ingredients.
extern const RecordSchema<gmChefData> chef;
extern const RecordSchema<gmDungeonData> dungeon;
extern const RecordSchema<gmFoodData> recipe;
extern const RecordSchema<gmRequestData> largeOrder;
extern const RecordSchema<gmVillageData> lot;
extern const RecordSchema<gmTimerData> timer;
extern const RecordSchema<gmWantedData> bounty;
extern const RecordSchema<invenItem> totem;
extern const RecordSchema<gmShopData> shopSlot;
extern const RecordSchema<invenItem> etcItem;
extern const RecordSchema<gmEventShopData> eventOffer;
extern const RecordSchema<eventGoalData> eventGoal;
} // namespace schema

/// Calls `action(schema, list)` if the kind is stored as one child for each record.
void withRecords(RecordKind kind, auto&& action) {
    GameData& data = *GameData::getInstance();
    UserInventory& inventory = *UserInventory::getInstance();
    switch (kind) {
    case RecordKind::Hero: return action(schema::hero, data.heroes);
    case RecordKind::Npc: return action(schema::npc, data.npcs);
    case RecordKind::Food: return action(schema::stock, inventory.foods);
    case RecordKind::Ingredient: return action(schema::stock, inventory.ingredients);
    case RecordKind::Chef: return action(schema::chef, data.chefs);
    case RecordKind::Dungeon: return action(schema::dungeon, data.dungeons);
    case RecordKind::Recipe: return action(schema::recipe, data.recipes);
    case RecordKind::LargeOrder: return action(schema::largeOrder, data.largeOrders);
    case RecordKind::Village: return action(schema::lot, data.villageLots);
    case RecordKind::Timer: return action(schema::timer, data.timers);
    case RecordKind::Wanted: return action(schema::bounty, data.wantedList);
    case RecordKind::Totem: return action(schema::totem, inventory.totems);
    case RecordKind::VillageShop: return action(schema::shopSlot, data.villageShop);
    default: return;
    }
}

/// The list of a kind that is stored as one list of ids; null for any other kind.
std::vector<int>* idListOf(RecordKind kind);

/// The number that names a node, if it is one.
std::optional<int> parseNodeNumber(std::string_view key);

/// The elements of a stored list by position. A list that has lost an element arrives as a map; the
/// others are still good.
std::map<int, backend::Variant> listElements(const backend::Variant& list);

/// The numbers in a stored list.
std::vector<int> decodeIds(const backend::Variant& list);
