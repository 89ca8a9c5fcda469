#pragma once

#include "platform/backend/Store.h"

/// The records of the second database that the game reads and never writes.
/// Each function is meant to run inside a write transaction.
namespace service {

constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr int64_t kContestPeriodMs = 7 * kDayMs;

/// Puts in the goal lists, a map by node name. A list that the operator has changed is left alone.
void seedEventGoals(backend::Store& store, const backend::Variant& goals);

/// Opens the first contest period, or the next one when the current one is over, and works out every player's
/// rank. Returns the period's end.
/// Times are local wall-clock time counted as if it were UTC, which is how the game reads "resetTime".
int64_t keepContestRunning(backend::Store& store, int64_t localNowMs);

struct Mail {
    int rewardType = 0;
    int rewardId = 0;
    int rewardValue = 0;
    std::string text;
};

/// Throws `std::invalid_argument` when there is no such player.
void sendMail(backend::Store& store, const std::string& uid, const Mail& mail);

} // namespace service
