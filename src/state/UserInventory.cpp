/*
 * Keeps the player's goods in four lists and changes the money held in GameData::moneyMap. The
 * prefix of an id picks the list through listOf; addItem and addTotem both end in insertItem, and
 * all money changes end in changeMoney. Changes are made in memory first and then saved through
 * UserDatabase, which mostly receives just an id, a seq or a type. Stackable goods are found by
 * id, but totems by seq, because several can share one id.
 */
#include "state/UserInventory.h"

#include "platform/engine/Log.h"
#include "state/Internals.h"
#include "state/StateHost.h"
#include "state/StateObserver.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"

#include <limits>

using backend::Variant;

namespace {

/// One sale that earns more than this points to a mistake in the event's goals.
constexpr int kSuspiciousEventGrant = 100;

// Types without a case of their own also come out as "Null".
const char* typeName(const Variant& value) {
    switch (value.type()) {
    case Variant::kTypeDouble: return "Double";
    case Variant::kTypeBool: return "Bool";
    case Variant::kTypeString: return "String";
    case Variant::kTypeVector: return "Vector";
    case Variant::kTypeMap: return "Map";
    default: return "Null";
    }
}

// Sends one event that names the currency and, if there is a uid and a value, a second one that
// names the type found.
void reportMistypedMoney(const std::string& key, const Variant& value) {
    const std::string uid = UserDatabase::getInstance()->getUid();
    if (uid.empty()) return StateHost::get().sendTrackEvent("moneyNotInt64", "Error", key, "uidNull", 1);
    StateHost::get().sendTrackEvent("moneyNotInt64", "Error", key, uid, 1);
    if (!value.is_null()) StateHost::get().sendTrackEvent("moneyType", "Error", typeName(value), uid, 1);
}

// Compares before adding, because signed overflow is undefined. Subtracting b from the limit on
// its own side of zero cannot overflow. Example: with a at the maximum minus 5 and b = 10, a is
// above the maximum minus 10, so the maximum is returned.
int64_t saturatingSum(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int64_t>;
    if (b > 0) return a > Limits::max() - b ? Limits::max() : a + b;
    return a < Limits::min() - b ? Limits::min() : a + b;
}

} // namespace

UserInventory* UserInventory::pUserInventory = nullptr;

// Created on first use; the private constructor leaves this as the way to get an instance.
UserInventory* UserInventory::getInstance() {
    if (!pUserInventory) pUserInventory = new UserInventory;
    return pUserInventory;
}

void UserInventory::init() {
    const StateGuard guard;
    etcItems.clear();
}

// Clears memory only; the records online are deleted by UserDatabase::resetData.
void UserInventory::reset() {
    const StateGuard guard;
    ingredients.clear();
    foods.clear();
    totems.clear();
    totemStats.clear();
}

// A currency never held counts as 0. So does a stored value that is not a 64-bit integer, which is
// reported each time it is read.
int64_t UserInventory::getUserMoney(MoneyType type) const {
    const StateGuard guard;
    const Variant::Map& money = GameData::getInstance()->moneyMap;
    // Uses find, since operator[] would add an empty entry just by reading.
    const auto held = money.find(GameUtil::getMoneyTypeKey(type));
    if (held == money.end()) return 0;
    if (held->second.is_int64()) return held->second.int64_value();
    reportMistypedMoney(held->first, held->second);
    return 0;
}

void UserInventory::addMoney(MoneyType type, int64_t amount) {
    changeMoney(type, amount, {});
}

// The one place where the balance changes. An unknown type, which has no key, is ignored. `origin`
// is only a label for the observer, and is empty for addMoney.
void UserInventory::changeMoney(MoneyType type, int64_t amount, std::string_view origin) {
    const StateGuard guard;
    const std::string key = GameUtil::getMoneyTypeKey(type);
    if (key.empty()) return;
    Variant& held = GameData::getInstance()->moneyMap[key];
    // The balance stops at the limits of int64_t instead of wrapping round.
    held = saturatingSum(held.int64_value(), amount);
    if (StateObserver* observer = StateObserver::current()) observer->moneyChanged(type, amount, origin);
    UserDatabase::getInstance()->saveMoneyData(type);
}

// The guard spans both the check and the payment, so no other holder of the guard can spend the
// same money in between.
bool UserInventory::spendMoney(MoneyType type, int64_t price) {
    const StateGuard guard;
    if (!canAfford(type, price)) return false;
    changeMoney(type, -price, "spend");
    return true;
}

void UserInventory::checkEventMoney(int goalId, int count) {
    if (count <= 0) return;
    const StateGuard guard;
    GameData* data = GameData::getInstance();
    const int event = data->getCurrentEvent();
    const eventGoalData* goal = findRecord(data->getEventGoals(event), &eventGoalData::seq, goalId);
    if (!goal) return;

    UserDatabase* database = UserDatabase::getInstance();
    // What may still be earned in this event. It can be negative if the log already exceeds the
    // limit, and then nothing is granted.
    const int64_t room =
        int64_t{SeasonalEvent::MaxEarnings} - database->getEventLog(event, EventLogKey::Gained);
    // The smaller of the earnings and the room. Example: unit 3 and count 4 make 12, but with room
    // for 5 only 5 are granted.
    const int grant = saturate(std::min(int64_t{goal->unit} * count, room));
    if (grant < 1) return;
    if (grant > kSuspiciousEventGrant) logInfo("eventGoalData.unit:%d, id:%d", goal->unit, goalId);
    // The log and the balance get the same capped amount, so the next call sees the right room.
    database->saveEventLog(event, grant, 0, 0);
    changeMoney(SeasonalEvent::currency(event), grant, "event");
}

// Null for an id of any other kind, so callers must check before using the list.
std::vector<invenItem>* UserInventory::listOf(int id) {
    switch (prefixOf(id)) {
    case ObjectIdPrefix::Ingredient: return &ingredients;
    case ObjectIdPrefix::Food: return &foods;
    case ObjectIdPrefix::Totem: return &totems;
    case ObjectIdPrefix::EtcItem: return &etcItems;
    default: return nullptr;
    }
}

bool UserInventory::addItem(int id, int count, int grade) {
    const bool discovered = insertItem({.id = id, .cnt = count, .grade = grade}, true);
    if (discovered) UserDatabase::getInstance()->saveCollection();
    return discovered;
}

bool UserInventory::insertItem(const invenItem& item, bool save) {
    const StateGuard guard;
    // Only these fields are copied; the others, such as the owner and target of a totem, start at
    // their defaults.
    const invenItem added{
        .id = item.id, .cnt = item.cnt, .grade = item.grade, .value = item.value, .seq = item.seq};
    std::vector<invenItem>* list = listOf(added.id);
    if (!list) return false;

    const ObjectIdPrefix kind = prefixOf(added.id);
    // getInvenItem finds no totems, so a totem always takes the other branch. When an entry is
    // found only its count changes; its grade and value stay.
    if (invenItem* held = getInvenItem(added.id)) {
        // Example: 9990 of an ingredient plus 20 make 10010, which is cut to 9999.
        const int64_t count = int64_t{held->cnt} + added.cnt;
        held->cnt = kind == ObjectIdPrefix::Ingredient ? std::min(saturate(count), kMaxIngredientCount)
                                                       : saturate(count);
    } else {
        list->push_back(added);
    }

    if (save) {
        UserDatabase* database = UserDatabase::getInstance();
        switch (kind) {
        case ObjectIdPrefix::Ingredient: database->saveIngredientData(added.id); break;
        case ObjectIdPrefix::Food: database->saveFoodData(added.id); break;
        // Saved by seq, as the id would not tell two equal totems apart.
        case ObjectIdPrefix::Totem: database->saveTotemData(added.seq); break;
        default: database->saveEtcItemData(added.id); return false;
        }
    }
    return GameData::getInstance()->addOpenedItem(added.id);
}

void UserInventory::removeItem(int id, int count) {
    const StateGuard guard;
    const ObjectIdPrefix kind = prefixOf(id);
    std::vector<invenItem>* list = listOf(id);
    // Totems leave through removeTotem, which knows the exact one by its seq.
    if (!list || kind == ObjectIdPrefix::Totem || id == ObjectId::BasicIngredient) return;

    UserDatabase* database = UserDatabase::getInstance();
    const auto held = std::ranges::find(*list, id, &invenItem::id);
    if (held != list->end()) {
        held->cnt = saturate(int64_t{held->cnt} - count);
        // Taking more than is held simply removes the entry: 5 held minus 8 gives -3, and the
        // entry goes.
        if (held->cnt <= 0) {
            // The online removal comes before the erase, because saveEtcItemData looks the entry
            // up in the list.
            if (kind == ObjectIdPrefix::EtcItem)
                database->saveEtcItemData(id); // An empty entry is deleted online.
            else
                database->removeData(kind == ObjectIdPrefix::Food ? RecordKind::Food : RecordKind::Ingredient,
                                     id);
            list->erase(held);
        }
    }

    switch (kind) {
    case ObjectIdPrefix::Ingredient: return database->saveIngredientData(id);
    case ObjectIdPrefix::Food: return database->saveFoodData(id);
    default: return database->saveDataDb2(SharedRecord::EtcItems);
    }
}

// The const_cast only reuses listOf; nothing is changed through the pointer.
int UserInventory::getItemCnt(int id) const {
    const StateGuard guard;
    const std::vector<invenItem>* list = const_cast<UserInventory*>(this)->listOf(id);
    const invenItem* held = list ? findRecord(*list, &invenItem::id, id) : nullptr;
    return held ? held->cnt : 0;
}

// Gives null for every totem id, which insertItem relies on to keep equal totems as separate
// entries.
invenItem* UserInventory::getInvenItem(int id) {
    std::vector<invenItem>* list = listOf(id);
    return list && list != &totems ? findRecord(*list, &invenItem::id, id) : nullptr;
}

int UserInventory::getTotalFoodCnt() const {
    int64_t total = 0;
    for (const invenItem& food : foods)
        total += food.cnt;
    return saturate(total);
}

int UserInventory::getStatueCntWithGrade(int grade) const {
    return getItemCnt(ObjectId::statue(grade));
}

// The order matters: the entry must be in the list before setItemValue can give it a value by its
// seq, and saving waits until then. That is why insertItem is called without saving.
int UserInventory::addTotem(int totemId, bool save) {
    const StateGuard guard;
    const catalog::Totem totem = catalog::totem(totemId);
    if (!totem) return 0;

    GameData* data = GameData::getInstance();
    const int seq = data->getEmptyItemSeq();
    const bool discovered = insertItem({.id = totemId, .cnt = 1, .grade = totem.grade(), .seq = seq}, false);
    if (save && discovered) UserDatabase::getInstance()->saveCollection();
    data->setItemValue(seq);
    if (save) UserDatabase::getInstance()->saveTotemData(seq);
    return seq;
}

invenItem* UserInventory::getInvenTotem(int seq) {
    return findRecord(totems, &invenItem::seq, seq);
}

// An unknown seq returns early, so nothing is removed online either.
void UserInventory::removeTotem(int seq) {
    const StateGuard guard;
    const auto totem = std::ranges::find(totems, seq, &invenItem::seq);
    if (totem == totems.end()) return;
    totems.erase(totem);
    UserDatabase::getInstance()->removeData(RecordKind::Totem, seq);
}

int UserInventory::getTotemCntUserSeq(int owner, int target) const {
    return static_cast<int>(std::ranges::count_if(
        totems, [=](const invenItem& totem) { return totem.heroSeq == owner && totem.target == target; }));
}

// Groups the matching totems by ability, which comes from the catalogue, while the amount comes
// from the totem's own entry. Example: two totems of one ability with values 5 and 7 give one
// total of 12.
void UserInventory::setTotemStat(int owner, int target) {
    const StateGuard guard;
    totemStats.clear();
    for (const invenItem& totem : totems) {
        if (totem.heroSeq != owner || totem.target != target) continue;
        const int ability = catalog::totem(totem.id).ability();
        if (TotemStat* stat = findRecord(totemStats, &TotemStat::ability, ability))
            stat->total = saturate(int64_t{stat->total} + totem.value);
        else
            totemStats.push_back({ability, totem.value});
    }
}

// Reads the totals as setTotemStat last left them. Adding or removing a totem does not refresh
// them, so call setTotemStat again first.
int UserInventory::getTotemStat(int ability) const {
    const TotemStat* stat = findRecord(totemStats, &TotemStat::ability, ability);
    return stat ? stat->total : 0;
}
