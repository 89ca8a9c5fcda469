// The online ranking, from its stored form to ranks.
#pragma once

#include "platform/backend/Variant.h"

struct contestRankData {
    int64_t score = 0;
    std::string nick;
    int dress = 0;
    int rank = 0;
    int notshow = 0; ///< Set by the operator, to hide the entry.
};

namespace GameUtil {
/// Whether `a` goes before `b`.
bool sortContestRank(const contestRankData& a, const contestRankData& b);
} // namespace GameUtil

namespace contest {

/// The entries of a ranking node that may be shown, best first. Equal scores share a rank, and no rank is
/// left out. A child that is no map is skipped, and a value of the wrong type counts as absent.
std::vector<contestRankData> readRanking(const backend::Variant& node);
/// The rank that goes with a score, whoever holds it; `otherwise` when nobody does.
int64_t rankOfScore(const std::vector<contestRankData>& ranking, int64_t score, int64_t otherwise);

} // namespace contest
