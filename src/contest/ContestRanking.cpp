/*
 * Turns the stored ranking node into a sorted, numbered list and looks up ranks in it.
 */
#include "contest/ContestRanking.h"

#include <algorithm>

namespace {

int64_t integerOf(const backend::Variant& value) {
    return value.is_int64() ? value.int64_value() : 0;
}

// Leaves rank at 0; readRanking numbers the entries once they are sorted.
contestRankData readEntry(const backend::Variant& stored) {
    return {.score = integerOf(stored["score"]),
            .nick = stored["nick"].string_value(),
            .dress = static_cast<int>(integerOf(stored["dress"])),
            .notshow = integerOf(stored["notshow"]) != 0};
}

} // namespace

bool GameUtil::sortContestRank(const contestRankData& a, const contestRankData& b) {
    // Strictly greater, so equal scores count as equivalent, as sorting requires, and the stable
    // sort keeps them in the node's order.
    return a.score > b.score;
}

std::vector<contestRankData> contest::readRanking(const backend::Variant& node) {
    std::vector<contestRankData> ranking;
    for (const auto& [uid, stored] : node.map())
        if (stored.is_map()) ranking.push_back(readEntry(stored));
    // Hidden entries go before the numbering, so they use up no rank.
    std::erase_if(ranking, [](const contestRankData& entry) { return entry.notshow != 0; });
    std::ranges::stable_sort(ranking, GameUtil::sortContestRank);

    int rank = 0;
    for (size_t i = 0; i < ranking.size(); ++i) {
        // Scores of 900, 900 and 700 get the ranks 1, 1 and 2.
        if (i == 0 || ranking[i].score != ranking[i - 1].score) ++rank;
        ranking[i].rank = rank;
    }
    return ranking;
}

int64_t contest::rankOfScore(const std::vector<contestRankData>& ranking, int64_t score, int64_t otherwise) {
    // The first match is enough, since equal scores share a rank.
    const auto entry = std::ranges::find(ranking, score, &contestRankData::score);
    return entry == ranking.end() ? otherwise : entry->rank;
}
