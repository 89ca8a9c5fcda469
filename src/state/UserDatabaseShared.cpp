/*
 * Moves the player's dresses, event logs, event shops, other items, mailbox and contest records
 * between memory and the database under db2Root. Saves mostly pass through saveDataDb2, which
 * takes the current values from memory and writes them below sharedNode, so memory must be changed
 * first. Reads go the other way: requestSharedRecords queues futures in GameData::pendingReads,
 * pollPendingReads takes out one finished read per call, and receivedData files it by the key of
 * its node alone. Events are numbered from 1 in the public methods and from 0 in the arrays.
 * StateGuard is taken again inside nested calls, so it has to stay re-entrant.
 */
#include "platform/engine/Clock.h"
#include "state/DatabaseConnection.h"
#include "state/Internals.h"
#include "state/RecordSchema.h"
#include "state/StateHost.h"
#include "state/UserDatabase.h"

using backend::DatabaseReference;
using backend::DataSnapshot;
using backend::Variant;

namespace {

/// By SharedRecord. The gaps are numbers that no record has.
constexpr const char* db2_savename[] = {"dresslist", "eventlog",     "eventshop",        "etcitem",
                                        "mailbox",   "contest/rank", "contest/rankInfo", nullptr,
                                        nullptr,     nullptr,        "nickList",         "wrongdata"};

// Indexed by the number of an EventLogKey, so the order here must follow that enum.
constexpr const char* eventLogKeys[] = {"getCandyCnt", "useCandyCnt", "rewardStep"};

// Node names of one event. The goals lie directly under db2Root and are the same for everybody;
// the log and the shop lie under the player's own nodes.
struct EventNodes {
    const char* goals;
    const char* log;
    const char* shop;
};

// The index is the event number minus one, as in eventGoals, eventLog and eventShop. No name may
// appear twice, because a result is matched to its event and its kind by this name only.
constexpr EventNodes kEventNodes[SeasonalEvent::Count] = {
    {"_dark_goal", "logdarkvil", "shopdarkvil"},
    {"_santa_goal", "logsantavil", "shopsantavil"},
    {"_cherry_goal", "logcherryvil", "shopcherryvil"},
    {"_summer_goal", "logsummervil", "shopsummervil"},
};

// The keys by which the results of the reads are told apart.
constexpr const char* kDressesKey = "dresslist";
constexpr const char* kEtcItemsKey = "etcitem";
constexpr const char* kMailboxKey = "mailbox";
// Serves both as a field of the record that saveContestScore writes and as the node that is read
// back, so the two cannot drift apart.
constexpr const char* kScoreKey = "score";
constexpr const char* kRankKey = "rank";
constexpr const char* kRankCountKey = "rankCnt";
constexpr const char* kResetTimeKey = "resetTime";

using EventLog = std::map<std::string, int64_t>;
using EventShop = std::map<std::string, gmEventShopData>;

// Decoding starts from a default-constructed record, not from whatever the caller held before.
template <typename Record>
Record decoded(const RecordSchema<Record>& schema, const Variant& stored) {
    Record record;
    schema.decode(record, stored);
    return record;
}

// With kWhole the node is replaced by the full log; otherwise one entry is written and its
// neighbours online stay untouched. A key that the log does not hold writes nothing.
void writeEventLog(const DatabaseReference& node, const EventLog& log, int keyIndex) {
    if (keyIndex == UserDatabase::kWhole) {
        node.SetValue(Variant::Map(log.begin(), log.end()));
    } else if (const auto entry = log.find(UserDatabase::getEventLogDataKey(EventLogKey{keyIndex}));
               entry != log.end()) {
        node.Child(entry->first).SetValue(entry->second);
    }
}

// Works like writeEventLog, but a single offer is always written with all its encoded fields, even
// if only its count has changed.
void writeEventShop(const DatabaseReference& node, const EventShop& shop, int offerNumber) {
    if (offerNumber == UserDatabase::kWhole) {
        Variant::Map offers;
        for (const auto& [key, offer] : shop)
            offers[key] = schema::eventOffer.encode(offer);
        node.SetValue(std::move(offers));
    } else if (const auto offer = shop.find(eventOfferKey(offerNumber)); offer != shop.end()) {
        logInfo("cnt:%d", offer->second.buyCur);
        node.Child(offer->first).SetValue(schema::eventOffer.encode(offer->second));
    }
}

/// Adds to what is online; saveEtcItemData removes.
void writeEtcItems(const DatabaseReference& node) {
    Variant::Map items;
    // The id as text is the child name, the same one that saveEtcItemData uses to rewrite or
    // delete a single item.
    for (const invenItem& item : UserInventory::getInstance()->etcItems)
        items[std::to_string(item.id)] = schema::etcItem.encode(item);
    if (!items.empty()) node.UpdateChildren(items);
}

// Drops the positions and keeps their order, so gaps close up: mails at 0, 2 and 5 are stored as
// 0, 1 and 2.
Variant::Vector mailList(const std::map<int, Variant>& mailbox) {
    Variant::Vector mails;
    for (const auto& [id, mail] : mailbox)
        mails.push_back(mail);
    return mails;
}

// Called once per event for every result, and does nothing unless the key is one of this event's
// three names. Goals are cleared whatever type arrives, while the log and the shop keep their old
// content unless the value is a map.
void loadEventRecord(GameData& data, int index, const std::string& key, const Variant& value) {
    const EventNodes& nodes = kEventNodes[index];
    if (key == nodes.goals) {
        data.eventGoals[index].clear();
        // Elements that are not maps are skipped, so a goal's index in memory can be lower than
        // its position online. Goals are therefore looked up by their seq, as checkEventMoney
        // does.
        for (const auto& [position, goal] : listElements(value))
            if (goal.is_map()) data.eventGoals[index].push_back(decoded(schema::eventGoal, goal));
    } else if (key == nodes.log && value.is_map()) {
        data.eventLog[index].clear();
        for (const auto& [name, count] : value.map())
            data.eventLog[index][name] = count.int_value();
    } else if (key == nodes.shop && value.is_map()) {
        data.eventShop[index].clear();
        for (const auto& [name, offer] : value.map())
            if (offer.is_map()) data.eventShop[index][name] = decoded(schema::eventOffer, offer);
    }
}

// A value that is no map, such as the null of a player with nothing stored, leaves the items in
// memory as they are.
void loadEtcItems(const Variant& value) {
    if (!value.is_map()) return;
    std::vector<invenItem>& items = UserInventory::getInstance()->etcItems;
    items.clear();
    for (const auto& [key, stored] : value.map()) {
        const invenItem item = decoded(schema::etcItem, stored);
        // The id comes from the decoded record, not from the key. An id with another prefix is
        // dropped, because UserInventory::listOf would look for it in a different list.
        if (prefixOf(item.id) == ObjectIdPrefix::EtcItem) items.push_back(item);
    }
}

/// The end of a contest period is given as if in UTC, and falls at that hour of the player's own day.
int64_t toLocalDeadline(int64_t stored) {
    // Negative times count as 0, which also keeps the subtraction below from running past the
    // lower end of the range.
    const int64_t ms = std::max<int64_t>(stored, 0);
    // Seconds east of UTC at the deadline itself rather than now, so summer time counts if it
    // applies on that date.
    const int offset = static_cast<int>(Clock::localTime(ms).tm_gmtoff);
    logInfo("%d", offset);
    // West of UTC the offset is negative and the result grows, hence the day of headroom below
    // INT64_MAX. Example: at UTC+9 the offset is 32400, so a stored 15:00 UTC becomes 06:00 UTC,
    // which is 15:00 on the player's clock.
    return std::min(ms, INT64_MAX - kDayMs) - offset * kSecondMs;
}

// Starts the read and returns at once; the value reaches memory only when pollPendingReads finds
// the future finished.
void request(const DatabaseReference& node) {
    const StateGuard guard;
    GameData::getInstance()->pendingReads.push_back(node.GetValue());
}

} // namespace

// Gives the player's own node of a record, or an empty reference for a number in a gap or out of
// range. A negative number turns into a huge size_t and is caught by the same check.
DatabaseReference UserDatabase::sharedNode(SharedRecord record) const {
    const auto index = static_cast<size_t>(record);
    if (index >= std::size(db2_savename) || !db2_savename[index]) return {};
    return db2Root().Child(db2_savename[index]).Child(getUid());
}

// Writes one record from memory, and nothing without a signed-in user. The meaning of `detail`
// depends on the record: a key index for the event log, an offer number for the event shop, the
// score for the contest rank. An invalid event number writes nothing.
void UserDatabase::saveDataDb2(SharedRecord record, int event, int detail) {
    if (!auth) return;
    const StateGuard guard;
    const GameData& data = *GameData::getInstance();
    const DatabaseReference node = sharedNode(record);
    switch (record) {
    case SharedRecord::Dresses: node.Child(kDressesKey).SetValue(data.dresses); break;
    case SharedRecord::EventLog:
        if (SeasonalEvent::isValid(event))
            writeEventLog(node.Child(kEventNodes[event - 1].log), data.eventLog[event - 1], detail);
        break;
    case SharedRecord::EventShop:
        if (SeasonalEvent::isValid(event))
            writeEventShop(node.Child(kEventNodes[event - 1].shop), data.eventShop[event - 1], detail);
        break;
    case SharedRecord::EtcItems: writeEtcItems(node.Child(kEtcItemsKey)); break;
    // Replaces the whole list online with the copy in memory. To take out one mail, removeMail
    // works on the online list instead.
    case SharedRecord::Mailbox: node.Child(kMailboxKey).SetValue(mailList(data.mailbox)); break;
    case SharedRecord::ContestRank: saveContestScore(detail); break;
    case SharedRecord::ContestInfo: node.SetValue(contestInfo); break;
    case SharedRecord::Nickname: node.SetValue(data.getNickname()); break;
    case SharedRecord::WrongData: break;
    }
}

// Writes one other item, or deletes it online when its count is below 1. The entry must still be
// in etcItems at this point, since an id that is not found there returns early and deletes
// nothing.
void UserDatabase::saveEtcItemData(int id) {
    const StateGuard guard;
    const invenItem* item = UserInventory::getInstance()->getInvenItem(id);
    if (!item) return;
    // Setting a node to null removes it.
    const Variant stored = item->cnt < 1 ? Variant::Null() : Variant(schema::etcItem.encode(*item));
    sharedNode(SharedRecord::EtcItems).Child(kEtcItemsKey).Child(std::to_string(id)).SetValue(stored);
    StateHost::get().checkNoConnectPopup();
}

void UserDatabase::saveContestScore(int64_t score) {
    const StateGuard guard;
    // Only a higher score is stored; an equal one is not written again.
    if (!auth || score <= bestContestScore) return;
    bestContestScore = score;
    contestRankRecord = {{"nick", GameData::getInstance()->getNickname()},
                         {kScoreKey, score},
                         {"dress", GameData::getSavedDress()}};
    sharedNode(SharedRecord::ContestRank).SetValue(contestRankRecord);
}

// The fields go into contestInfo first, because saveDataDb2 takes no values and writes what that
// member holds.
void UserDatabase::saveContestInfo(int heroLevel, int heroCount, int slimeLevel) {
    const StateGuard guard;
    contestInfo = {{"hero_lv", heroLevel}, {"hero_cnt", heroCount}, {"slime_lv", slimeLevel}};
    saveDataDb2(SharedRecord::ContestInfo);
}

// Gives an empty string for a number outside the table.
std::string UserDatabase::getEventLogDataKey(EventLogKey key) {
    const auto index = static_cast<size_t>(key);
    return index < std::size(eventLogKeys) ? eventLogKeys[index] : "";
}

// Returns 0 for an invalid event as well as for a count that was never stored, so callers cannot
// tell these apart from a real 0.
int UserDatabase::getEventLog(int event, EventLogKey key) const {
    if (!SeasonalEvent::isValid(event)) return 0;
    const StateGuard guard;
    const EventLog& log = GameData::getInstance()->eventLog[event - 1];
    const auto entry = log.find(getEventLogDataKey(key));
    return entry == log.end() ? 0 : saturate(entry->second);
}

// `gained` and `used` are added to the stored counts, while `step` replaces the old one; 0 means
// no change. Example: with 30 gained and 10 spent, the call (event, 5, 0, 2) stores 35 and step 2
// in two writes and leaves the 10 alone.
void UserDatabase::saveEventLog(int event, int gained, int used, int step) {
    if (!SeasonalEvent::isValid(event)) return;
    const StateGuard guard;
    EventLog& log = GameData::getInstance()->eventLog[event - 1];
    // The first call fills all three keys, zeros included, and writes the log as a whole.
    if (log.empty()) {
        log = {{getEventLogDataKey(EventLogKey::Gained), gained},
               {getEventLogDataKey(EventLogKey::Spent), used},
               {getEventLogDataKey(EventLogKey::RewardStep), step}};
        return saveDataDb2(SharedRecord::EventLog, event);
    }
    // A filled log is written key by key: only what changed.
    const auto store = [&](EventLogKey key, int64_t value) {
        // Memory comes first, since saveDataDb2 looks the value up there.
        log[getEventLogDataKey(key)] = value;
        saveDataDb2(SharedRecord::EventLog, event, static_cast<int>(key));
    };
    if (gained != 0) store(EventLogKey::Gained, log[getEventLogDataKey(EventLogKey::Gained)] + gained);
    if (used != 0) store(EventLogKey::Spent, log[getEventLogDataKey(EventLogKey::Spent)] + used);
    if (step != 0) store(EventLogKey::RewardStep, step);
}

// Sets the gained count to 0 directly, because saveEventLog takes a 0 as no change. Only for an
// empty log does it go through saveEventLog, which then creates all three keys.
void UserDatabase::resetEventLogGetCnt(int event) {
    if (!SeasonalEvent::isValid(event)) return;
    const StateGuard guard;
    if (GameData::getInstance()->eventLog[event - 1].empty()) return saveEventLog(event, 0, 0, 0);
    GameData::getInstance()->eventLog[event - 1][getEventLogDataKey(EventLogKey::Gained)] = 0;
    saveDataDb2(SharedRecord::EventLog, event, static_cast<int>(EventLogKey::Gained));
}

void UserDatabase::saveEventShopBuyCnt(int event, int offer, int count) {
    if (!SeasonalEvent::isValid(event)) return;
    const StateGuard guard;
    EventShop& shop = GameData::getInstance()->eventShop[event - 1];
    const auto entry = shop.find(eventOfferKey(offer));
    // Offers come from the database only; one that has not been loaded is not created here.
    if (entry == shop.end()) return;
    logInfo("cnt:%d", entry->second.buyCur);
    // Added in 64 bits and then narrowed, so a large count stops at the limit of int instead of
    // wrapping.
    entry->second.buyCur = saturate(int64_t{entry->second.buyCur} + count);
    saveDataDb2(SharedRecord::EventShop, event, offer);
}

// Queues every read without waiting. Each request names the exact child whose key receivedData
// knows, not its parent, and the results may be handled in any order.
void UserDatabase::requestSharedRecords() {
    for (const EventNodes& event : kEventNodes)
        request(db2Root().Child(event.goals));
    request(sharedNode(SharedRecord::Dresses).Child(kDressesKey));
    for (const EventNodes& event : kEventNodes)
        request(sharedNode(SharedRecord::EventLog).Child(event.log));
    for (const EventNodes& event : kEventNodes)
        request(sharedNode(SharedRecord::EventShop).Child(event.shop));
    request(sharedNode(SharedRecord::EtcItems).Child(kEtcItemsKey));
    requestMailbox();
    request(sharedNode(SharedRecord::ContestRank).Child(kScoreKey));
    const DatabaseReference ranks = db2Root().Child("contest/rankMine");
    request(ranks.Child(getUid()).Child(kRankKey));
    // The number of ranked players lies beside the per-player nodes, not inside one.
    request(ranks.Child(kRankCountKey));
    request(db2Root().Child("contest/nextContest").Child(kResetTimeKey));
}

// Runs as a transaction on the list as it is online, so mails that arrived since the last read are
// kept. The function may be run again with newer data, which is why it holds its own copy of the
// mail. The mail is matched by its full content, and only the first match goes. The copy in
// GameData::mailbox is not touched.
void UserDatabase::removeMail(const Variant& mail) {
    sharedNode(SharedRecord::Mailbox).Child(kMailboxKey).RunTransaction([mail](const Variant& stored) {
        Variant::Vector mails = mailList(listElements(stored));
        if (const auto found = std::ranges::find(mails, mail); found != mails.end()) mails.erase(found);
        return Variant(std::move(mails));
    });
    StateHost::get().checkNoConnectPopup();
}

void UserDatabase::requestMailbox() {
    request(sharedNode(SharedRecord::Mailbox).Child(kMailboxKey));
}

// Handles at most one finished read and returns true if there was one, so a caller can repeat
// until it gets false.
bool UserDatabase::pollPendingReads() {
    const StateGuard guard;
    auto& reads = GameData::getInstance()->pendingReads;
    // Everything but pending counts as finished, so failed reads are taken out of the queue too.
    const auto finished = std::ranges::find_if(
        reads, [](const auto& read) { return read.status() != backend::kFutureStatusPending; });
    if (finished == reads.end()) return false;
    // The result belongs to the future, so it is used before the erase. receivedData must not add
    // to pendingReads, as that could invalidate `finished`.
    receivedData(finished->result());
    reads.erase(finished);
    return true;
}

// Files one result in memory. A null result, as from a failed read, changes nothing.
void UserDatabase::receivedData(const DataSnapshot* result) {
    if (!result) return;
    const StateGuard guard;
    GameData& data = *GameData::getInstance();
    const std::string key = result->key();
    const Variant& value = result->value();

    for (int index = 0; index < SeasonalEvent::Count; ++index)
        loadEventRecord(data, index, key, value);
    if (key == kEtcItemsKey) loadEtcItems(value);
    if (key == kMailboxKey) data.mailbox = listElements(value);
    if (key == kDressesKey) {
        // An empty list is ignored, so a player without stored dresses keeps those already in
        // memory.
        if (std::vector<int> ids = decodeIds(value); !ids.empty()) data.dresses = std::move(ids);
    }

    // All that follows are plain numbers. If a node is missing or has another type, the earlier
    // value stays.
    if (!value.is_int64()) return;
    if (key == kScoreKey) bestContestScore = value.int64_value();
    if (key == kRankKey) contestRank = value.int64_value();
    if (key == kRankCountKey) contestRankCount = value.int64_value();
    if (key == kResetTimeKey) data.contestResetTime = toLocalDeadline(value.int64_value());
}

// Deletes the player's records online and drops the queued reads.
void UserDatabase::resetData() {
    const StateGuard guard;
    removeUselessListener();
    removeListener();
    GameData::getInstance()->pendingReads.clear(); // They would bring the old records back.
    for (int kind = 0; kind < kRecordKindCount; ++kind)
        getDatabaseChildUid(RecordKind{kind}).RemoveValue();
    // The gaps are passed through as well; sharedNode gives an empty reference for them.
    for (int record = 0; record < std::ssize(db2_savename); ++record)
        sharedNode(SharedRecord{record}).RemoveValue();
    // With the old best still in place, saveContestScore would turn away the first scores after
    // the reset.
    bestContestScore = 0;
    contestRank = 0;
}
