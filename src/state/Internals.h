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
    return found == std::ranges::end(records) ? nullptr : &*found;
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

/// A value of the user map as the database holds it; null when it is absent.
const backend::Variant& userValue(const GameData& data, UserDataKey key);
/// The same, to change it.
backend::Variant& mutableUserValue(GameData& data, UserDataKey key);

/// Loads the texts of the current language. Without them the game runs on with blank labels.
void loadTextTable(GameData& data);

/// One of the candidates at random, or the fallback when there is none.
int pickOne(const std::vector<int>& candidates, int fallback);
/// The same by a draw of 0 to 9999 taken modulo the number of candidates, the way ingredients, totems and
/// heroes are drawn.
int pickByTenThousandths(const std::vector<int>& candidates, int fallback);
/// A draw of 0 to 9999.
int drawTenThousandths();

/// Holds a result of wide arithmetic within the range of an int.
inline int saturate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
