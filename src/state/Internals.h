#pragma once

#include "state/GameData.h"

#include <algorithm>

// Small tools shared by the sources of this folder.

/// Holds GameData::stateLock for a scope.
class StateGuard {
    std::lock_guard<std::recursive_mutex> lock{GameData::stateLock};
};

/// The first record whose field equals the key, or null.
template <typename List, typename Field, typename Key>
auto* findRecord(List& records, Field field, Key key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

template <typename List>
bool containsId(const List& ids, int id) {
    return std::ranges::find(ids, id) != std::ranges::end(ids);
}

/// The smallest seq from 1 that no record of a list sorted by seq has.
template <typename Record>
int firstFreeSeq(const std::vector<Record>& sorted) {
    int seq = 1;
    for (const Record& record : sorted)
        if (record.seq == seq) ++seq;
    return seq;
}

/// The key of an offer in GameData::eventShop.
inline std::string eventOfferKey(int offer) {
    return "key" + std::to_string(offer);
}

/// Puts a value of the user map, as the database holds it, within reach; null when it is absent.
const backend::Variant& userValue(const GameData& data, UserDataKey key);
/// The value that a new player has under that key.
backend::Variant defaultUserValue(UserDataKey key);
