/*
 * Maintains goal lists, the weekly contest and mailboxes in the second database. Each function
 * reads nodes, works out the new content and writes it back, and relies on the caller's
 * transaction to make those steps one change. The contest goes in a fixed order: repair the boss
 * type, close a period that is over, then publish ranks from the ranking that is left.
 */
#include "service/SharedRecords.h"

#include "platform/backend/Accounts.h"

namespace service {
namespace {

using backend::Store;
using backend::Variant;

constexpr int kBossTypes = 3;
// A million days, about 2,700 years after the epoch. A stored end beyond it is treated like a
// missing one, and the sums below stay far from overflowing.
constexpr int64_t kLatestPlausibleMs = 1'000'000 * kDayMs;
const std::string kBossType = "2/contest/boss/type";
const std::string kResetTime = "2/contest/nextContest/resetTime";
const std::string kRanking = "2/contest/rank";
const std::string kOwnRanks = "2/contest/rankMine";

// Keeps the finished ranking under "rankLast", stamped with its end, and empties the live one. The
// boss type goes round 0, 1, 2, 0, which relies on keepContestRunning having put it in range
// first.
void closePeriod(Store& store, int64_t endMs) {
    Variant ranking = store.read(kRanking);
    ranking.mutable_map()["resetDay"] = endMs;
    store.apply({"2/contest/rankLast", std::move(ranking)});
    store.set(kRanking, {});
    store.set(kBossType, (store.read(kBossType).int64_value() + 1) % kBossTypes);
}

/// The game reads only the best few scores, so everybody else looks their rank up here. As on the game's own
/// board, equal scores share a rank and hidden entries have none.
void publishRanks(Store& store) {
    const Variant ranking = store.read(kRanking);
    // Sorted from the highest score down, so each step of the walk is the next rank. No rank is
    // skipped after a tie: scores 90, 90 and 70 give ranks 1, 1 and 2.
    std::map<int64_t, std::vector<std::string>, std::greater<>> playersByScore;
    for (const auto& [uid, entry] : ranking.map())
        if (entry["score"].is_int64() && entry["notshow"].int64_value() == 0)
            playersByScore[entry["score"].int64_value()].push_back(uid);

    Variant ranks;
    int rank = 0;
    for (const auto& [score, players] : playersByScore) {
        ++rank;
        for (const std::string& uid : players)
            ranks.mutable_map()[uid] = Variant::Map{{"rank", rank}};
    }
    // Taken before "rankCnt" joins the same map, so it counts the players alone: three in the
    // example of 90, 90 and 70.
    if (const size_t count = ranks.map().size()) ranks.mutable_map()["rankCnt"] = count;
    if (ranks != store.read(kOwnRanks)) store.set(kOwnRanks, ranks);
}

} // namespace

void seedEventGoals(Store& store, const Variant& goals) {
    for (const auto& [name, list] : goals.map()) {
        const std::string livePath = "2/" + name;
        const std::string seededPath = "server/seeded/" + name;
        const Variant live = store.get(livePath);
        // A list is written when the live one is missing or still equals the copy seeded last.
        // With A seeded and B shipped now, a live A becomes B, while a live C stays.
        if (live == list || (!live.is_null() && live != store.get(seededPath))) continue;
        store.set(livePath, list);
        store.set(seededPath, list);
    }
}

int64_t keepContestRunning(Store& store, int64_t localNowMs) {
    const Variant boss = store.read(kBossType);
    if (!boss.is_int64() || boss.int64_value() < 0 || boss.int64_value() >= kBossTypes)
        store.set(kBossType, 0);

    const Variant stored = store.read(kResetTime);
    int64_t end = stored.int64_value();
    if (!stored.is_int64() || end <= 0 || end > kLatestPlausibleMs) {
        // Last local midnight plus seven days: at day 10, 05:00, the period ends as day 17 begins.
        end = localNowMs - localNowMs % kDayMs + kContestPeriodMs;
    } else if (end <= localNowMs) {
        closePeriod(store, end);
        // Steps over periods that passed unattended and keeps the end on its seven-day grid,
        // strictly after now. An old end of day 17 seen on day 32 moves by (15 / 7 + 1) * 7 = 21
        // days to day 38.
        end += ((localNowMs - end) / kContestPeriodMs + 1) * kContestPeriodMs;
    }
    if (stored != end) store.set(kResetTime, end);
    publishRanks(store);
    return end;
}

void sendMail(Store& store, const std::string& uid, const Mail& mail) {
    if (!backend::userExists(store, uid)) throw std::invalid_argument("there is no player with that id");
    const std::string path = "2/mailbox/" + uid + "/mailbox";
    const Variant mailbox = store.read(path);
    Variant::Vector mails;
    // The list is built afresh, so positions run from 0 without gaps and the new gift comes last.
    for (const auto& [position, waiting] : backend::tree::orderedChildren(mailbox))
        mails.push_back(*waiting);
    mails.push_back(Variant::Map{{"rewardType", mail.rewardType},
                                 {"rewardId", mail.rewardId},
                                 {"rewardValue", mail.rewardValue},
                                 {"mailText", mail.text}});
    store.set(path, mails);
}

} // namespace service
